// Foot switches that fail part-way through a command, and watch.

#ifndef _WIN32
#include <signal.h>
#endif

#include <set>
#include <sstream>

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

// An error in the middle leaves the pedal with part of its new setting, so the tool must say so
// and must not print a success line.
TEST_F(CliTest, SetStopsAtTheFirstFailedChunk) {
  // 144, 145, 144 and 149 go well, then 148, 146 and one 151; the second 151 gets no reply.
  UseScenario(R"({"devices": [{"pedals": 1, "records": [{"mode": 1, "common": "01000000000000000000000000"}],
                   "fault": {"kind": "no-reply", "after": 7}}]})");
  const CliRun run = Simulate({"set", "0", "keys", "a, b"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "tredbox-cli: foot switch No.1: write additional data (151) got no reply within 50 ms\n"
            "tredbox-cli set: pedal 0 was not programmed completely; run tredbox-cli show to see what it holds\n");
  const std::vector<std::string> writes = WritesOfLastRun();
  // The request that got no reply counts as a write too, so there are four: 148, 146 and two 151.
  // In the last one 00 is the pedal and 01 the second chunk, counted from 0.
  ASSERT_EQ(writes.size(), 4u);
  EXPECT_EQ(writes[3].substr(0, 8), "00970001");
  EXPECT_EQ(run.out, "");
}

// The record has to be mode 9, the mode whose additional data is read with 152. The requests 144,
// 145, 144 and 149 go well, so the first 152 is the one that fails.
TEST_F(CliTest, ShowPrintsNothingWhenAChunkCannotBeRead) {
  UseScenario(R"({"devices": [{"pedals": 1, "records": [{"mode": 9, "common": "0a0a0001000000040000000000"}],
                   "fault": {"kind": "write-error", "after": 4}}]})");
  const CliRun run = Simulate({"show", "--json"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("tredbox-cli: foot switch No.1: read additional data (152) could not be sent (error 31)\n"),
            std::string::npos)
      << run.err;
}

// The first 149 succeeds and only the second fails, as count is 1. Pedal 0 was therefore read and
// pedal 2 could be, yet nothing is printed: the output is complete or empty.
TEST_F(CliTest, ShowPrintsNothingWhenARecordReadFails) {
  // The main window would describe whatever a failed 149 left; the tool reports it instead.
  UseScenario(R"({"devices": [{"pedals": 3, "fault": {"kind": "read-error", "after": 4, "count": 1}}]})");
  const CliRun run = Simulate({"show"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
}

TEST_F(CliTest, ShowStopsAtTheFirstFailedReadWithOneLine) {
  // Identification and version check go well; from then on no request can be sent. The
  // tool does not ask pedal after pedal: one failed read, its line, then the summary.
  UseScenario(R"({"devices": [{"pedals": 3, "fault": {"kind": "write-error", "after": 3}}]})");
  const CliRun run = Simulate({"show"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  // The exact comparison matters here: a tool that went on to pedals 1 and 2 would add a line for
  // each failed 149.
  EXPECT_EQ(run.err,
            "tredbox-cli: foot switch No.1: read pedal setting (149) could not be sent (error 31)\n"
            "tredbox-cli: the pedals of foot switch No.1 could not be read; nothing was changed (check the cable and "
            "try again)\n");
}

// Unlike set and restore, reset goes on after a failure, so pedals 1 and 2 each get a message of
// their own.
TEST_F(CliTest, ResetTriesEveryPedalAndReportsTheFailedOnes) {
  // Identification, version check and three 149; the first 148 goes well, then it is unplugged.
  UseScenario(HeldRecordsScenario(3, R"(, "fault": {"kind": "unplug", "after": 7})"));
  const CliRun run = Simulate({"reset", "--yes"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out.rfind("No.1 pedal 0  中央ペダル: reset to its factory setting\n", 0), 0u) << run.out;
  EXPECT_EQ(run.out.find("pedal 1"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("pedal 1 was not reset"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("pedal 2 was not reset"), std::string::npos) << run.err;
  // Nothing reaches a foot switch that is unplugged, so the attempts on pedals 1 and 2 leave no
  // write in the trace. A request that merely gets no reply does appear there, as in
  // SetStopsAtTheFirstFailedChunk.
  EXPECT_EQ(WritesOfLastRun().size(), 1u);
}

// When the fault sets in after five requests, pedal 0 is finished and pedal 1 is not. The report
// on pedal 0 stays on the output because that pedal really was programmed.
TEST_F(CliTest, RestoreStopsAtTheFirstFailedWrite) {
  UseScenario(HeldRecordsScenario(3, R"(, "fault": {"kind": "write-error", "after": 5})"));
  WriteText(Dir() / "b.json", R"({"format": "tredbox-pedals", "version": 1, "pedal_records": [
      {"index": 0, "mode": 1, "common": "01000000000000000000000000"},
      {"index": 1, "mode": 1, "common": "02000000000000000000000000"}]})");
  const CliRun run = Simulate({"restore", "b.json"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "No.1 pedal 0  中央ペダル: restored from b.json\n  [設定されている機能] クリック\n  [ボタン] 左\n");
  EXPECT_NE(run.err.find("stopped at pedal 1"), std::string::npos) << run.err;
}

// The three requests that go well are 144, 145 and the version check, so the 153 that sets the
// count is the first to fail.
TEST_F(CliTest, PedalsReportsAFailedWrite) {
  UseScenario(R"({"devices": [{"fault": {"kind": "no-reply", "after": 3}}]})");
  const CliRun run = Simulate({"pedals", "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "tredbox-cli: foot switch No.1: set pedal count (153) got no reply within 50 ms\n"
            "tredbox-cli pedals: the pedal count of foot switch No.1 was not set (check the cable and try again)\n");
  EXPECT_EQ(run.out, "");
}

// Only the third exchange is replaced, which is the version check. The search has already read the
// default 1.0.0, so the refusal shows that the command goes by the second answer; the 07 in the
// reply is the major version.
TEST_F(CliTest, AGarbledVersionReplyRejectsTheFootSwitch) {
  UseScenario(R"({"devices": [{"fault": {"kind": "garbage", "after": 2, "count": 1,
                                         "bytes": "0090030700000000000000000000000000"}}]})");
  const CliRun run = Simulate({"show"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("foot switch No.1 reports firmware 7.0.0"), std::string::npos) << run.err;
}

// The lost reply is the very first one of No.2. It is lost again in each run below although count
// is 1, because every run starts with the fault unused. List ends with 1 but still prints both
// foot switches, so No.2 keeps its number.
TEST_F(CliTest, ListMarksAFootSwitchThatDidNotAnswer) {
  UseScenario(R"({"devices": [{"pedals": 2}, {"pedals": 3, "fault": {"kind": "no-reply", "after": 0, "count": 1}}]})");
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("No.1  pedals 2  firmware 1.0.0"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("No.2  pedals ?  firmware ?"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("did not answer"), std::string::npos) << run.out;
  const CliRun asJson = Simulate({"list", "--json"});
  // An unknown count is null in JSON, where the text shows a question mark; a 0 would look like a
  // real answer.
  EXPECT_TRUE(nlohmann::json::parse(asJson.out)[1]["pedals"].is_null());
  // The one that answered can still be used.
  EXPECT_EQ(Simulate({"show", "--device", "1"}).exitCode, 0);
  EXPECT_EQ(Simulate({"show", "--device", "2"}).exitCode, 1);
}

// The fault is what ends this run, since watch otherwise goes on until it is interrupted.
TEST_F(CliTest, WatchPrintsChangesAndEndsWhenTheFootSwitchStopsAnswering) {
  // Pedals 0, 1, 2 and none pressed in turn, 20 ms each; no reply after 40 exchanges.
  UseScenario(R"({"devices": [{"press_cycle_ms": 20, "fault": {"kind": "no-reply", "after": 40}}]})");
  const CliRun run = Simulate({"watch"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("stopped answering"), std::string::npos) << run.err;
  std::set<std::string> lines;
  std::istringstream out(run.out);
  std::string previous;
  for (std::string line; std::getline(out, line);) {
    EXPECT_EQ(line.rfind("pressed: ", 0), 0u) << line;
    // The first line is compared with an empty string, so it passes; after that, two equal lines
    // in a row mean watch printed without a change.
    EXPECT_NE(line, previous) << "printed without a change";
    previous = line;
    lines.insert(line);
  }
  // Which states are seen depends on when watch happens to ask, so the test demands two different
  // lines and not all four.
  EXPECT_GE(lines.size(), 2u) << run.out;
  for (const std::string& line : lines) {
    EXPECT_TRUE(line == "pressed: none" || line == "pressed: 0 中央ペダル" || line == "pressed: 1 左ペダル" ||
                line == "pressed: 2 右ペダル")
        << line;
  }
}

// No press_cycle_ms is set, so no pedal is ever pressed and the output is the single line for the
// starting state.
TEST_F(CliTest, WatchEndsCleanlyWhenInterrupted) {
#ifdef _WIN32
  GTEST_SKIP() << "Ctrl+C reaches a Windows program through its console, which a test cannot give it here";
#else
  UseScenario(R"({"devices": [{"pedals": 2}]})");
  // The test has to act while the program runs, so it starts the process itself, with the trace
  // file named for TraceOfLastRun.
  CliProcess watch(Dir(), {"--simulate=scenario.json", "--trace=trace.jsonl", "watch"});
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waiting for the first line makes sure watch is running before the signal is sent. A SIGINT
  // that came earlier could end the process by its default action, without exit code 0. The
  // deadline keeps the loop from running forever if no line appears.
  while (watch.OutputSoFar().find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  watch.Signal(SIGINT);
  const CliRun run = watch.Finish();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "pressed: none\n");
  // The trace still gets the final state.
  EXPECT_EQ(TraceOfLastRun().finals.size(), 1u);
#endif
}

}  // namespace
}  // namespace tredbox::testing
