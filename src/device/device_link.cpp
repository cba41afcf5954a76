/*
 * Runs one request and reply with the selected device and words the log lines for its outcome. The
 * caller fills the request data in OutputPacketBuffer first; Communicate adds bytes 0 and 1, then
 * starts and waits for the write and after it the read. The first problem ends the exchange
 * through Fail, which logs, optionally notifies the observer and returns the failure. Both buffers
 * persist between calls, so a reply must be taken before the next exchange overwrites it.
 */
#include "device/device_link.h"

#include <algorithm>

#include "device/command_set.h"

namespace tredbox {

std::string DeviceReplyLogLine(const Report& in) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "literal" + string.
  std::string line = "DeviceReply = ";
  line.append(std::to_string(in[1]));
  // Byte 2 counts the bytes after it; a count beyond the report stops at its last byte.
  const std::size_t last = std::min<std::size_t>(2 + in[2], kReportSize - 1);
  // With byte 1 = 144, byte 2 = 3 and data 1, 2, 0, last is 5 and the line reads "DeviceReply =
  // 144 3 1 2 0". A byte 2 of 200 stops at byte 16.
  for (std::size_t i = 2; i <= last; ++i) line.append(" ").append(std::to_string(in[i]));
  return line;
}

std::string GivenUpLogLine(const ExchangeFailure& failure) {
  const bool write = failure.phase == ExchangePhase::Write;
  return std::string("Error at CancelIoEx(...) for ") + (write ? "WriteFile(...)" : "ReadFile(...)") +
         " for Command " + std::to_string(failure.command) + " / the operation did not end; " +
         (write ? "WriteHandle[" : "ReadHandle[") + std::to_string(failure.device) + "] given up";
}

std::string ExchangeFailureLogLine(const ExchangeFailure& failure) {
  const std::string call = failure.phase == ExchangePhase::Write ? "WriteFile(...)" : "ReadFile(...)";
  const std::string command = std::to_string(failure.command);
  switch (failure.kind) {
    case ExchangeFailureKind::StartFailed:
    case ExchangeFailureKind::CompletionFailed:  // the same line: the code says what happened
      return "Error at " + call + " for Command " + command + " / ErrorStatus = " + std::to_string(failure.errorCode);
    case ExchangeFailureKind::ShortTransfer:
      return "Short report at " + call + " for Command " + command +
             " / BytesTransferred = " + std::to_string(failure.transferred);
    case ExchangeFailureKind::TimedOut:
      return "WAIT_TIMEOUT at " + call + " for Command " + command;
    case ExchangeFailureKind::UnexpectedReply:
      return "Unexpected reply at " + call + " for Command " + command;
    // A failed wait has no code or byte count to show, so it takes the general line below.
    case ExchangeFailureKind::WaitFailed:
      break;
  }
  return "Undefined Error at " + call + " for Command " + command;
}

DeviceLink::DeviceLink(DeviceTables& tables, HidPlatform& platform, const DeviceLog& log, ExchangeObserver& observer,
                       std::chrono::milliseconds waitLimit)
    : tables_(tables), platform_(platform), log_(log), observer_(observer), waitLimit_(waitLimit) {}

// The log is written whatever messageOn says; only the observer's call depends on it.
ExchangeResult DeviceLink::Fail(const ExchangeFailure& failure, bool messageOn, CancelOutcome cancel) {
  log_.WriteLog(ExchangeFailureLogLine(failure));
  if (cancel == CancelOutcome::GivenUp) log_.WriteLog(GivenUpLogLine(failure));
  if (messageOn) observer_.ExchangeFailed(failure);
  return failure;
}

ExchangeResult DeviceLink::Communicate(int CommunicationCommand, bool MessageOn) {
  const int n = tables_.SelectedTredbox;
  const bool known = DeviceTables::IsDeviceNumber(n);
  // The number is checked before it indexes the tables; an unknown device goes on with
  // kInvalidHandle.
  const Handle writeHandle = known ? tables_.WriteHandle[static_cast<std::size_t>(n)] : kInvalidHandle;
  const Handle readHandle = known ? tables_.ReadHandle[static_cast<std::size_t>(n)] : kInvalidHandle;
  ExchangeFailure failure{n, CommunicationCommand, ExchangePhase::Write, ExchangeFailureKind::StartFailed, 0};

  OutputPacketBuffer[0] = 0;
  // Set here, after the caller's data bytes, which start at byte 2 and are left alone.
  OutputPacketBuffer[1] = static_cast<std::uint8_t>(CommunicationCommand & 0xFF);

  // A reply that arrived after its request timed out would otherwise be taken for the
  // answer to this request.
  if (readHandle != kInvalidHandle) platform_.DiscardPendingInput(readHandle);

  // Both phases alike: start, then wait; a wait that ends badly cancels on its handle.
  for (const ExchangePhase phase : {ExchangePhase::Write, ExchangePhase::Read}) {
    // Kept in the failure so that log lines name WriteFile or ReadFile correctly; after the loop
    // it stays at Read, which suits the reply check.
    failure.phase = phase;
    const bool write = phase == ExchangePhase::Write;
    const Handle handle = write ? writeHandle : readHandle;
    if (!write) InputPacketBuffer[0] = 0;
    const std::uint32_t code =
        write ? platform_.StartWrite(handle, OutputPacketBuffer) : platform_.StartRead(handle, InputPacketBuffer);
    // IoPending is no error: the transfer has started and the wait below collects its result.
    if (code != status::Success && code != status::IoPending) {
      failure.kind = ExchangeFailureKind::StartFailed;
      failure.errorCode = code;
      return Fail(failure, MessageOn);
    }
    const WaitResult waited = platform_.Wait(waitLimit_);
    switch (waited.outcome) {
      case WaitOutcome::Done:
        // Continues the for loop, not the switch: after the write comes the read, and after the
        // read the loop ends.
        continue;
      case WaitOutcome::CompletedWithError:  // ended: nothing to cancel
        failure.kind = ExchangeFailureKind::CompletionFailed;
        failure.errorCode = waited.errorCode;
        return Fail(failure, MessageOn);
      case WaitOutcome::ShortTransfer:
        failure.kind = ExchangeFailureKind::ShortTransfer;
        failure.transferred = waited.transferred;
        return Fail(failure, MessageOn);
      case WaitOutcome::TimedOut:
      case WaitOutcome::Failed:
        // Only these two outcomes leave the switch, because the operation may still be running and
        // has to be cancelled.
        break;
    }
    // Cancelled before returning, since the pending transfer uses a member buffer that the next
    // exchange fills again. A GivenUp outcome adds a second log line in Fail.
    const CancelOutcome cancel = platform_.Cancel(handle);
    failure.kind =
        waited.outcome == WaitOutcome::TimedOut ? ExchangeFailureKind::TimedOut : ExchangeFailureKind::WaitFailed;
    return Fail(failure, MessageOn, cancel);
  }

  // A poll that finds byte 3 zero is left out of the log, which repeated polling would otherwise
  // fill.
  const bool quietPoll = CommunicationCommand == ReadPressedPedals && InputPacketBuffer[3] == 0;
  if (log_.LogsReplies() && !quietPoll) log_.WriteLog(DeviceReplyLogLine(InputPacketBuffer));
  // Checked after logging, so a mismatched reply's bytes appear in the log ahead of the failure
  // line.
  if (checkReplies_ && !ReplyAnswers(OutputPacketBuffer, InputPacketBuffer)) {
    failure.kind = ExchangeFailureKind::UnexpectedReply;
    return Fail(failure, MessageOn);
  }
  // An empty result means success.
  return {};
}

}  // namespace tredbox
