// Setting up the programs' platform from --simulate=FILE: the file is read once, whether it
// holds a recording or a scenario.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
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

}  // namespace
}  // namespace tredbox
