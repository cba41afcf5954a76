#include "simulation/session_recording.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "device/device_search.h"
#include "formats/hex_text.h"
#include "formats/line_file.h"

namespace tredbox {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

const char* PlatformName() {
#if defined(_WIN32)
  return "windows";
#elif defined(__linux__)
  return "linux";
#else
  return "other";
#endif
}

// Times one call: the microseconds since it started.
class CallTimer {
 public:
  long long Micros() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
  }

 private:
  Clock::time_point start_ = Clock::now();
};

Json Event(const char* call) {
  Json event;
  event["call"] = call;
  return event;
}

}  // namespace

const char* AccessName(Access access) { return access == Access::Write ? "write" : "read"; }

const char* WaitOutcomeName(WaitOutcome outcome) {
  switch (outcome) {
    case WaitOutcome::Done: return "done";
    case WaitOutcome::TimedOut: return "timed-out";
    case WaitOutcome::Failed: return "failed";
    case WaitOutcome::CompletedWithError: return "completed-with-error";
    case WaitOutcome::ShortTransfer: return "short-transfer";
  }
  return "failed";
}

SessionRecorder::SessionRecorder(HidPlatform& inner, const std::filesystem::path& file, const RecordingHeader& header,
                                 bool replace)
    : ForwardingHidPlatform(inner),
      out_(std::make_unique<LineFile>(file, replace ? LineFile::Existing::Replace : LineFile::Existing::Refuse)) {
  if (!out_->IsOpen()) throw std::runtime_error(out_->Problem());
  Json line;
  line["format"] = kRecordingFormat;
  line["version"] = kRecordingVersion;
  line["program"] = header.program;
  line["program_version"] = header.programVersion;
  line["platform"] = PlatformName();
  line["devices"] = header.devices;
  Write(line.dump());
}

SessionRecorder::~SessionRecorder() = default;

const std::string& SessionRecorder::WriteProblem() const { return out_->Problem(); }

void SessionRecorder::Write(const std::string& line) {
  const bool failedBefore = !out_->Problem().empty();
  if (!out_->WriteLine(line) && !failedBefore && onWriteFailure) onWriteFailure(out_->Problem());
}

bool SessionRecorder::IsFootSwitchHandle(Handle handle) const {
  const auto found = handles_.find(handle);
  return found != handles_.end() && found->second.second > 0;
}

void SessionRecorder::BeginEnumeration() {
  const CallTimer timer;
  ForwardingHidPlatform::BeginEnumeration();
  footSwitchAt_.clear();
  indexOfPath_.clear();
  Json event = Event("begin_enumeration");
  event["us"] = timer.Micros();
  Write(event.dump());
}

bool SessionRecorder::EnumerateInterface(int index, std::uint32_t& lastError) {
  const CallTimer timer;
  const bool found = ForwardingHidPlatform::EnumerateInterface(index, lastError);
  Json event = Event("enumerate");
  event["index"] = index;
  event["found"] = found;
  event["code"] = found ? 0U : lastError;
  event["us"] = timer.Micros();
  Write(event.dump());
  return found;
}

std::optional<std::vector<std::string>> SessionRecorder::HardwareIds(int index) {
  const CallTimer timer;
  auto ids = ForwardingHidPlatform::HardwareIds(index);
  const bool footSwitch = ids && !ids->empty() && IsFootSwitchHardwareId(ids->front());
  footSwitchAt_[index] = footSwitch;
  Json event = Event("hardware_ids");
  event["index"] = index;
  event["ids"] = ids ? Json(*ids) : Json(nullptr);
  event["foot_switch"] = footSwitch;
  event["us"] = timer.Micros();
  Write(event.dump());
  return ids;
}

std::optional<std::string> SessionRecorder::DevicePath(int index) {
  const CallTimer timer;
  auto path = ForwardingHidPlatform::DevicePath(index);
  if (path) indexOfPath_[*path] = index;
  Json event = Event("device_path");
  event["index"] = index;
  event["found"] = path.has_value();
  // A foot switch's path names its place on the bus (the programs show it); another
  // device's is left out with the rest of what it is.
  if (path && footSwitchAt_[index]) event["path"] = *path;
  event["us"] = timer.Micros();
  Write(event.dump());
  return path;
}

void SessionRecorder::EndEnumeration() {
  const CallTimer timer;
  ForwardingHidPlatform::EndEnumeration();
  Json event = Event("end_enumeration");
  event["us"] = timer.Micros();
  Write(event.dump());
}

Handle SessionRecorder::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  const CallTimer timer;
  const Handle handle = ForwardingHidPlatform::Open(path, access, lastError);
  const auto listed = indexOfPath_.find(path);
  const int index = listed == indexOfPath_.end() ? -1 : listed->second;
  int device = 0;
  if (index >= 0 && footSwitchAt_[index]) {
    for (const auto& [at, footSwitch] : footSwitchAt_) {
      if (footSwitch) ++device;
      if (at == index) break;
    }
  }
  if (handle != kInvalidHandle) handles_[handle] = {index, device};
  Json event = Event("open");
  event["interface"] = index;
  event["access"] = AccessName(access);
  event["handle"] = handle;
  event["code"] = handle == kInvalidHandle ? lastError : 0U;
  event["device"] = device;
  event["us"] = timer.Micros();
  Write(event.dump());
  return handle;
}

void SessionRecorder::Close(Handle handle) {
  const CallTimer timer;
  ForwardingHidPlatform::Close(handle);
  handles_.erase(handle);
  Json event = Event("close");
  event["handle"] = handle;
  event["us"] = timer.Micros();
  Write(event.dump());
}

void SessionRecorder::DiscardPendingInput(Handle readHandle) {
  const CallTimer timer;
  ForwardingHidPlatform::DiscardPendingInput(readHandle);
  Json event = Event("discard");
  event["handle"] = readHandle;
  event["us"] = timer.Micros();
  Write(event.dump());
}

std::uint32_t SessionRecorder::StartWrite(Handle writeHandle, const Report& report) {
  const CallTimer timer;
  const std::uint32_t code = ForwardingHidPlatform::StartWrite(writeHandle, report);
  pendingRead_ = nullptr;
  Json event = Event("write");
  event["handle"] = writeHandle;
  if (IsFootSwitchHandle(writeHandle)) event["request"] = ToHex(report);
  event["code"] = code;
  event["us"] = timer.Micros();
  Write(event.dump());
  return code;
}

std::uint32_t SessionRecorder::StartRead(Handle readHandle, Report& report) {
  const CallTimer timer;
  const std::uint32_t code = ForwardingHidPlatform::StartRead(readHandle, report);
  pendingRead_ = &report;
  pendingReadIsFootSwitch_ = IsFootSwitchHandle(readHandle);
  Json event = Event("read");
  event["handle"] = readHandle;
  event["code"] = code;
  if (code == status::Success && pendingReadIsFootSwitch_) event["reply"] = ToHex(report);
  event["us"] = timer.Micros();
  Write(event.dump());
  return code;
}

WaitResult SessionRecorder::Wait(std::chrono::milliseconds limit) {
  const CallTimer timer;
  const WaitResult result = ForwardingHidPlatform::Wait(limit);
  Json event = Event("wait");
  event["limit_ms"] = limit.count();
  event["outcome"] = WaitOutcomeName(result.outcome);
  if (result.outcome == WaitOutcome::CompletedWithError) event["code"] = result.errorCode;
  if (result.outcome == WaitOutcome::ShortTransfer) event["transferred"] = result.transferred;
  if (result.outcome == WaitOutcome::Done && pendingRead_ && pendingReadIsFootSwitch_)
    event["reply"] = ToHex(*pendingRead_);
  event["us"] = timer.Micros();
  Write(event.dump());
  return result;
}

CancelOutcome SessionRecorder::Cancel(Handle handle) {
  const CallTimer timer;
  const CancelOutcome outcome = ForwardingHidPlatform::Cancel(handle);
  Json event = Event("cancel");
  event["handle"] = handle;
  if (outcome == CancelOutcome::GivenUp) event["outcome"] = "given-up";
  event["us"] = timer.Micros();
  Write(event.dump());
  return outcome;
}

}  // namespace tredbox
