/*
 * Answers platform calls from a parsed recording instead of from devices. Each method hands Next a
 * kind of call and a test of its arguments; Next compares them with the call at next_, then either
 * moves on and returns the recorded answer or stops the replay for good. Answered then checks
 * whether the recorded end has been reached. A request or read buffer is held between its start
 * and the Wait that settles it, so the two must follow each other as recorded.
 */
#include "simulation/session_replay.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "formats/hex_text.h"
#include "simulation/scenario.h"

namespace tredbox {

// Reads the whole file; one that cannot be read counts as no recording, and its error is dropped
// here.
bool IsRecordingFile(const std::filesystem::path& file) {
  try {
    return IsRecordingText(ReadSimulationFile(file));
  } catch (const ScenarioError&) {
    return false;
  }
}

SessionReplay::SessionReplay(const std::filesystem::path& file)
    : SessionReplay(
          ReadSimulationFile(file),
          file.string()) {}

SessionReplay::SessionReplay(const std::string& recording, const std::string& source)
    : source_(source), recording_(ParseRecording(recording, source)) {}

std::string SessionReplay::InterfacePath(int index) { return "recorded-interface-" + std::to_string(index); }

std::string SessionReplay::Place(std::size_t call) const {
  return "call " + std::to_string(call + 1) + " (line " + std::to_string(recording_.lineOf[call]) + ")";
}

bool SessionReplay::AtRecordedEnd() const {
  const auto& calls = recording_.calls;
  if (calls.empty() || calls.back().kind != CallKind::End) return false;
  // With Read, Close, Close, End left, this fails while next_ is on the Read and holds from the
  // first Close on. The bound at + 1 keeps the End line itself out of the check.
  for (std::size_t at = next_; at + 1 < calls.size(); ++at)
    if (calls[at].kind != CallKind::Close) return false;
  return true;
}

bool SessionReplay::Exhausted() const {
  // The End line is a marker and no answer, so next_ does not move past it.
  return next_ >= recording_.calls.size() || recording_.calls[next_].kind == CallKind::End;
}

void SessionReplay::Stop(const std::string& message) {
  // The first stop is kept, so later failing calls cannot replace its message. It is stored before
  // onStop runs, so a callback that asks Stopped() gets true.
  if (Stopped()) return;
  stopMessage_ = message;
  if (onStop) onStop(stopMessage_);
}

void SessionReplay::Answered() {
  if (toldEnd_ || !AtRecordedEnd()) return;
  // Set before the callback, so a platform call made from inside onEnd cannot trigger it again.
  toldEnd_ = true;
  if (onEnd) onEnd();
}

// A discard held back in discardedAhead_ stops the replay even when the next call would match, and
// is shown in front of it. The returned pointer leads into recording_.calls, which is not changed
// during the replay.
const RecordedCall* SessionReplay::Next(CallKind kind, const std::function<bool(const RecordedCall&)>& same,
                                        const std::string& actualCall) {
  if (Stopped()) return nullptr;
  const std::string actual = discardedAhead_.empty() ? actualCall : discardedAhead_ + ", then " + actualCall;
  const bool discardedAhead = !discardedAhead_.empty();
  const auto& calls = recording_.calls;
  // Tested before Exhausted, so a program that goes on past the end is told so even while recorded
  // closes are left. Closes pass, to be matched with those.
  if (AtRecordedEnd() && kind != CallKind::Close) {
    const std::size_t end = calls.size() - 1;
    Stop("the replay of " + source_ + " stops at " + Place(end) +
         ": the recorded program stopped there, but this one made another call\n  recorded: " +
         CallLine(calls[end], false) + "\n  actual:   " + actual);
    return nullptr;
  }
  if (Exhausted()) {
    Stop("the replay of " + source_ + " stops: the recording ended after call " + std::to_string(next_) +
         ", but the program made another\n  recorded: (no more calls)\n  actual:   " + actual);
    return nullptr;
  }
  const RecordedCall& call = calls[next_];
  if (discardedAhead || call.kind != kind || !same(call)) {
    Stop("the replay of " + source_ + " stops at " + Place(next_) +
         ": the program made another call than the recording has\n  recorded: " + CallLine(call, false) +
         "\n  actual:   " + actual);
    return nullptr;
  }
  // Moves on after a match alone, so after a stop next_ still marks the call that did not fit.
  ++next_;
  return &call;
}

void SessionReplay::BeginEnumeration() {
  indexOfPath_.clear();
  if (Next(CallKind::BeginEnumeration, [](const RecordedCall&) { return true; }, "{\"call\":\"begin_enumeration\"}"))
    Answered();
}

bool SessionReplay::EnumerateInterface(int index, std::uint32_t& lastError) {
  const RecordedCall* call = Next(CallKind::Enumerate, [index](const RecordedCall& c) { return c.index == index; },
                                  "enumerate interface " + std::to_string(index));
  if (!call) {
    // Looks like the end of the list, so a caller that loops until this code leaves its loop after
    // a stop.
    lastError = status::NoMoreItems;
    return false;
  }
  lastError = call->code.value_or(0);
  Answered();
  return call->found;
}

std::optional<std::vector<std::string>> SessionReplay::HardwareIds(int index) {
  const RecordedCall* call = Next(CallKind::HardwareIds, [index](const RecordedCall& c) { return c.index == index; },
                                  "hardware_ids of interface " + std::to_string(index));
  if (!call) return std::nullopt;
  Answered();
  return call->ids;
}

std::optional<std::string> SessionReplay::DevicePath(int index) {
  const RecordedCall* call = Next(CallKind::DevicePath, [index](const RecordedCall& c) { return c.index == index; },
                                  "device_path of interface " + std::to_string(index));
  if (!call || !call->found) return std::nullopt;
  // Without a recorded path, index 2 gets "recorded-interface-2". The made-up path goes into the
  // map too, so a later Open finds its index.
  const std::string path = call->path.value_or(InterfacePath(index));
  indexOfPath_[path] = index;
  Answered();
  return path;
}

void SessionReplay::EndEnumeration() {
  if (Next(CallKind::EndEnumeration, [](const RecordedCall&) { return true; }, "{\"call\":\"end_enumeration\"}"))
    Answered();
}

int SessionReplay::IndexOf(const std::string& path) const {
  const auto listed = indexOfPath_.find(path);
  return listed == indexOfPath_.end() ? -1 : listed->second;
}

Handle SessionReplay::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  const int index = IndexOf(path);
  // The interface index is compared, not the path; a path that is not listed gives -1 and matches
  // an open recorded with -1.
  const RecordedCall* call =
      Next(CallKind::Open, [index, access](const RecordedCall& c) { return c.interfaceIndex == index && c.access == access; },
           std::string("open ") + path + " (interface " + std::to_string(index) + ") for " + AccessName(access));
  if (!call) {
    lastError = status::DeviceNotConnected;
    return kInvalidHandle;
  }
  lastError = call->code.value_or(0);
  // StartWrite goes by this entry to decide whether onRequest hears of a request, so other devices
  // are left out.
  if (call->handle != kInvalidHandle && call->device > 0) deviceOf_[call->handle] = call->device;
  Answered();
  return call->handle;
}

DeviceHolder SessionReplay::HolderOf(const std::string& path) {
  // A version 1 recording has no holders: the holder is not known.
  if (recording_.version < 2) return {};
  const int index = IndexOf(path);
  const RecordedCall* call = Next(CallKind::Holder, [index](const RecordedCall& c) { return c.interfaceIndex == index; },
                                  "holder of " + path + " (interface " + std::to_string(index) + ")");
  if (!call) return {};
  Answered();
  return call->holder;
}

void SessionReplay::Close(Handle handle) {
  deviceOf_.erase(handle);
  // Closing what is left open once the recording has ended is the program's tidying up.
  if (Stopped() || (Exhausted() && discardedAhead_.empty())) return;
  // Also reached when the recording is exhausted but a discard is held back, so that Next can
  // report it.
  if (Next(CallKind::Close, [handle](const RecordedCall& c) { return c.handle == handle; },
           "close handle " + std::to_string(handle)))
    Answered();
}

void SessionReplay::DiscardPendingInput(Handle readHandle) {
  if (Stopped()) return;
  const std::string actual = "discard input of handle " + std::to_string(readHandle);
  const auto& calls = recording_.calls;
  const bool recorded = !Exhausted() && !AtRecordedEnd() && calls[next_].kind == CallKind::Discard &&
                        calls[next_].handle == readHandle;
  if (!recorded) {
    // A discard changes nothing and shows no bytes: the replay stops at the call after it,
    // which shows what the program went on to send.
    discardedAhead_ = actual;
    return;
  }
  if (Next(CallKind::Discard, [](const RecordedCall&) { return true; }, actual)) Answered();
}

std::uint32_t SessionReplay::StartWrite(Handle writeHandle, const Report& report) {
  // Both pending slots are cleared, so the next Wait settles this write and not an earlier
  // transfer.
  pendingRead_ = nullptr;
  pendingWrite_.reset();
  const std::string bytes = ToHex(report);
  if (Stopped()) return status::DeviceNotConnected;
  const auto& calls = recording_.calls;
  if (!Exhausted() && !AtRecordedEnd() && discardedAhead_.empty()) {
    const RecordedCall& call = calls[next_];
    // Differing bytes are caught before Next, whose test looks at the handle alone, so the message
    // can set both requests side by side. A write recorded without its request is not compared.
    if (call.kind == CallKind::Write && call.handle == writeHandle && call.request && *call.request != report) {
      Stop("the replay of " + source_ + " stops at " + Place(next_) +
           ": the request differs from the recording\n  recorded: " + ToHex(*call.request) + "\n  actual:   " + bytes);
      return status::DeviceNotConnected;
    }
  }
  const RecordedCall* call = Next(CallKind::Write, [writeHandle](const RecordedCall& c) { return c.handle == writeHandle; },
                                  "write " + bytes + " to handle " + std::to_string(writeHandle));
  if (!call) return status::DeviceNotConnected;
  const std::uint32_t code = call->code.value_or(0);
  // The foot switch has the request once the write completes: at once, or when its wait
  // ends done (a write that times out or fails never reached it).
  const auto device = deviceOf_.find(writeHandle);
  if (device != deviceOf_.end()) {
    if (code == status::Success && onRequest) onRequest(device->second, report);
    if (code == status::IoPending) pendingWrite_ = {device->second, report};
  }
  Answered();
  return code;
}

std::uint32_t SessionReplay::StartRead(Handle readHandle, Report& report) {
  pendingRead_ = nullptr;
  pendingWrite_.reset();
  const RecordedCall* call = Next(CallKind::Read, [readHandle](const RecordedCall& c) { return c.handle == readHandle; },
                                  "read from handle " + std::to_string(readHandle));
  if (!call) return status::DeviceNotConnected;
  const std::uint32_t code = call->code.value_or(0);
  // A pending read gets its bytes in Wait, so the caller's buffer has to live until then.
  pendingRead_ = &report;
  if (code == status::Success && call->reply) report = *call->reply;
  Answered();
  return code;
}

WaitResult SessionReplay::Wait(std::chrono::milliseconds limit) {
  const RecordedCall* call = Next(CallKind::Wait, [](const RecordedCall&) { return true; },
                                  "wait up to " + std::to_string(limit.count()) + " ms");
  if (!call) return WaitOutcome::Failed;
  // Emptied whatever the outcome, so a request that timed out is not reported by a later wait. The
  // limit takes no part in the match and appears just in the stop message.
  const auto written = std::exchange(pendingWrite_, std::nullopt);
  WaitResult result(call->outcome);
  if (call->outcome == WaitOutcome::Done) {
    if (written && onRequest) onRequest(written->first, written->second);
    if (pendingRead_ && call->reply) *pendingRead_ = *call->reply;
  }
  if (call->outcome == WaitOutcome::CompletedWithError) result.errorCode = call->code.value_or(0);
  if (call->outcome == WaitOutcome::ShortTransfer) result.transferred = call->transferred.value_or(0);
  Answered();
  return result;
}

CancelOutcome SessionReplay::Cancel(Handle handle) {
  const RecordedCall* call = Next(CallKind::Cancel, [handle](const RecordedCall& c) { return c.handle == handle; },
                                  "cancel on handle " + std::to_string(handle));
  // After a stop the answer is Ended, not GivenUp: a replay has no real transfer in flight.
  if (!call) return CancelOutcome::Ended;
  Answered();
  return call->givenUp ? CancelOutcome::GivenUp : CancelOutcome::Ended;
}

}  // namespace tredbox
