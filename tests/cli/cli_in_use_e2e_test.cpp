// Two runs of tredbox-cli on the same virtual foot switch, as two programs on a real one:
// while one holds it (a watch), the other is told which program holds it, sends it
// nothing and ends with exit code 4; once the first has ended, the foot switch is free.

#include <chrono>
#include <thread>

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

// A watch on the scenario's foot switch, running until it is stopped.
class HeldByWatch : public CliTest {
 protected:
  void SetUp() override {
    UseScenario(R"({"devices": [{"pedals": 2}]})");
    watch_ = std::make_unique<CliProcess>(Dir(), std::vector<std::string>{"--simulate=scenario.json", "watch"});
    // It holds the foot switch from its search on; its first line comes after that.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (watch_->OutputSoFar().find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_NE(watch_->OutputSoFar().find('\n'), std::string::npos);
  }
  void TearDown() override {
    if (watch_) StopWatch();
  }
  CliRun StopWatch() {
    watch_->Stop();
    const CliRun run = watch_->Finish();
    watch_.reset();
    return run;
  }
  std::string Holder() const { return "tredbox-cli (pid " + std::to_string(watch_->Pid()) + ")"; }

  std::unique_ptr<CliProcess> watch_;
};

TEST_F(HeldByWatch, EveryCommandOnTheFootSwitchEndsWithTheInUseCodeAndSendsNothing) {
  const std::vector<std::vector<std::string>> commands = {
      {"show"}, {"set", "0", "key", "a"}, {"pedals", "2"}, {"reset", "--yes"}, {"watch"}};
  for (const auto& command : commands) {
    const CliRun run = Simulate(command);
    EXPECT_EQ(run.exitCode, 4) << command[0] << ": " << run.err;
    EXPECT_EQ(run.err, "tredbox-cli: foot switch No.1 is in use by " + Holder() +
                           "; nothing was sent to it. Close that program, then try again\n")
        << command[0];
    EXPECT_EQ(run.out, "") << command[0];
    EXPECT_TRUE(TraceOfLastRun().requests.empty()) << command[0];
  }
}

TEST_F(HeldByWatch, ListShowsWhoHoldsIt) {
  const CliRun text = Simulate({"list"});
  EXPECT_EQ(text.exitCode, 4) << text.err;
  EXPECT_EQ(text.out, "No.1  pedals ?  firmware ?  HID\\VID_1F2C&PID_0D3E&MI_02  [in use by " + Holder() +
                          "; nothing was sent to it. Close that program, then try again]\n");
  const CliRun json = Simulate({"list", "--json"});
  EXPECT_EQ(json.exitCode, 4);
  const auto listed = nlohmann::json::parse(json.out);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["in_use"]["pid"], watch_->Pid());
  EXPECT_EQ(listed[0]["in_use"]["program"], "tredbox-cli");
  EXPECT_TRUE(listed[0]["pedals"].is_null());
  EXPECT_TRUE(TraceOfLastRun().requests.empty());
}

TEST_F(HeldByWatch, TheFootSwitchIsFreeOnceTheHolderHasEnded) {
  const CliRun watched = StopWatch();
  EXPECT_EQ(watched.err, "");
  const CliRun show = Simulate({"show"});
  EXPECT_EQ(show.exitCode, 0) << show.err;
  EXPECT_FALSE(TraceOfLastRun().requests.empty());
}

}  // namespace
}  // namespace tredbox::testing
