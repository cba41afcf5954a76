#pragma once
// Recording a session: every call a program makes at the HID seam, written as one JSON
// line the moment it returns (and flushed, so a crash loses at most the call in
// progress). The first line names the format, the program and the platform:
//
// {"format": "tredbox-recording", "version": 2, "program": "tredbox-cli", "program_version": "1.0.0",
//  "platform": "linux", "devices": "usb"}
// {"call": "enumerate", "index": 0, "found": true, "code": 0, "us": 12}
// {"call": "hardware_ids", "index": 0, "ids": ["HID\\VID_1F2C&PID_0D3E&MI_02"], "foot_switch": true, "us": 3}
// {"call": "open", "interface": 0, "access": "write", "handle": 100, "code": 0, "device": 1, "us": 40}
// {"call": "write", "handle": 100, "request": "<34 hex>", "code": 997, "us": 5}
// {"call": "wait", "limit_ms": 1000, "outcome": "done", "reply": "<34 hex>", "us": 900}
// {"call": "holder", "interface": 2, "pid": 4242, "program": "tredbox"}
// {"call": "end"}
//
// The last line, "end", says that the program stopped there (End, or the recorder's end):
// a watch ended by Ctrl+C and a closed window replay to that point and no further. The
// lines are those of recorded_call.h, which also reads them back.
//
// Only the foot switches' bytes and paths are kept: another interface's path is left out
// (an open names the interface by its place in the enumeration), and so is what is sent
// to or read from it; its hardware IDs are kept, they say what else was plugged in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "device/forwarding_hid_platform.h"
#include "simulation/recorded_call.h"

namespace tredbox {

class LineFile;

class SessionRecorder : public ForwardingHidPlatform {
 public:
  // Throws std::runtime_error naming the file when it cannot be created; one that exists
  // is refused unless `replace` (--force).
  SessionRecorder(HidPlatform& inner, const std::filesystem::path& file, const RecordingHeader& header,
                  bool replace = false);
  ~SessionRecorder() override;

  // Empty while every line has been written; otherwise the first failure, naming the file
  // and the reason. No line is written after it.
  const std::string& WriteProblem() const;
  // Called once, with WriteProblem(), when the first line cannot be written.
  std::function<void(const std::string&)> onWriteFailure;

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

  // Writes the "end" line: the program has stopped using the platform (once; the
  // destructor writes it otherwise).
  void End();

 private:
  void Write(const std::string& line);
  void Write(RecordedCall call, long long micros) {
    call.micros = micros;
    Write(CallLine(call));
  }
  bool IsFootSwitchHandle(Handle handle) const;
  int IndexOf(const std::string& path) const;  // -1: a path the enumeration did not list

  std::unique_ptr<LineFile> out_;
  // The current enumeration: which indexes are foot switches, and each path's index.
  std::map<int, bool> footSwitchAt_;
  std::map<std::string, int> indexOfPath_;
  // Open handles: the interface index (-1: a path never listed) and device number (0: no foot switch).
  std::map<Handle, std::pair<int, int>> handles_;
  // The read started last, whose bytes arrive with the wait.
  Report* pendingRead_ = nullptr;
  bool pendingReadIsFootSwitch_ = false;
  bool ended_ = false;
};

}  // namespace tredbox
