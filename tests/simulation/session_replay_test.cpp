// Playing a recorded session back: the replay answers every call as the recorded platform
// did, failures and time-outs included, and stops at the first call that differs.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "formats/hex_text.h"
#include "simulation/session_replay.h"
#include "simulation/virtual_hid_platform.h"
#include "support/recorded_session.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

using testing::Converse;
using testing::kRequests;
using testing::Lines;
using testing::Record;
using testing::Request;
using testing::TempDir;

TEST(SessionReplay, AnswersEveryCallAsTheRecordedPlatformDid) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  const std::string recorded = Record(file);
  // The second foot switch is silent after its first request: its reads time out.
  ASSERT_NE(recorded.find("wait timed-out"), std::string::npos) << recorded;

  SessionReplay replay(file);
  std::vector<std::pair<int, std::string>> requests;
  replay.onRequest = [&requests](int device, const Report& request) { requests.emplace_back(device, ToHex(request)); };
  EXPECT_EQ(Converse(replay, kRequests), recorded);
  EXPECT_FALSE(replay.Stopped()) << replay.StopMessage();
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0], std::make_pair(1, ToHex(Request(144))));
  EXPECT_EQ(requests[3], std::make_pair(2, ToHex(Request(144))));
}

TEST(SessionReplay, StopsAtARequestThatDiffersAndShowsBoth) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  SessionReplay replay(file);
  int stops = 0;
  replay.onStop = [&stops](const std::string&) { ++stops; };
  const std::vector<Report> changed = {Request(144), Request(145), Request(160, 2)};
  const std::string seen = Converse(replay, changed);
  ASSERT_TRUE(replay.Stopped());
  EXPECT_EQ(stops, 1);
  const std::string& message = replay.StopMessage();
  EXPECT_NE(message.find("recorded: " + ToHex(Request(160, 1))), std::string::npos) << message;
  EXPECT_NE(message.find("actual:   " + ToHex(Request(160, 2))), std::string::npos) << message;
  // The position: the call's number and its line in the file (the header is line 1).
  const std::vector<nlohmann::json> lines = Lines(file);
  std::size_t line = 0;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].value("request", "") == ToHex(Request(160, 1))) {
      line = i + 1;
      break;
    }
  EXPECT_NE(message.find("call " + std::to_string(line - 1) + " (line " + std::to_string(line) + ")"),
            std::string::npos)
      << message;
  // From then on every exchange fails, as if the foot switches were gone.
  EXPECT_NE(seen.find("write 1167"), std::string::npos) << seen;
  EXPECT_EQ(seen.find("wait done reply", seen.find("write 1167")), std::string::npos) << seen;
}

TEST(SessionReplay, StopsWhenTheProgramGoesOnAfterTheRecordingEnds) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  SessionReplay replay(file);
  Converse(replay, kRequests);
  replay.Close(4242);  // tidying up after the end is no call the recording must have
  EXPECT_FALSE(replay.Stopped());
  replay.BeginEnumeration();
  ASSERT_TRUE(replay.Stopped());
  EXPECT_NE(replay.StopMessage().find("the recording ended"), std::string::npos) << replay.StopMessage();
}

TEST(SessionReplay, StopsAtAnotherCall) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  SessionReplay replay(file);
  std::uint32_t error = 0;
  EXPECT_EQ(replay.Open("virtual:/foot-switch/1", Access::Write, error), kInvalidHandle);
  ASSERT_TRUE(replay.Stopped());
  EXPECT_NE(replay.StopMessage().find("recorded: {\"call\":\"begin_enumeration\"}"), std::string::npos)
      << replay.StopMessage();
}

TEST(SessionReplay, IsToldFromAScenarioByItsFirstLine) {
  const TempDir dir;
  const auto recording = dir.path() / "session.jsonl";
  Record(recording);
  const auto scenario = dir.path() / "scenario.json";
  std::ofstream(scenario) << R"({"devices": [{}]})";
  const auto other = dir.path() / "other.jsonl";
  std::ofstream(other) << "{\"format\": \"something-else\", \"version\": 1}\n";
  EXPECT_TRUE(IsRecordingFile(recording));
  EXPECT_FALSE(IsRecordingFile(scenario));
  EXPECT_FALSE(IsRecordingFile(other));
  EXPECT_FALSE(IsRecordingFile(dir.path() / "missing.jsonl"));
}

TEST(SessionReplay, RefusesAnotherFormatVersionAndALineThatIsNoCall) {
  const TempDir dir;
  const auto newer = dir.path() / "newer.jsonl";
  std::ofstream(newer) << "{\"format\": \"tredbox-recording\", \"version\": 2}\n";
  EXPECT_THROW(SessionReplay{newer}, std::runtime_error);
  const auto broken = dir.path() / "broken.jsonl";
  std::ofstream(broken) << "{\"format\": \"tredbox-recording\", \"version\": 1}\n{\"index\": 0}\n";
  try {
    SessionReplay replay(broken);
    FAIL() << "a line without a call was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace tredbox
