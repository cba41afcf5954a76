#include "simulation/session_replay.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "formats/hex_text.h"
#include "simulation/scenario.h"
#include "simulation/session_recording.h"

namespace tredbox {
namespace {

using Json = nlohmann::json;

bool IsRecordingHeader(const Json& line) {
  return line.is_object() && line.contains("format") && line["format"] == kRecordingFormat;
}

// The recorded event as the message shows it: without its duration.
std::string Describe(Json event) {
  event.erase("us");
  return event.dump();
}

}  // namespace

bool IsRecordingText(const std::string& text) {
  const std::string first = text.substr(0, text.find('\n'));
  const Json line = Json::parse(first, nullptr, false);
  return !line.is_discarded() && IsRecordingHeader(line);
}

bool IsRecordingFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string first;
  return in && std::getline(in, first) && IsRecordingText(first);
}

SessionReplay::SessionReplay(const std::filesystem::path& file)
    : SessionReplay(
          [&file] {
            std::ifstream in(file, std::ios::binary);
            if (!in) throw ScenarioError(file.string() + ": cannot be read (missing or no permission)");
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
          }(),
          file.string()) {}

SessionReplay::SessionReplay(const std::string& recording, const std::string& source) : source_(source) {
  std::istringstream in(recording);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty()) continue;
    Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object())
      throw ScenarioError(source_ + ": line " + std::to_string(number) + " is not a JSON object");
    if (number == 1) {
      if (!IsRecordingHeader(line)) throw ScenarioError(source_ + ": is no recording (its first line names no format)");
      if (line.value("version", 0) != kRecordingVersion)
        throw ScenarioError(source_ + ": is a recording of format version " + line["version"].dump() +
                            "; this Tredbox plays version " + std::to_string(kRecordingVersion));
      if (line.contains("devices") && line["devices"].is_string()) recordedDevices_ = line["devices"].get<std::string>();
      continue;
    }
    if (!line.contains("call") || !line["call"].is_string())
      throw ScenarioError(source_ + ": line " + std::to_string(number) + " names no call");
    events_.push_back(std::move(line));
    lineOf_.push_back(number);
  }
  if (number == 0) throw ScenarioError(source_ + ": is empty");
}

std::string SessionReplay::InterfacePath(int index) { return "recorded-interface-" + std::to_string(index); }

void SessionReplay::Stop(const std::string& message) {
  if (Stopped()) return;
  stopMessage_ = message;
  if (onStop) onStop(stopMessage_);
}

const Json* SessionReplay::Next(const char* call, const Json& fields, const std::string& actual) {
  if (Stopped()) return nullptr;
  if (next_ >= events_.size()) {
    Stop("the replay of " + source_ + " stops: the recording ended after call " + std::to_string(events_.size()) +
         ", but the program made another: " + actual);
    return nullptr;
  }
  const Json& event = events_[next_];
  bool same = event["call"] == call;
  for (const auto& [key, value] : fields.items())
    if (same && (!event.contains(key) || event[key] != value)) same = false;
  if (!same) {
    Stop("the replay of " + source_ + " stops at call " + std::to_string(next_ + 1) + " (line " +
         std::to_string(lineOf_[next_]) + "): the program made another call than the recording has\n  recorded: " +
         Describe(event) + "\n  actual:   " + actual);
    return nullptr;
  }
  ++next_;
  return &event;
}

void SessionReplay::BeginEnumeration() {
  indexOfPath_.clear();
  Next("begin_enumeration", Json::object(), "begin_enumeration");
}

bool SessionReplay::EnumerateInterface(int index, std::uint32_t& lastError) {
  const Json* event = Next("enumerate", {{"index", index}}, "enumerate interface " + std::to_string(index));
  if (!event) {
    lastError = status::NoMoreItems;
    return false;
  }
  lastError = event->value("code", 0U);
  return event->value("found", false);
}

std::optional<std::vector<std::string>> SessionReplay::HardwareIds(int index) {
  const Json* event = Next("hardware_ids", {{"index", index}}, "hardware_ids of interface " + std::to_string(index));
  if (!event || !event->contains("ids") || (*event)["ids"].is_null()) return std::nullopt;
  return (*event)["ids"].get<std::vector<std::string>>();
}

std::optional<std::string> SessionReplay::DevicePath(int index) {
  const Json* event = Next("device_path", {{"index", index}}, "device_path of interface " + std::to_string(index));
  if (!event || !event->value("found", false)) return std::nullopt;
  const std::string path = event->contains("path") ? (*event)["path"].get<std::string>() : InterfacePath(index);
  indexOfPath_[path] = index;
  return path;
}

void SessionReplay::EndEnumeration() { Next("end_enumeration", Json::object(), "end_enumeration"); }

Handle SessionReplay::Open(const std::string& path, Access access, std::uint32_t& lastError) {
  const auto listed = indexOfPath_.find(path);
  const int index = listed == indexOfPath_.end() ? -1 : listed->second;
  const Json* event = Next("open", {{"interface", index}, {"access", AccessName(access)}},
                           std::string("open ") + path + " for " + AccessName(access));
  if (!event) {
    lastError = status::DeviceNotConnected;
    return kInvalidHandle;
  }
  const Handle handle = event->value("handle", kInvalidHandle);
  lastError = event->value("code", 0U);
  if (handle != kInvalidHandle && event->value("device", 0) > 0) deviceOf_[handle] = event->value("device", 0);
  return handle;
}

void SessionReplay::Close(Handle handle) {
  deviceOf_.erase(handle);
  // Closing what is left open once the recording has ended is the program's tidying up.
  if (Stopped() || next_ >= events_.size()) return;
  Next("close", {{"handle", handle}}, "close handle " + std::to_string(handle));
}

void SessionReplay::DiscardPendingInput(Handle readHandle) {
  Next("discard", {{"handle", readHandle}}, "discard input of handle " + std::to_string(readHandle));
}

std::uint32_t SessionReplay::StartWrite(Handle writeHandle, const Report& report) {
  pendingRead_ = nullptr;
  pendingWrite_.reset();
  const std::string bytes = ToHex(report);
  if (Stopped()) return status::DeviceNotConnected;
  if (next_ < events_.size()) {
    const Json& event = events_[next_];
    if (event["call"] == "write" && event.value("handle", kInvalidHandle) == writeHandle && event.contains("request") &&
        event["request"] != bytes) {
      Stop("the replay of " + source_ + " stops at call " + std::to_string(next_ + 1) + " (line " +
           std::to_string(lineOf_[next_]) + "): the request differs from the recording\n  recorded: " +
           event["request"].get<std::string>() + "\n  actual:   " + bytes);
      return status::DeviceNotConnected;
    }
  }
  const Json* event = Next("write", {{"handle", writeHandle}}, "write " + bytes + " to handle " + std::to_string(writeHandle));
  if (!event) return status::DeviceNotConnected;
  const std::uint32_t code = event->value("code", 0U);
  // The foot switch has the request once the write completes: at once, or when its wait
  // ends done (a write that times out or fails never reached it).
  const auto device = deviceOf_.find(writeHandle);
  if (device != deviceOf_.end()) {
    if (code == status::Success && onRequest) onRequest(device->second, report);
    if (code == status::IoPending) pendingWrite_ = {device->second, report};
  }
  return code;
}

std::uint32_t SessionReplay::StartRead(Handle readHandle, Report& report) {
  pendingRead_ = nullptr;
  pendingWrite_.reset();
  const Json* event = Next("read", {{"handle", readHandle}}, "read from handle " + std::to_string(readHandle));
  if (!event) return status::DeviceNotConnected;
  const std::uint32_t code = event->value("code", 0U);
  pendingRead_ = &report;
  if (code == status::Success && event->contains("reply")) {
    if (const auto bytes = FromHex((*event)["reply"].get<std::string>(), kReportSize))
      std::copy(bytes->begin(), bytes->end(), report.begin());
  }
  return code;
}

WaitResult SessionReplay::Wait(std::chrono::milliseconds) {
  const Json* event = Next("wait", Json::object(), "wait");
  if (!event) return WaitOutcome::Failed;
  const std::string outcome = event->value("outcome", "failed");
  const auto written = std::exchange(pendingWrite_, std::nullopt);
  if (outcome == "done") {
    if (written && onRequest) onRequest(written->first, written->second);
    if (pendingRead_ && event->contains("reply")) {
      if (const auto bytes = FromHex((*event)["reply"].get<std::string>(), kReportSize))
        std::copy(bytes->begin(), bytes->end(), pendingRead_->begin());
    }
    return WaitOutcome::Done;
  }
  if (outcome == "completed-with-error") {
    WaitResult result(WaitOutcome::CompletedWithError);
    result.errorCode = event->value("code", 0U);
    return result;
  }
  if (outcome == "short-transfer") {
    WaitResult result(WaitOutcome::ShortTransfer);
    result.transferred = event->value("transferred", 0U);
    return result;
  }
  return outcome == "timed-out" ? WaitOutcome::TimedOut : WaitOutcome::Failed;
}

CancelOutcome SessionReplay::Cancel(Handle handle) {
  const Json* event = Next("cancel", {{"handle", handle}}, "cancel on handle " + std::to_string(handle));
  return event != nullptr && event->value("outcome", "ended") == "given-up" ? CancelOutcome::GivenUp
                                                                            : CancelOutcome::Ended;
}

}  // namespace tredbox
