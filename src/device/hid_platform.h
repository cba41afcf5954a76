#pragma once
// The platform seam below the device link: listing HID interfaces and exchanging
// 17-byte reports on handles, with operations that complete at once or stay pending.
// Implemented on hidapi for real devices and by the virtual foot switch for tests.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/device_holder.h"

namespace tredbox {

using Handle = std::int64_t;
inline constexpr Handle kInvalidHandle = -1;

// Status codes the link and the search react to (the values the device stack uses).
namespace status {
inline constexpr std::uint32_t Success = 0;
inline constexpr std::uint32_t FileNotFound = 2;
inline constexpr std::uint32_t AccessDenied = 5;
inline constexpr std::uint32_t InvalidHandle = 6;
inline constexpr std::uint32_t GenFailure = 31;
// Another program holds the device for its exchanges (ERROR_SHARING_VIOLATION): nothing
// was opened.
inline constexpr std::uint32_t InUse = 32;
inline constexpr std::uint32_t NoMoreItems = 259;
inline constexpr std::uint32_t IoPending = 997;
inline constexpr std::uint32_t DeviceNotConnected = 1167;
}  // namespace status

inline constexpr std::size_t kReportSize = 17;
using Report = std::array<std::uint8_t, kReportSize>;

enum class Access { Write, Read };

enum class WaitOutcome {
  Done,                // the operation ended and moved the whole report
  TimedOut,            // still pending when the limit ran out
  Failed,              // the wait itself gave another result; the operation may still be pending
  CompletedWithError,  // the operation ended with an error code (a device unplugged meanwhile)
  ShortTransfer,       // the operation ended having moved fewer bytes than the report
};

// How the wait for the operation started last ended. Only TimedOut and Failed leave the
// operation pending (the link then cancels it).
struct WaitResult {
  // Implicit: an outcome alone is a whole result.
  WaitResult(WaitOutcome how = WaitOutcome::Done) : outcome(how) {}
  WaitOutcome outcome;
  std::uint32_t errorCode = 0;    // CompletedWithError: the code the operation ended with
  std::uint32_t transferred = 0;  // ShortTransfer: the bytes it moved
};

enum class CancelOutcome {
  Ended,   // the operation has ended; nothing touches its buffer any more
  GivenUp, // it did not end within the platform's bound: its handle is given up and fails
           // every later operation, so the exchanges after it fail at once instead of hanging
};

// The report lengths an interface's driver gives (the report ID byte included) and the
// usage page of its top-level collection.
struct ReportFormat {
  std::uint16_t inputLength = kReportSize;
  std::uint16_t outputLength = kReportSize;
  std::uint16_t usagePage = 0;
  // Set when the driver could not be asked: the call that failed and its code.
  std::string failedCall;
  std::uint32_t errorCode = 0;
};

// A foot switch's reports are 17 bytes both ways: the report ID 0 and 16 data bytes.
inline bool IsFootSwitchReportFormat(const ReportFormat& format) {
  return format.inputLength == kReportSize && format.outputLength == kReportSize;
}

class HidPlatform {
 public:
  virtual ~HidPlatform() = default;

  // Takes a snapshot of the present HID interfaces; the calls below address it by index.
  virtual void BeginEnumeration() = 0;
  // True when interface `index` exists; otherwise false and `lastError` says why
  // (NoMoreItems after the last one).
  virtual bool EnumerateInterface(int index, std::uint32_t& lastError) = 0;
  // The hardware-ID strings of the interface's device, first one first. nullopt: no
  // buffer could be had for them.
  virtual std::optional<std::vector<std::string>> HardwareIds(int index) = 0;
  // The path to open the interface with. nullopt: no buffer could be had for it.
  virtual std::optional<std::string> DevicePath(int index) = 0;
  virtual void EndEnumeration() = 0;
  // Asks the driver of the interface at `path` for its report lengths, once per search,
  // before the interface is opened for the exchanges. A platform that moves whole reports
  // itself and cannot ask gives the foot switch's own lengths.
  virtual ReportFormat QueryReportFormat(const std::string& path) {
    static_cast<void>(path);
    return {};
  }

  // kInvalidHandle and a non-zero `lastError` on failure. The first handle a platform
  // opens on a device holds it against other programs until the last one is closed;
  // while another program holds it, the open fails with status::InUse.
  virtual Handle Open(const std::string& path, Access access, std::uint32_t& lastError) = 0;
  // Who holds the device at `path`, asked after an open failed with status::InUse;
  // empty when the platform cannot tell.
  virtual DeviceHolder HolderOf(const std::string& path) {
    static_cast<void>(path);
    return {};
  }
  virtual void Close(Handle handle) = 0;

  // Drops input reports that arrived since the last read (a late reply to a request
  // that already timed out), so the next read sees only the answer to the next request.
  virtual void DiscardPendingInput(Handle readHandle) = 0;
  // Each returns Success (completed at once), IoPending, or an error code.
  virtual std::uint32_t StartWrite(Handle writeHandle, const Report& report) = 0;
  // `report` is filled when the read completes, at the latest when Wait returns Done.
  virtual std::uint32_t StartRead(Handle readHandle, Report& report) = 0;
  // Waits for the operation started last and, once it has ended, asks how it ended.
  virtual WaitResult Wait(std::chrono::milliseconds limit) = 0;
  // Ends the pending operation on the handle; afterwards nothing touches its buffer.
  virtual CancelOutcome Cancel(Handle handle) = 0;
};

}  // namespace tredbox
