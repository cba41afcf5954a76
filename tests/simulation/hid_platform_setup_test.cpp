// Setting up the programs' platform from --simulate=FILE: a regular file, holding a
// recording or a scenario.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <string>

#include "simulation/hid_platform_setup.h"
#include "support/recorded_session.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

using testing::Record;
using testing::TempDir;

// A recording or a scenario given as a file is told apart by its text, read once.
TEST(SimulationFile, ARecordingIsReplayedAndAScenarioSimulated) {
  const TempDir dir;
  const auto recording = dir.path() / "session.jsonl";
  Record(recording);
  const auto scenario = dir.path() / "scenario.json";
  testing::WriteFile(scenario, R"({"devices": [{"pedals": 2}]})");
  for (const auto& file : {recording, scenario}) {
    DemoOptions options;
    options.simulate = true;
    options.scenarioFile = file.string();
    EXPECT_NO_THROW(CheckDemoFiles(options)) << file;
    HidPlatformSetup setup(options);
    EXPECT_EQ(setup.Replay() != nullptr, file == recording) << file;
  }
}

// Only a regular file is read: a FIFO (a shell's <(...) too) is refused at once, without
// waiting for a writer that may never come, both when the file is checked before a window
// opens and when the platform is set up.
TEST(SimulationFile, AFifoIsRefusedWithoutWaitingForAWriter) {
#ifdef _WIN32
  GTEST_SKIP() << "no named pipes in the file system";
#else
  const TempDir dir;
  const auto pipe = dir.path() / "scenario.pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  DemoOptions options;
  options.simulate = true;
  options.scenarioFile = pipe.string();
  const std::string says = pipe.string() + ": is a FIFO (named pipe), not a file; give a regular file";
  try {
    CheckDemoFiles(options);
    ADD_FAILURE() << "a FIFO was taken";
  } catch (const std::exception& error) {
    EXPECT_EQ(std::string(error.what()), says);
  }
  try {
    const HidPlatformSetup setup(options);
    ADD_FAILURE() << "a FIFO was taken";
  } catch (const std::exception& error) {
    EXPECT_EQ(std::string(error.what()), says);
  }
#endif
}

}  // namespace
}  // namespace tredbox
