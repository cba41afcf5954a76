/*
 * Surveys the foot switch's HID interfaces: it first lists the matching ones without opening them,
 * then numbers the settings interfaces, and last opens what the caller permits and identifies the
 * numbered ones. IdentifyDevice is given only a number, so the open handles reach it through the
 * link's tables, at the index of that number. A listing that fails keeps what it found up to then,
 * and those interfaces still go through the later steps.
 */
#include "device/interface_survey.h"

#include <cstdlib>

namespace tredbox {

bool IsFootSwitchDeviceHardwareId(const std::string& hardwareId) {
  return LowerAscii(hardwareId).find(LowerAscii(std::string("Vid_") + "1F2C" + "&Pid_" + "0D3E")) !=
         std::string::npos;
}

// Two hex digits must follow the marker, in either case: "MI_0A" gives 10, while an ID that ends
// in "MI_2" gives -1.
int InterfaceNumberOf(const std::string& hardwareId) {
  const std::string id = LowerAscii(hardwareId);
  const auto at = id.find("mi_");
  if (at == std::string::npos) return -1;
  const std::string digits = id.substr(at + 3, 2);
  if (digits.size() != 2) return -1;
  char* end = nullptr;
  const long number = std::strtol(digits.c_str(), &end, 16);
  return end == digits.c_str() + 2 ? static_cast<int>(number) : -1;
}

namespace {

// The interfaces of the foot switch's device, as the platform lists them.
InterfaceSurvey ListInterfaces(HidPlatform& platform, const DeviceLog& log) {
  InterfaceSurvey survey;
  platform.BeginEnumeration();
  for (int i = 0;; ++i) {
    std::uint32_t lastError = 0;
    if (!platform.EnumerateInterface(i, lastError)) {
      if (lastError != status::NoMoreItems && lastError != 0) {
        log.WriteLog("Error at SetupDiEnumDeviceInterfacesUM(...) / ErrorStatus = " + std::to_string(lastError));
        survey.outcome = SearchOutcome::EnumerationFailed;
        survey.enumerationError = lastError;
      }
      break;
    }
    const auto hardwareIds = platform.HardwareIds(i);
    if (!hardwareIds) {
      survey.outcome = SearchOutcome::AllocationFailed;
      break;
    }
    const std::string first = hardwareIds->empty() ? std::string() : hardwareIds->front();
    // Only the first hardware ID is tested. An empty list yields an empty ID, which does not
    // match, so the interface is skipped.
    if (!IsFootSwitchDeviceHardwareId(first)) continue;
    const auto path = platform.DevicePath(i);
    if (!path) {
      survey.outcome = SearchOutcome::AllocationFailed;
      break;
    }
    SurveyedInterface found;
    found.hardwareIds = *hardwareIds;
    found.path = *path;
    found.interfaceNumber = InterfaceNumberOf(first);
    found.footSwitch = IsFootSwitchHardwareId(first);
    survey.interfaces.push_back(std::move(found));
  }
  platform.EndEnumeration();
  return survey;
}

}  // namespace

InterfaceSurvey SurveyInterfaces(DeviceOperations& operations, const SurveyOptions& options) {
  DeviceLink& link = operations.Link();
  DeviceTables& tables = link.Tables();
  HidPlatform& platform = link.Platform();
  InterfaceSurvey survey = ListInterfaces(platform, link.Log());

  // Numbered before anything is left alone, as the search numbers a held foot switch too.
  int number = 0;
  for (SurveyedInterface& found : survey.interfaces) {
    // Interfaces passed over here keep number 0, which rules out identification later; opening
    // them is still tried.
    if (!found.footSwitch || number >= kMaxDevices) continue;
    found.format = platform.QueryReportFormat(found.path);
    // A failed query still earns a number. Only a format that was read and does not fit goes
    // without, and it leaves no gap in the numbering.
    if (!found.format.failedCall.empty() || IsFootSwitchReportFormat(found.format)) found.number = ++number;
  }
  tables.NumberOfTredboxes = number;

  for (SurveyedInterface& found : survey.interfaces) {
    if (options.mayOpen && !options.mayOpen(found)) continue;
    if (options.reportLengths) {
      found.reportLengthsTried = true;
      found.reportLengths = options.reportLengths(found.path, found.reportLengthsError);
    }
    found.openTried = true;
    const Handle write = platform.Open(found.path, Access::Write, found.writeOpenError);
    const Handle read = platform.Open(found.path, Access::Read, found.readOpenError);
    if (found.writeOpenError == status::InUse || found.readOpenError == status::InUse)
      found.holder = platform.HolderOf(found.path);
    if (found.number > 0 && found.Opened()) {
      const auto n = static_cast<std::size_t>(found.number);
      tables.WriteHandle[n] = write;
      tables.ReadHandle[n] = read;
      found.identificationTried = true;
      found.identification = operations.IdentifyDevice(found.number);
      // The slot is cleared before the handles are closed below, so the table is not left with
      // closed handles.
      tables.WriteHandle[n] = kInvalidHandle;
      tables.ReadHandle[n] = kInvalidHandle;
    }
    // One open may succeed while the other fails, so each handle is checked by itself.
    if (write != kInvalidHandle) platform.Close(write);
    if (read != kInvalidHandle) platform.Close(read);
  }
  return survey;
}

}  // namespace tredbox
