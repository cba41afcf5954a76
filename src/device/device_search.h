#pragma once
// Finding the foot switches: every present HID interface whose first hardware ID names
// the device's vendor, product and interface 2 gets a device number from 1, two open
// handles in the link's tables and an identification. The result is the one record of
// what was found; the windows fill their tables from it.

#include <optional>
#include <string>
#include <vector>

#include "device/command_set.h"
#include "device/device_operations.h"

namespace tredbox {

// True when the first hardware ID names a foot switch (letter case ignored).
bool IsFootSwitchHardwareId(const std::string& hardwareId);
std::string LowerAscii(std::string text);

enum class SearchOutcome {
  Completed,          // enumeration ended normally (or with code 0): present the result
  AllocationFailed,   // a buffer could not be had: the search ends without presenting
  EnumerationFailed,  // enumeration stopped with an error code: likewise
};

struct FoundDevice {
  int number = 0;
  std::uint8_t pedals = 0;
  FirmwareVersion firmware;
  std::string hardwareId;
  std::string path;
  std::uint32_t writeOpenError = 0;  // non-zero: the handle did not open
  std::uint32_t readOpenError = 0;
  ExchangeResult identificationFailure;  // Failed(): the identification exchanges failed
  // Set when another program holds the foot switch: it was not opened and nothing was
  // sent to it (its pedal count and firmware are not known).
  std::optional<DeviceHolder> inUseBy;

  bool InUse() const { return inUseBy.has_value(); }
};

// An interface whose hardware ID names a foot switch but whose driver gives other report
// lengths than the foot switch's 17 bytes: it gets no number and is never opened.
struct RefusedInterface {
  std::string hardwareId;
  std::string path;
  ReportFormat format;
};

struct [[nodiscard]] SearchResult {
  SearchOutcome outcome = SearchOutcome::Completed;
  std::vector<FoundDevice> devices;
  std::vector<RefusedInterface> refused;
};

// The log line of a refused interface: both lengths and the usage page.
std::string RefusedInterfaceLogLine(const ReportFormat& format);
// The log line of a foot switch another program holds.
std::string InUseLogLine(int number, const DeviceHolder& holder);

class DeviceSearch {
 public:
  explicit DeviceSearch(DeviceOperations& operations) : operations_(operations) {}
  ~DeviceSearch() { CloseHandles(); }
  DeviceSearch(const DeviceSearch&) = delete;
  DeviceSearch& operator=(const DeviceSearch&) = delete;

  // Numbers, opens and identifies the foot switches afresh. The handles of the previous
  // search are closed first; the devices numbered before a failure keep theirs. Leaves
  // NumberOfTredboxes at the count and SelectedTredbox at the last device found.
  SearchResult Search();
  // Closes every handle this search opened and marks the table entries invalid.
  void CloseHandles();

 private:
  DeviceOperations& operations_;
  std::vector<Handle> opened_;
};

}  // namespace tredbox
