// Setting up the programs' platform from --simulate=FILE: a regular file, holding a
// recording or a scenario.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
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

// TREDBOX_VIRTUAL_LOCKS for the set-ups made meanwhile (nullopt: unset); as it was after.
class LockFolderVariable {
 public:
  explicit LockFolderVariable(const std::optional<std::string>& value) {
    if (const char* before = std::getenv("TREDBOX_VIRTUAL_LOCKS")) before_ = before;
    Set(value);
  }
  ~LockFolderVariable() { Set(before_); }

 private:
  static void Set(const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv_s("TREDBOX_VIRTUAL_LOCKS", value ? value->c_str() : "");
#else
    if (value) {
      setenv("TREDBOX_VIRTUAL_LOCKS", value->c_str(), 1);
    } else {
      unsetenv("TREDBOX_VIRTUAL_LOCKS");
    }
#endif
  }
  std::optional<std::string> before_;
};

// Two demo programs: each set-up of --simulate is one. By default each has its foot
// switch to itself; with a lock folder chosen, the second finds the first one's held.
TEST(DemoHold, IsOnlyTakenWhenALockFolderIsChosen) {
  const TempDir dir;
  DemoOptions options;
  options.simulate = true;
  const std::string path = "virtual:/foot-switch/0";
  for (const bool chosen : {false, true}) {
    const LockFolderVariable folder(chosen ? std::optional<std::string>((dir.path() / "locks").string()) : std::nullopt);
    HidPlatformSetup window(options), tool(options);
    std::uint32_t error = 0;
    const Handle held = window.Platform().Open(path, Access::Write, error);
    ASSERT_NE(held, kInvalidHandle);
    const Handle second = tool.Platform().Open(path, Access::Write, error);
    EXPECT_EQ(second == kInvalidHandle, chosen) << "lock folder chosen: " << chosen;
    EXPECT_EQ(error, chosen ? status::InUse : status::Success);
    if (second != kInvalidHandle) tool.Platform().Close(second);
    window.Platform().Close(held);
  }
}

TEST(DemoHold, AChosenFolderThatCannotBeUsedStopsTheSetUp) {
  const TempDir dir;
  const auto file = dir.path() / "a-file";
  testing::WriteFile(file, "");
  const LockFolderVariable folder(file.string());
  DemoOptions options;
  options.simulate = true;
  options.traceFile = (dir.path() / "trace.jsonl").string();
  try {
    HidPlatformSetup setup(options);
    ADD_FAILURE() << "set up on a file as its lock folder";
  } catch (const LockFolderError& error) {
    EXPECT_EQ(std::string(error.what()), "the lock folder " + file.string() +
                                             " cannot be used: it is a file, not a folder; TREDBOX_VIRTUAL_LOCKS must "
                                             "name a folder of yours that only you may write in, or be unset");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "trace.jsonl")) << "nothing set up";
}

}  // namespace
}  // namespace tredbox
