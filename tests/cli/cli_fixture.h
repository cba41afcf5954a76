#pragma once
// A temporary working directory with a scenario file, and runs of tredbox-cli on its
// virtual foot switches with a request trace.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"

namespace tredbox::testing {

// The parameter block every pedal of the test scenarios starts with, so a test sees which
// bytes a command leaves as the foot switch held them.
inline const std::string kHeldCommon = "a0a1a2a3a4a5a6a7a8a9aaabac";

class CliTest : public ::testing::Test {
 protected:
  void UseScenario(const std::string& json) { WriteText(dir_.path() / "scenario.json", json); }

  // tredbox-cli on the scenario's virtual foot switches, tracing every request.
  // `input`: a file of the directory for standard input (none: nothing to read).
  CliRun Simulate(const std::vector<std::string>& arguments, const std::string& input = {}) {
    std::vector<std::string> all{"--simulate=scenario.json", "--trace=trace.jsonl", "--wait-ms=50"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::filesystem::remove(dir_.path() / "trace.jsonl");
    return RunCli(dir_.path(), all, input.empty() ? std::filesystem::path() : dir_.path() / input);
  }
  CliRun Run(const std::vector<std::string>& arguments) { return RunCli(dir_.path(), arguments); }

  Trace TraceOfLastRun() const { return ReadTrace(dir_.path() / "trace.jsonl"); }
  // The requests that write to the foot switch: 146, 148, 151, 153.
  std::vector<std::string> WritesOfLastRun() const { return TraceOfLastRun().WithCommand({"92", "94", "97", "99"}); }
  const std::filesystem::path& Dir() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// One foot switch with `pedals` pedals, each holding output mode 6 and kHeldCommon.
inline std::string HeldRecordsScenario(int pedals = 3, const std::string& extra = "") {
  const std::string record = R"({"mode": 6, "common": ")" + kHeldCommon + R"("})";
  return R"({"devices": [{"pedals": )" + std::to_string(pedals) + R"(, "records": [)" + record + ", " + record + ", " +
         record + "]" + extra + "}]}";
}

}  // namespace tredbox::testing
