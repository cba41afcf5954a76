#pragma once
// Playing a recorded session back: a platform whose interfaces and foot switches answer
// exactly as the recording says, call by call and in order, failures and time-outs
// included (a time-out is answered at once, whatever the limit). The program must make
// the calls it made when it was recorded; the first call that differs (another request,
// another call) stops the replay: it says where and how, showing the recorded and the
// actual call with their bytes, and from then on every call fails as if the foot switches
// were gone. The whole recording is checked before the first call is answered
// (recorded_call.h). A recording that ends with its "end" line is at its end once only
// closes are left: the program stopped there (AtRecordedEnd), and a program that goes on
// stops the replay.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_platform.h"
#include "simulation/recorded_call.h"

namespace tredbox {

// True when a file's text starts with a recording's first line (a scenario's does not).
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
  // Called once, when the recorded program's last call but its closes has been answered.
  std::function<void()> onEnd;

  bool Stopped() const { return !stopMessage_.empty(); }
  // What the recorded run talked to, as its first line names it: "usb", "virtual" or
  // "replay"; empty when it does not say.
  const std::string& RecordedDevices() const { return recording_.header.devices; }
  const std::string& StopMessage() const { return stopMessage_; }
  // True when the recording ends with its "end" line and only closes are left before it:
  // the recorded program stopped here (a watch ended by Ctrl+C, a window closed).
  bool AtRecordedEnd() const;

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
  DeviceHolder HolderOf(const std::string& path) override;

  // The path the replay gives interface `index` when the recording has none for it.
  static std::string InterfacePath(int index);

 private:
  // The next recorded call when it is of `kind` and `same` holds for it; otherwise stops
  // the replay (describing `actual`) and returns nullptr.
  const RecordedCall* Next(CallKind kind, const std::function<bool(const RecordedCall&)>& same,
                           const std::string& actual);
  // The calls left before the "end" line, or all the calls left without one.
  bool Exhausted() const;
  void Stop(const std::string& message);
  void Answered();  // after a call was answered: tells onEnd when the end is reached
  std::string Place(std::size_t call) const;
  int IndexOf(const std::string& path) const;  // -1: a path the enumeration did not give

  std::string source_;
  Recording recording_;
  std::size_t next_ = 0;
  bool toldEnd_ = false;
  // A discard the recording does not have, told with the call after it.
  std::string discardedAhead_;
  std::string stopMessage_;
  std::map<std::string, int> indexOfPath_;  // the paths of the enumeration
  std::map<Handle, int> deviceOf_;  // open handles on foot switches
  Report* pendingRead_ = nullptr;
  std::optional<std::pair<int, Report>> pendingWrite_;  // a foot switch's request on its way
};

}  // namespace tredbox
