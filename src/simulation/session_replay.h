#pragma once
// Playing a recorded session back: a platform whose interfaces and foot switches answer
// exactly as the recording says, call by call and in order, failures and time-outs
// included (a time-out is answered at once, whatever the limit). The program must make
// the calls it made when it was recorded; the first call that differs (another request,
// another call) stops the replay: it says where and how, and from then on every call
// fails as if the foot switches were gone.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/hid_platform.h"

namespace tredbox {

// True when the text starts with a recording's first line (a scenario does not).
bool IsRecordingText(const std::string& text);
// The same of a file's text.
bool IsRecordingFile(const std::filesystem::path& file);

class SessionReplay : public HidPlatform {
 public:
  // Throws ScenarioError naming the file and the line when it is no usable recording.
  explicit SessionReplay(const std::filesystem::path& file);
  // The recording read already, `source` naming it in the messages.
  SessionReplay(const std::string& text, const std::string& source);

  // Called with every request sent to a foot switch, and the foot switch's number (1..).
  std::function<void(int device, const Report& request)> onRequest;
  // Called once, when the replay stops, with what stopped it.
  std::function<void(const std::string& message)> onStop;

  bool Stopped() const { return !stopMessage_.empty(); }
  // What the recorded run talked to, as its first line names it: "usb", "virtual" or
  // "replay"; empty when it does not say.
  const std::string& RecordedDevices() const { return recordedDevices_; }
  const std::string& StopMessage() const { return stopMessage_; }

  void BeginEnumeration() override;
  bool EnumerateInterface(int index, std::uint32_t& lastError) override;
  std::optional<std::vector<std::string>> HardwareIds(int index) override;
  std::optional<std::string> DevicePath(int index) override;
  void EndEnumeration() override;
  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override;
  void Close(Handle handle) override;
  void DiscardPendingInput(Handle readHandle) override;
  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override;
  std::uint32_t StartRead(Handle readHandle, Report& report) override;
  WaitResult Wait(std::chrono::milliseconds limit) override;
  CancelOutcome Cancel(Handle handle) override;

  // The path the replay gives interface `index` when the recording has none for it.
  static std::string InterfacePath(int index);

 private:
  // The next recorded event when it is a `call` with the given fields; otherwise stops
  // the replay (describing `actual`) and returns nullptr.
  const nlohmann::json* Next(const char* call, const nlohmann::json& fields, const std::string& actual);
  void Stop(const std::string& message);

  std::string source_;
  std::string recordedDevices_;
  std::vector<nlohmann::json> events_;
  std::vector<int> lineOf_;  // each event's line in the file
  std::size_t next_ = 0;
  std::string stopMessage_;
  std::map<std::string, int> indexOfPath_;  // the paths of the enumeration
  std::map<Handle, int> deviceOf_;  // open handles on foot switches
  Report* pendingRead_ = nullptr;
  std::optional<std::pair<int, Report>> pendingWrite_;  // a foot switch's request on its way
};

}  // namespace tredbox
