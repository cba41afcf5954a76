#include "simulation/hid_platform_setup.h"

#include <stdexcept>

#include "device/exclusive_file_lock.h"
#include "device/native_hid_platform.h"
#include "formats/file_name.h"
#include "simulation/recorded_session_setup.h"
#include "simulation/run_files.h"
#include "simulation/scenario.h"

namespace tredbox {

void CheckDemoFiles(const DemoOptions& options) {
  if (const std::string problem = RunFilesProblem(options); !problem.empty()) throw std::runtime_error(problem);
  if (options.scenarioFile.empty()) return;
  const std::filesystem::path file = PathFromUtf8(options.scenarioFile);
  const std::string text = ReadSimulationFile(file);
  if (IsRecordingText(text)) {
    const SessionReplay checked(text, file.string());
  } else {
    ParseScenario(text, Utf8FromPath(file));
  }
}

HidPlatformSetup::HidPlatformSetup(const DemoOptions& options) {
  // Before any file is opened: a recording never replaces a file unasked, nor the file it plays.
  if (const std::string problem = RunFilesProblem(options); !problem.empty()) throw std::runtime_error(problem);
  if (!options.simulate) {
    platform_ = MakeNativeHidPlatform();
  } else if (options.scenarioFile.empty()) {
    SetUpVirtualPlatform(options, BuiltInDemoScenario());
  } else {
    const std::filesystem::path file = PathFromUtf8(options.scenarioFile);
    const std::string text = ReadSimulationFile(file);
    if (IsRecordingText(text)) {
      platform_ = StartReplay(options, text, replay_, trace_);
    } else {
      SetUpVirtualPlatform(options, ParseScenario(text, Utf8FromPath(file)));
    }
  }
  if (!options.recordFile.empty())
    recorder_ = std::make_unique<SessionRecorder>(*platform_, PathFromUtf8(options.recordFile),
                                                  HeaderFor(options, replay_ != nullptr), options.force);
}

std::vector<std::string> HidPlatformSetup::WriteProblems() const {
  std::vector<std::string> problems;
  if (recorder_ && !recorder_->WriteProblem().empty())
    problems.push_back(recorder_->WriteProblem() + "; the recording is incomplete");
  if (trace_ && !trace_->WriteProblem().empty()) problems.push_back(trace_->WriteProblem() + "; the trace is incomplete");
  return problems;
}

void HidPlatformSetup::OnWriteFailure(const std::function<void(const std::string&)>& tell) {
  if (recorder_)
    recorder_->onWriteFailure = [tell](const std::string& problem) { tell(problem + "; the recording is incomplete"); };
  if (trace_) trace_->onWriteFailure = [tell](const std::string& problem) { tell(problem + "; the trace is incomplete"); };
  // A file that failed before anyone asked (its first line) is told now.
  for (const std::string& problem : WriteProblems()) tell(problem);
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
  // The program has closed what it had open: its recording ends here.
  if (recorder_) recorder_->End();
}

}  // namespace tredbox
