// Playing a recorded session back: the replay answers every call as the recorded platform
// did, failures and time-outs included, and stops at the first call that differs.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "formats/hex_text.h"
#include "device/forwarding_hid_platform.h"
#include "simulation/session_recording.h"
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
  EXPECT_NE(replay.StopMessage().find("the recorded program stopped there"), std::string::npos) << replay.StopMessage();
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
  std::ofstream(newer) << "{\"format\": \"tredbox-recording\", \"version\": 3}\n{\"call\": \"end\"}\n";
  EXPECT_THROW(SessionReplay{newer}, std::runtime_error);
  const auto broken = dir.path() / "broken.jsonl";
  std::ofstream(broken) << "{\"format\": \"tredbox-recording\", \"version\": 1}\n{\"index\": 0}\n";
  try {
    SessionReplay replay(broken);
    FAIL() << "a line without a call was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("broken.jsonl:2: names no call"), std::string::npos) << error.what();
  }
}

// A platform on which another program holds every foot switch.
class HeldPlatform : public ForwardingHidPlatform {
 public:
  explicit HeldPlatform(HidPlatform& inner) : ForwardingHidPlatform(inner) {}
  Handle Open(const std::string&, Access, std::uint32_t& lastError) override {
    lastError = status::InUse;
    return kInvalidHandle;
  }
  DeviceHolder HolderOf(const std::string&) override { return {4242, "tredbox"}; }
};

TEST(SessionReplay, NamesTheHolderOfAFootSwitchInUseAsTheRecordingDid) {
  const TempDir dir;
  const auto file = dir.path() / "held.jsonl";
  testing::RecordedPlatform recorded;
  HeldPlatform held(recorded.platform);
  auto meet = [](HidPlatform& platform) {
    platform.BeginEnumeration();
    std::uint32_t error = 0;
    std::string path;
    for (int index = 0; platform.EnumerateInterface(index, error); ++index) {
      const auto ids = platform.HardwareIds(index);
      const auto found = platform.DevicePath(index);
      if (ids && ids->front().find("PID_0D3E") != std::string::npos && path.empty()) path = *found;
    }
    platform.EndEnumeration();
    EXPECT_EQ(platform.Open(path, Access::Write, error), kInvalidHandle);
    EXPECT_EQ(error, status::InUse);
    return platform.HolderOf(path);
  };
  {
    SessionRecorder recorder(held, file, {"tredbox-cli", "9.9.9", "virtual"});
    EXPECT_EQ(meet(recorder), (DeviceHolder{4242, "tredbox"}));
  }
  SessionReplay replay(file);
  EXPECT_EQ(meet(replay), (DeviceHolder{4242, "tredbox"}));
  EXPECT_FALSE(replay.Stopped()) << replay.StopMessage();
}

// The recorded program stopped once it had closed its handles (a watch ended by Ctrl+C):
// the replay says so once the last call but the closes is answered, and replays cleanly
// to that point; a program that goes on is stopped, with what it did.
TEST(SessionReplay, EndsWhereTheRecordedProgramStopped) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  SessionReplay replay(file);
  int ends = 0;
  replay.onEnd = [&ends] { ++ends; };
  Converse(replay, kRequests);
  EXPECT_FALSE(replay.Stopped()) << replay.StopMessage();
  EXPECT_TRUE(replay.AtRecordedEnd());
  EXPECT_EQ(ends, 1);
  replay.DiscardPendingInput(101);
  EXPECT_EQ(replay.StartWrite(100, Request(150)), status::DeviceNotConnected);
  ASSERT_TRUE(replay.Stopped());
  const std::string& message = replay.StopMessage();
  EXPECT_NE(message.find("the recorded program stopped there, but this one made another call"), std::string::npos)
      << message;
  EXPECT_NE(message.find("recorded: {\"call\":\"end\"}"), std::string::npos) << message;
  EXPECT_NE(message.find("actual:   discard input of handle 101, then write " + ToHex(Request(150))),
            std::string::npos)
      << message;
}

// An exchange the recording does not have starts with a discard, which has no bytes: the
// replay stops at the write after it and shows the request.
TEST(SessionReplay, AnExtraExchangeIsShownWithItsRequest) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  SessionReplay replay(file);
  std::vector<Report> more = kRequests;
  more.push_back(Request(150, 7));
  Converse(replay, more);
  ASSERT_TRUE(replay.Stopped());
  const std::string& message = replay.StopMessage();
  EXPECT_NE(message.find("recorded: {\"call\":\"close\""), std::string::npos) << message;
  EXPECT_NE(message.find("then write " + ToHex(Request(150, 7))), std::string::npos) << message;
}

}  // namespace
}  // namespace tredbox
