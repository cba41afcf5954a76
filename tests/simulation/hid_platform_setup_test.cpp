// Setting up the programs' platform from --simulate=FILE: the file is read once, whether it
// holds a recording or a scenario.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "simulation/hid_platform_setup.h"
#include "support/recorded_session.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

using testing::Record;
using testing::TempDir;

// A pipe (a shell's <(...)) gives its text to one reader only.
TEST(SimulationFile, IsReadOnceSoThatAPipeServes) {
#ifdef _WIN32
  GTEST_SKIP() << "no named pipes in the file system";
#else
  const TempDir dir;
  const auto recording = dir.path() / "session.jsonl";
  Record(recording);
  const std::string recorded = testing::ReadFile(recording);
  const std::vector<std::pair<const char*, std::string>> rows = {
      {"recording", recorded}, {"scenario", R"({"devices": [{"pedals": 2}]})"}};
  for (const auto& [name, text] : rows) {
    const auto pipe = dir.path() / (std::string(name) + ".pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << name;
    // The writer gives the text once. A second reader would wait for a writer that never
    // comes: after a while the writer lets it in with nothing, so the fault shows as a
    // failed set-up instead of a hang.
    std::atomic<bool> done{false};
    std::thread writer([&pipe, &text = text, &done] {
      std::ofstream(pipe, std::ios::binary) << text;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (!done) {
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    });
    DemoOptions options;
    options.simulate = true;
    options.scenarioFile = pipe.string();
    std::string error;
    std::unique_ptr<HidPlatformSetup> setup;
    try {
      setup = std::make_unique<HidPlatformSetup>(options);
    } catch (const std::exception& thrown) {
      error = thrown.what();
    }
    done = true;
    writer.join();
    EXPECT_EQ(error, "") << name;
    ASSERT_NE(setup, nullptr) << name;
    EXPECT_EQ(setup->Replay() != nullptr, std::string(name) == "recording") << name;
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
