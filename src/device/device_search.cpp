/*
 * Walks the HID interfaces once and turns those that pass the hardware ID and report length checks
 * into numbered devices. For each, it fills the link's table entries before asking the operations
 * to identify it, because the exchanges find their handles through those tables. The opened
 * handles are also kept in a list of the search's own, from which they are closed at the next
 * search or on destruction.
 */
#include "device/device_search.h"

namespace tredbox {

namespace {
// The filter is built from its pieces and compared in lower case.
std::string VendorProductText() { return LowerAscii(std::string("Vid_") + "1F2C" + "&Pid_" + "0D3E"); }
std::string InterfaceText() { return LowerAscii("MI_02"); }
}  // namespace

// Changes only A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Both pieces may stand anywhere in the ID, so text before, between or after them does not matter.
// An empty ID gives false.
bool IsFootSwitchHardwareId(const std::string& hardwareId) {
  const std::string id = LowerAscii(hardwareId);
  return id.find(VendorProductText()) != std::string::npos && id.find(InterfaceText()) != std::string::npos;
}

// The numbers are written in decimal: a usage page of 0xFF00 appears as 65280.
std::string RefusedInterfaceLogLine(const ReportFormat& format) {
  return "Unexpected report lengths at HidP_GetCaps(...) / InputReportByteLength = " +
         std::to_string(format.inputLength) + " / OutputReportByteLength = " + std::to_string(format.outputLength) +
         " / UsagePage = " + std::to_string(format.usagePage) + " / interface not used";
}

// Details the holder leaves empty or zero are omitted: number 3 with only pid 412 gives "Tredbox
// No.3 is in use by another program / ProcessId = 412 / not identified".
std::string InUseLogLine(int number, const DeviceHolder& holder) {
  std::string line = "Tredbox No." + std::to_string(number) + " is in use by another program";
  if (!holder.program.empty()) line += " / Program = " + holder.program;
  if (holder.pid != 0) line += " / ProcessId = " + std::to_string(holder.pid);
  if (holder.otherUser) line += " / of another user";
  return line + " / not identified";
}

// Closes from the list, not from the tables, and empties it, so a second call closes nothing
// twice. Resetting the tables keeps later exchanges from using a closed handle. The destructor
// calls this too, so the operations and their link must outlive the search.
void DeviceSearch::CloseHandles() {
  DeviceTables& tables = operations_.Link().Tables();
  HidPlatform& platform = operations_.Link().Platform();
  for (Handle handle : opened_) platform.Close(handle);
  opened_.clear();
  tables.WriteHandle.fill(kInvalidHandle);
  tables.ReadHandle.fill(kInvalidHandle);
}

SearchResult DeviceSearch::Search() {
  DeviceLink& link = operations_.Link();
  DeviceTables& tables = link.Tables();
  HidPlatform& platform = link.Platform();
  const DeviceLog& log = link.Log();

  // Done before numbering restarts, so that no old handle stays under a number that may now mean
  // another device.
  CloseHandles();
  tables.NumberOfTredboxes = 0;
  SearchResult result;
  platform.BeginEnumeration();
  // Ends only through the breaks below; they lead to EndEnumeration, which a return from inside
  // the loop would skip.
  for (int i = 0;; ++i) {
    std::uint32_t lastError = 0;
    if (!platform.EnumerateInterface(i, lastError)) {
      if (lastError == status::NoMoreItems) {
        log.WriteLog("NO_MORE_ITEMS at SetupDiEnumDeviceInterfacesUM(...)");
      } else if (lastError == 0) {
        log.WriteLog("SetupDiEnumDeviceInterfacesUM(...) = false / ErrorStatus = 0");
      } else {
        log.WriteLog("Error at SetupDiEnumDeviceInterfacesUM(...) / ErrorStatus = " + std::to_string(lastError));
        result.outcome = SearchOutcome::EnumerationFailed;
      }
      break;
    }
    const auto hardwareIds = platform.HardwareIds(i);
    if (!hardwareIds) {
      log.WriteLog("Error at malloc(dwRegSize) / PropertyValueBuffer = NULL");
      result.outcome = SearchOutcome::AllocationFailed;
      break;
    }
    // An interface without hardware IDs becomes an empty string, which the filter below rejects;
    // only a missing list ends the search.
    const std::string hardwareId = hardwareIds->empty() ? std::string() : hardwareIds->front();
    log.WriteLog("DeviceIDFromRegistry = " + hardwareId);
    if (!IsFootSwitchHardwareId(hardwareId)) continue;

    const auto path = platform.DevicePath(i);
    if (!path) {
      log.WriteLog("Error at malloc(StructureSize) / DetailedInterfaceDataStructure = NULL");
      result.outcome = SearchOutcome::AllocationFailed;
      break;
    }
    // The tables hold 127 devices; further foot switches are left out.
    if (tables.NumberOfTredboxes >= kMaxDevices) continue;

    // Reports of other lengths would be refused by the driver or cut short: such an
    // interface is not the foot switch this tool speaks to, whatever its ID says.
    const ReportFormat format = platform.QueryReportFormat(*path);
    if (!format.failedCall.empty()) {
      // Not asked, not refused: the exchanges show whether it answers as a foot switch.
      log.WriteLog("Error at " + format.failedCall + " / ErrorStatus = " + std::to_string(format.errorCode));
    } else if (!IsFootSwitchReportFormat(format)) {
      log.WriteLog(RefusedInterfaceLogLine(format));
      result.refused.push_back({hardwareId, *path, format});
      continue;
    }

    // Counted after the filters, so skipped interfaces leave no gaps: foot switch, keyboard, foot
    // switch become numbers 1 and 2.
    const int n = ++tables.NumberOfTredboxes;
    const auto entry = static_cast<std::size_t>(n);
    // IdentifyDevice selects the number as well, but a device held by another program never gets
    // that far.
    tables.SelectedTredbox = n;
    FoundDevice found;
    found.number = n;
    found.hardwareId = hardwareId;
    found.path = *path;

    tables.WriteHandle[entry] = platform.Open(*path, Access::Write, found.writeOpenError);
    // Only valid handles are listed, so CloseHandles has no invalid one to close.
    if (tables.WriteHandle[entry] != kInvalidHandle) opened_.push_back(tables.WriteHandle[entry]);
    if (found.writeOpenError != 0) {
      log.WriteLog("Error at WriteHandle[" + std::to_string(n) +
                   "] = CreateFile(...). ErrorStatus = " + std::to_string(found.writeOpenError));
    }
    // Other open errors do not stop here: the read handle and the identification are still tried,
    // and their failures are recorded with the device.
    if (found.writeOpenError == status::InUse) {
      // Another program holds it: it keeps its number, and gets nothing from us.
      found.inUseBy = platform.HolderOf(*path);
      // Logged before the move below, which hands the holder's details over to the result.
      log.WriteLog(InUseLogLine(n, *found.inUseBy));
      result.devices.push_back(std::move(found));
      continue;
    }
    tables.ReadHandle[entry] = platform.Open(*path, Access::Read, found.readOpenError);
    if (tables.ReadHandle[entry] != kInvalidHandle) opened_.push_back(tables.ReadHandle[entry]);
    if (found.readOpenError != 0) {
      log.WriteLog("Error at ReadHandle[" + std::to_string(n) +
                   "] = CreateFile(...). ErrorStatus = " + std::to_string(found.readOpenError));
    }

    const Identification identification = operations_.IdentifyDevice(n);
    found.pedals = identification.pedals;
    found.firmware = identification.firmware;
    found.identificationFailure = identification.failure;
    // Added even when the identification failed. Each number given out therefore has its entry,
    // and devices[n - 1] is device n.
    result.devices.push_back(std::move(found));
  }
  platform.EndEnumeration();
  return result;
}

}  // namespace tredbox
