#pragma once
// Every HID interface of the foot switch's USB device (vendor 1F2C, product 0D3E) that the
// platform lists, as the doctor reports it: its hardware IDs and path, whether it is the
// foot switch's settings interface (MI_02) or one of its keyboard and mouse interfaces,
// the result of opening it for writing and for reading, and, for the settings
// interface, whether it answers the identification (commands 144 and 145).
// Unlike the search, it opens the other interfaces too (to report their codes), and
// leaves alone an interface the caller says must not be touched.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/device_operations.h"
#include "device/device_search.h"

namespace tredbox {

// True when the hardware ID names the foot switch's vendor and product, any interface.
bool IsFootSwitchDeviceHardwareId(const std::string& hardwareId);
// The number after "MI_" (hex, as the hardware ID writes it); -1 when there is none.
int InterfaceNumberOf(const std::string& hardwareId);

// The report lengths the HID class driver gives for an interface (HidP_GetCaps), report
// ID byte included.
struct ReportLengths {
  int input = 0;
  int output = 0;
  int feature = 0;
};
// nullopt with the system's error code when they cannot be had.
using ReportLengthReader = std::function<std::optional<ReportLengths>(const std::string& path, std::uint32_t& error)>;

struct SurveyedInterface {
  std::vector<std::string> hardwareIds;
  std::string path;
  int interfaceNumber = -1;
  bool footSwitch = false;  // the settings interface (MI_02)
  // The foot switch's number as the search (and so `list` and `--device N`) gives it:
  // settings interfaces in the platform's order, 1 to 127, without those whose report
  // lengths are not the foot switch's. 0: none (not a settings interface, refused, or
  // beyond the 127th).
  int number = 0;
  ReportFormat format;  // of a settings interface, as the search asks for it
  bool openTried = false;   // false: left alone
  std::uint32_t writeOpenError = 0;
  std::uint32_t readOpenError = 0;
  DeviceHolder holder;  // an open failed with status::InUse: who holds it, as far as known
  bool reportLengthsTried = false;
  std::optional<ReportLengths> reportLengths;
  std::uint32_t reportLengthsError = 0;
  bool identificationTried = false;  // both handles opened on the settings interface
  Identification identification;

  bool Opened() const { return openTried && writeOpenError == 0 && readOpenError == 0; }
};

struct InterfaceSurvey {
  SearchOutcome outcome = SearchOutcome::Completed;
  std::uint32_t enumerationError = 0;  // EnumerationFailed: the code it stopped with
  std::vector<SurveyedInterface> interfaces;  // in the platform's order
};

struct SurveyOptions {
  // False: the interface is not opened (another program has it). Unset: all are opened.
  std::function<bool(const SurveyedInterface&)> mayOpen;
  // Unset: report lengths are not asked for.
  ReportLengthReader reportLengths;
};

// Lists the interfaces, then opens each and identifies the settings interfaces through
// `operations` (its link's handle tables are used and left with invalid handles).
InterfaceSurvey SurveyInterfaces(DeviceOperations& operations, const SurveyOptions& options = {});

}  // namespace tredbox
