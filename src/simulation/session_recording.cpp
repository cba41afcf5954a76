/*
 * Passes platform calls on to the wrapped platform, then writes each call's arguments and result
 * out as one line. Enumeration fills two maps, whether an index is a foot switch and which index a
 * path has; Open uses both to number the device and remember the handle. Later writes, reads and
 * waits go by that number to decide whether their bytes are kept. A pending read's bytes are taken
 * from the caller's buffer in Wait, so a start and its wait share state.
 */
#include "simulation/session_recording.h"

#include <stdexcept>

#include "device/device_search.h"
#include "formats/line_file.h"

namespace tredbox {
namespace {

using Clock = std::chrono::steady_clock;

// Times one call: the microseconds since it started.
class CallTimer {
 public:
  long long Micros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
  }

 private:
  // Set on construction, so each method declares its timer before it forwards the call.
  Clock::time_point start_ = Clock::now();
};

RecordedCall Call(CallKind kind) {
  RecordedCall call;
  call.kind = kind;
  return call;
}

}  // namespace

SessionRecorder::SessionRecorder(HidPlatform& inner, const std::filesystem::path& file, const RecordingHeader& header,
                                 bool replace)
    : ForwardingHidPlatform(inner),
      out_(std::make_unique<LineFile>(file, replace ? LineFile::Existing::Replace : LineFile::Existing::Refuse)) {
  if (!out_->IsOpen()) throw std::runtime_error(out_->Problem());
  Write(HeaderLine(header));
}

// The members are destroyed after this body, so End can still write through out_.
SessionRecorder::~SessionRecorder() { End(); }

const std::string& SessionRecorder::WriteProblem() const { return out_->Problem(); }

// The problem is looked at before the write, so the callback runs on the change from no problem to
// a first one; later lines that fail stay silent, and the platform calls themselves go on.
void SessionRecorder::Write(const std::string& line) {
  const bool failedBefore = !out_->Problem().empty();
  if (!out_->WriteLine(line) && !failedBefore && onWriteFailure) onWriteFailure(out_->Problem());
}

void SessionRecorder::End() {
  if (ended_) return;
  // Set before writing, so a call by the program and another by the destructor give one line.
  ended_ = true;
  Write(CallLine(Call(CallKind::End)));
}

bool SessionRecorder::IsFootSwitchHandle(Handle handle) const {
  const auto found = handles_.find(handle);
  return found != handles_.end() && found->second.second > 0;
}

void SessionRecorder::BeginEnumeration() {
  const CallTimer timer;
  ForwardingHidPlatform::BeginEnumeration();
  // Indexes belong to one enumeration, so both maps start empty; handles_ is kept, since handles
  // opened earlier may still be in use.
  footSwitchAt_.clear();
  indexOfPath_.clear();
  Write(Call(CallKind::BeginEnumeration), timer.Micros());
}

bool SessionRecorder::EnumerateInterface(int index, std::uint32_t& lastError) {
  const CallTimer timer;
  const bool found = ForwardingHidPlatform::EnumerateInterface(index, lastError);
  RecordedCall call = Call(CallKind::Enumerate);
  call.index = index;
  call.found = found;
  call.code = found ? 0U : lastError;
  Write(call, timer.Micros());
  return found;
}

std::optional<std::vector<std::string>> SessionRecorder::HardwareIds(int index) {
  const CallTimer timer;
  auto ids = ForwardingHidPlatform::HardwareIds(index);
  // The first ID alone decides, and a failed or empty answer counts as no foot switch. DevicePath
  // and Open rely on this entry: an index whose IDs were not asked for is treated as another
  // device.
  const bool footSwitch = ids && !ids->empty() && IsFootSwitchHardwareId(ids->front());
  footSwitchAt_[index] = footSwitch;
  RecordedCall call = Call(CallKind::HardwareIds);
  call.index = index;
  call.ids = ids;
  call.footSwitch = footSwitch;
  Write(call, timer.Micros());
  return ids;
}

std::optional<std::string> SessionRecorder::DevicePath(int index) {
  const CallTimer timer;
  auto path = ForwardingHidPlatform::DevicePath(index);
  if (path) indexOfPath_[*path] = index;
  RecordedCall call = Call(CallKind::DevicePath);
  call.index = index;
  call.found = path.has_value();
  // A foot switch's path names its place on the bus (the programs show it); another
  // device's is left out with the rest of what it is.
  if (path && footSwitchAt_[index]) call.path = *path;
  Write(call, timer.Micros());
  return path;
}

void SessionRecorder::EndEnumeration() {
  const CallTimer timer;
  ForwardingHidPlatform::EndEnumeration();
  Write(Call(CallKind::EndEnumeration), timer.Micros());
}

int SessionRecorder::IndexOf(const std::string& path) const {
  const auto listed = indexOfPath_.find(path);
  return listed == indexOfPath_.end() ? -1 : listed->second;
}

Handle SessionRecorder::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  const CallTimer timer;
  const Handle handle = ForwardingHidPlatform::Open(path, access, lastError);
  const int index = IndexOf(path);
  int device = 0;
  if (index >= 0 && footSwitchAt_[index]) {
    // Foot switches are numbered from 1 in index order, which the ordered map gives. With entries
    // 0: false, 2: true, 5: true, opening index 5 gives device 2; a path that is not listed, or is
    // no foot switch, keeps 0.
    for (const auto& [at, footSwitch] : footSwitchAt_) {
      if (footSwitch) ++device;
      if (at == index) break;
    }
  }
  if (handle != kInvalidHandle) handles_[handle] = {index, device};
  RecordedCall call = Call(CallKind::Open);
  call.interfaceIndex = index;
  call.access = access;
  call.handle = handle;
  call.code = handle == kInvalidHandle ? lastError : 0U;
  call.device = device;
  Write(call, timer.Micros());
  return handle;
}

DeviceHolder SessionRecorder::HolderOf(const std::string& path) {
  const CallTimer timer;
  DeviceHolder holder = ForwardingHidPlatform::HolderOf(path);
  RecordedCall call = Call(CallKind::Holder);
  call.interfaceIndex = IndexOf(path);
  call.holder = holder;
  Write(call, timer.Micros());
  return holder;
}

void SessionRecorder::Close(Handle handle) {
  const CallTimer timer;
  ForwardingHidPlatform::Close(handle);
  // From here on, a transfer on this handle value is recorded without bytes until Open enters it
  // again.
  handles_.erase(handle);
  RecordedCall call = Call(CallKind::Close);
  call.handle = handle;
  Write(call, timer.Micros());
}

void SessionRecorder::DiscardPendingInput(Handle readHandle) {
  const CallTimer timer;
  ForwardingHidPlatform::DiscardPendingInput(readHandle);
  RecordedCall call = Call(CallKind::Discard);
  call.handle = readHandle;
  Write(call, timer.Micros());
}

std::uint32_t SessionRecorder::StartWrite(Handle writeHandle, const Report& report) {
  const CallTimer timer;
  const std::uint32_t code = ForwardingHidPlatform::StartWrite(writeHandle, report);
  // The next wait belongs to this write; without the reset, its completion would record the last
  // read's old buffer as a reply.
  pendingRead_ = nullptr;
  RecordedCall call = Call(CallKind::Write);
  call.handle = writeHandle;
  if (IsFootSwitchHandle(writeHandle)) call.request = report;
  call.code = code;
  Write(call, timer.Micros());
  return code;
}

std::uint32_t SessionRecorder::StartRead(Handle readHandle, Report& report) {
  const CallTimer timer;
  const std::uint32_t code = ForwardingHidPlatform::StartRead(readHandle, report);
  // The buffer is the caller's and is looked at again in Wait, so it has to live until then. A
  // read that succeeds at once has its bytes recorded here.
  pendingRead_ = &report;
  pendingReadIsFootSwitch_ = IsFootSwitchHandle(readHandle);
  RecordedCall call = Call(CallKind::Read);
  call.handle = readHandle;
  call.code = code;
  if (code == status::Success && pendingReadIsFootSwitch_) call.reply = report;
  Write(call, timer.Micros());
  return code;
}

WaitResult SessionRecorder::Wait(std::chrono::milliseconds limit) {
  const CallTimer timer;
  const WaitResult result = ForwardingHidPlatform::Wait(limit);
  RecordedCall call = Call(CallKind::Wait);
  call.limitMs = limit.count();
  call.outcome = result.outcome;
  if (result.outcome == WaitOutcome::CompletedWithError) call.code = result.errorCode;
  if (result.outcome == WaitOutcome::ShortTransfer) call.transferred = result.transferred;
  if (result.outcome == WaitOutcome::Done && pendingRead_ && pendingReadIsFootSwitch_) call.reply = *pendingRead_;
  Write(call, timer.Micros());
  return result;
}

CancelOutcome SessionRecorder::Cancel(Handle handle) {
  const CallTimer timer;
  const CancelOutcome outcome = ForwardingHidPlatform::Cancel(handle);
  RecordedCall call = Call(CallKind::Cancel);
  call.handle = handle;
  call.givenUp = outcome == CancelOutcome::GivenUp;
  Write(call, timer.Micros());
  return outcome;
}

}  // namespace tredbox
