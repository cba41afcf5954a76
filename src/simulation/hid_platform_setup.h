#pragma once
// The HID platform a program talks through, set up the same way for the window and the
// command-line tool: the foot switches on the USB (hidapi, or the Windows HID calls), or with --simulate the virtual
// foot switches of the built-in demo or a scenario file, with the trace of every request
// they receive when --trace asks for it. Each run's virtual foot switches are its own; with
// TREDBOX_VIRTUAL_LOCKS set (ChosenVirtualLockFolder) they are held against other programs
// through lock files in that folder, as real ones are.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/hid_platform.h"
#include "simulation/demo_options.h"
#include "simulation/request_trace.h"
#include "simulation/scenario.h"
#include "simulation/session_recording.h"
#include "simulation/session_replay.h"
#include "simulation/virtual_hid_platform.h"

namespace tredbox {

// Throws what setting up the platform would throw for the run's files (RunFilesProblem, a
// scenario or recording that cannot be read or used) without opening, creating or holding
// anything, so a program refuses them before it shows or sends anything.
void CheckDemoFiles(const DemoOptions& options);

class HidPlatformSetup {
 public:
  // Throws what the scenario file or the trace file throws when either cannot be used, and
  // std::runtime_error for the run's files that cannot be used together (RunFilesProblem).
  // and LockFolderError when the chosen lock folder cannot be: before anything is sent.
  explicit HidPlatformSetup(const DemoOptions& options);
  ~HidPlatformSetup() { Finish(); }
  HidPlatformSetup(const HidPlatformSetup&) = delete;
  HidPlatformSetup& operator=(const HidPlatformSetup&) = delete;

  HidPlatform& Platform() { return recorder_ ? *recorder_ : *platform_; }
  // The recording played back with --simulate=FILE, if that is one.
  SessionReplay* Replay() { return replay_; }
  // Writes the trace's final device states and the recording's end (once; the destructor
  // does it otherwise).
  void Finish();
  // The files of the run that could not be written whole (the recording, the trace), one
  // text each naming the file and the reason; empty while all is well.
  std::vector<std::string> WriteProblems() const;
  // `tell` hears of each file's first failed line as it happens (at once for one that has
  // failed already); the window says it in a message box.
  void OnWriteFailure(const std::function<void(const std::string&)>& tell);

 private:
  void SetUpVirtualPlatform(const DemoOptions& options, const Scenario& scenario);
  std::unique_ptr<HidPlatform> platform_;
  VirtualHidPlatform* virtualPlatform_ = nullptr;
  std::unique_ptr<RequestTrace> trace_;
  bool finished_ = false;
  SessionReplay* replay_ = nullptr;
  std::unique_ptr<SessionRecorder> recorder_;  // with --record
};

}  // namespace tredbox
