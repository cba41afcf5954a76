#include "simulation/hid_platform_setup.h"

#include "device/exclusive_file_lock.h"
#include "device/native_hid_platform.h"
#include "formats/file_name.h"
#include "simulation/recorded_session_setup.h"
#include "simulation/scenario.h"

namespace tredbox {

HidPlatformSetup::HidPlatformSetup(const DemoOptions& options) {
  if (!options.simulate) {
    platform_ = MakeNativeHidPlatform();
  } else if (options.scenarioFile.empty()) {
    SetUpVirtualPlatform(options, BuiltInDemoScenario());
  } else {
    // Read once: the file may be a pipe, which gives its text to one reader only.
    const std::filesystem::path file = PathFromUtf8(options.scenarioFile);
    const std::string text = ReadSimulationFile(file);
    if (IsRecordingText(text)) {
      platform_ = StartReplay(options, text, replay_, trace_);
    } else {
      SetUpVirtualPlatform(options, ParseScenario(text, Utf8FromPath(file)));
    }
  }
  if (!options.recordFile.empty())
    recorder_ = std::make_unique<SessionRecorder>(*platform_, PathFromUtf8(options.recordFile), HeaderFor(options, replay_ != nullptr));
}

void HidPlatformSetup::SetUpVirtualPlatform(const DemoOptions& options, const Scenario& scenario) {
  auto simulated = std::make_unique<VirtualHidPlatform>();
  PopulatePlatform(*simulated, scenario);
  // Each run has foot switches of its own; with a lock folder chosen, programs on the
  // virtual foot switches hold them against each other, as on real ones.
  if (const std::optional<std::filesystem::path> folder = ChosenVirtualLockFolder()) {
    try {
      simulated->HoldAcrossProcesses(*folder, {CurrentProcessId(), options.program});
    } catch (const LockFolderError& error) {
      throw LockFolderError(std::string(error.what()) +
                            "; TREDBOX_VIRTUAL_LOCKS must name a folder of yours that only you may write in, or be "
                            "unset");
    }
  }
  virtualPlatform_ = simulated.get();
  platform_ = std::move(simulated);
  if (!options.traceFile.empty()) {
    trace_ = std::make_unique<RequestTrace>(PathFromUtf8(options.traceFile));
    trace_->Attach(*virtualPlatform_);
  }
}

void HidPlatformSetup::Finish() {
  if (finished_) return;
  finished_ = true;
  if (trace_ && virtualPlatform_) trace_->WriteFinalState(*virtualPlatform_);
}

}  // namespace tredbox
