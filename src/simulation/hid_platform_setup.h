#pragma once
// The HID platform a program talks through, set up the same way for the window and the
// command-line tool: the foot switches on the USB (hidapi, or the Windows HID calls), or with --simulate the virtual
// foot switches of the built-in demo or a scenario file, with the trace of every request
// they receive when --trace asks for it. Each run's virtual foot switches are its own; with
// TREDBOX_VIRTUAL_LOCKS set (ChosenVirtualLockFolder) they are held against other programs
// through lock files in that folder, as real ones are.

#include <memory>

#include "device/hid_platform.h"
#include "simulation/demo_options.h"
#include "simulation/request_trace.h"
#include "simulation/scenario.h"
#include "simulation/session_recording.h"
#include "simulation/session_replay.h"
#include "simulation/virtual_hid_platform.h"

namespace tredbox {

class HidPlatformSetup {
 public:
  // Throws what the scenario file or the trace file throws when either cannot be used, and
  // LockFolderError when the chosen lock folder cannot be: before anything is sent.
  explicit HidPlatformSetup(const DemoOptions& options);
  ~HidPlatformSetup() { Finish(); }
  HidPlatformSetup(const HidPlatformSetup&) = delete;
  HidPlatformSetup& operator=(const HidPlatformSetup&) = delete;

  HidPlatform& Platform() { return recorder_ ? *recorder_ : *platform_; }
  // The recording played back with --simulate=FILE, if that is one.
  SessionReplay* Replay() { return replay_; }
  // Writes the trace's final device states (once; the destructor does it otherwise).
  void Finish();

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
