// Recording calls at the HID seam and playing them back: the replay answers every call as
// the recorded platform did, failures and time-outs included, and stops at the first
// call that differs.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <nlohmann/json.hpp>
#include <sstream>

#include "formats/hex_text.h"
#include "simulation/hid_platform_setup.h"
#include "simulation/session_recording.h"
#include "simulation/session_replay.h"
#include "simulation/virtual_hid_platform.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

using testing::TempDir;

// Byte 0 stays 0, the command goes to byte 1 and its value to byte 2: Request(160, 1) begins 0,
// 160, 1 and the rest is zero.
Report Request(std::uint8_t command, std::uint8_t value = 0) {
  Report report{};
  report[1] = command;
  report[2] = value;
  return report;
}

// A program's conversation: lists the interfaces, opens the foot switches and sends each
// request, writing down every answer it gets.
std::string Converse(HidPlatform& platform, const std::vector<Report>& requests) {
  // The answers go into one text so that two runs can be compared as strings. A handle is written
  // as open or not, without its value, and the result of Cancel is left out.
  std::ostringstream seen;
  platform.BeginEnumeration();
  std::vector<std::string> paths;
  std::uint32_t error = 0;
  // The call that returns false ends the loop, and the code it leaves in error is written down
  // afterwards.
  for (int index = 0; platform.EnumerateInterface(index, error); ++index) {
    const auto ids = platform.HardwareIds(index);
    const auto path = platform.DevicePath(index);
    seen << "interface " << index << ' ' << (ids ? ids->front() : "?") << '\n';
    // Ids and path may be missing, so both are tested before use. The mouse of RecordedPlatform
    // has PID_C52B: it is listed in the text but not opened.
    if (ids && ids->front().find("PID_0D3E&MI_02") != std::string::npos && path) paths.push_back(*path);
  }
  seen << "enumeration ends with " << error << '\n';
  platform.EndEnumeration();
  for (const std::string& path : paths) {
    const Handle write = platform.Open(path, Access::Write, error);
    const Handle read = platform.Open(path, Access::Read, error);
    seen << "open " << (write != kInvalidHandle) << (read != kInvalidHandle) << '\n';
    for (const Report& request : requests) {
      // Input left from an earlier request is dropped first, so that a late reply is not read as
      // the answer to this one.
      platform.DiscardPendingInput(read);
      seen << "write " << platform.StartWrite(write, request);
      seen << " wait " << WaitOutcomeName(platform.Wait(std::chrono::milliseconds(5)).outcome);
      Report reply{};
      seen << " read " << platform.StartRead(read, reply);
      const WaitOutcome outcome = platform.Wait(std::chrono::milliseconds(5)).outcome;
      // The read fills reply, which lives for one pass of the loop, so a read that has not
      // finished is ended before the pass is over.
      if (outcome != WaitOutcome::Done) (void)platform.Cancel(read);
      seen << " wait " << WaitOutcomeName(outcome) << " reply " << ToHex(reply) << '\n';
    }
    platform.Close(write);
    platform.Close(read);
  }
  return seen.str();
}

// A mouse and two foot switches. The order of adding matters: the replay test expects the working
// foot switch as device 1 and the silent one as device 2.
struct RecordedPlatform {
  VirtualHidPlatform platform;
  RecordedPlatform() {
    platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"}, "/dev/hidraw-private-mouse");
    platform.AddFootSwitch();
    VirtualFootSwitchConfig silent;
    silent.fault.kind = VirtualFault::Kind::NoReply;
    // One exchange is answered first, so that the recording holds both a good reply and time-outs
    // from the same device.
    silent.fault.after = 1;
    platform.AddFootSwitch(silent);
  }
};

// Sent to both foot switches, so a conversation holds 2 x 3 = 6 requests.
const std::vector<Report> kRequests = {Request(144), Request(145), Request(160, 1)};

// Returns what the program saw while recording; a replay of the file must give the same text. The
// recorder refers to the platform, so it is declared after it and destroyed first. Both are gone
// when the caller opens the file.
std::string Record(const std::filesystem::path& file) {
  RecordedPlatform recorded;
  SessionRecorder recorder(recorded.platform, file, {"tredbox-cli", "9.9.9", "virtual"});
  return Converse(recorder, kRequests);
}

// Entry i is line i + 1 of the file. A line that is not JSON makes parse throw, which fails the
// calling test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(SessionReplay, AnswersEveryCallAsTheRecordedPlatformDid) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  const std::string recorded = Record(file);
  // The second foot switch is silent after its first request: its reads time out.
  ASSERT_NE(recorded.find("wait timed-out"), std::string::npos) << recorded;

  SessionReplay replay(file);
  std::vector<std::pair<int, std::string>> requests;
  // Set before the conversation, since requests are reported while it runs.
  replay.onRequest = [&requests](int device, const Report& request) { requests.emplace_back(device, ToHex(request)); };
  EXPECT_EQ(Converse(replay, kRequests), recorded);
  EXPECT_FALSE(replay.Stopped()) << replay.StopMessage();
  // Entries 0 to 2 belong to device 1 and 3 to 5 to device 2, so entry 3 is command 144 again.
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0], std::make_pair(1, ToHex(Request(144))));
  EXPECT_EQ(requests[3], std::make_pair(2, ToHex(Request(144))));
}

TEST(SessionRecorder, WritesAHeaderAndOnlyTheFootSwitchesBytes) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  const std::vector<nlohmann::json> lines = Lines(file);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["format"], "tredbox-recording");
  EXPECT_EQ(lines[0]["version"], 1);
  EXPECT_EQ(lines[0]["program"], "tredbox-cli");
  EXPECT_EQ(lines[0]["program_version"], "9.9.9");
  EXPECT_TRUE(lines[0]["platform"].is_string());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i]["us"].is_number()) << lines[i];
  }
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The mouse's device path must stay out of the file while its hardware ID goes in. The ID is
  // searched from VID on, because JSON writes the backslash before it doubled.
  EXPECT_EQ(text.find("hidraw-private-mouse"), std::string::npos);
  EXPECT_NE(text.find("VID_046D&PID_C52B&MI_00"), std::string::npos);
  EXPECT_NE(text.find(ToHex(Request(160, 1))), std::string::npos);
}

TEST(SessionRecorder, KeepsNoBytesOfAnInterfaceThatIsNoFootSwitch) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  VirtualHidPlatform platform;
  platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"}, "mouse");
  {
    // The block destroys the recorder before the file is read back below.
    SessionRecorder recorder(platform, file, {"tredbox", "1", "virtual"});
    recorder.BeginEnumeration();
    std::uint32_t error = 0;
    ASSERT_TRUE(recorder.EnumerateInterface(0, error));
    recorder.HardwareIds(0);
    recorder.DevicePath(0);
    recorder.EndEnumeration();
    const Handle handle = recorder.Open("mouse", Access::Write, error);
    recorder.StartWrite(handle, Request(144, 0x55));
  }
  const auto lines = Lines(file);
  // The write itself is still recorded, with its result code; its bytes are what is missing.
  ASSERT_EQ(lines.back()["call"], "write");
  EXPECT_FALSE(lines.back().contains("request")) << lines.back();
  EXPECT_EQ(lines.back()["code"].is_number(), true);
}

TEST(SessionReplay, StopsAtARequestThatDiffersAndShowsBoth) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  SessionReplay replay(file);
  // The conversation goes on after the stop, yet the stop must be reported once.
  int stops = 0;
  replay.onStop = [&stops](const std::string&) { ++stops; };
  // Differs from kRequests in the value of the third request, so the first two exchanges with the
  // first foot switch still match the recording.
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
  // The search starts at the first failed write, because exchanges before it did end well. A
  // write's wait cannot match: it is followed by "read", that of a read by "reply".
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
  // No line is left to answer this call, so it stops the replay, unlike the Close above.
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
  // The recording starts with BeginEnumeration, so an Open as the first call differs. The caller
  // gets an invalid handle rather than an exception.
  EXPECT_EQ(replay.Open("virtual:/foot-switch/1", Access::Write, error), kInvalidHandle);
  ASSERT_TRUE(replay.Stopped());
  // The recorded call is shown without the us time that its line in the file holds.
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
  // The scenario has no format, the third file has another one, and a missing file gives false
  // rather than an exception.
  EXPECT_TRUE(IsRecordingFile(recording));
  EXPECT_FALSE(IsRecordingFile(scenario));
  EXPECT_FALSE(IsRecordingFile(other));
  EXPECT_FALSE(IsRecordingFile(dir.path() / "missing.jsonl"));
}

// A file given to --simulate=FILE is read once: a pipe (a shell's <(...)) gives its text to
// one reader only, whether it holds a recording or a scenario.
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
    // Opening a pipe for writing waits for a reader, so the text is given from a thread of its
    // own. text is captured through an initializer because a structured binding cannot be captured
    // directly before C++20.
    std::thread writer([&pipe, &text = text, &done] {
      // The temporary stream closes at the end of the statement, which gives the reader its end of
      // file.
      std::ofstream(pipe, std::ios::binary) << text;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (!done) {
        // Without O_NONBLOCK this open would itself wait when no reader is there. With it the call
        // fails at once in that case, and a waiting reader gets an end of file from the close.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    });
    DemoOptions options;
    options.simulate = true;
    options.scenarioFile = pipe.string();
    std::string error;
    std::unique_ptr<HidPlatformSetup> setup;
    // An exception must not leave the test here: destroying a thread that is still joinable ends
    // the program. Its text is kept and checked after the join.
    try {
      setup = std::make_unique<HidPlatformSetup>(options);
    } catch (const std::exception& thrown) {
      error = thrown.what();
    }
    // Ends the writer's wait early. The join comes before ASSERT_NE, which returns from the test
    // when it fails.
    done = true;
    writer.join();
    EXPECT_EQ(error, "") << name;
    ASSERT_NE(setup, nullptr) << name;
    EXPECT_EQ(setup->Replay() != nullptr, std::string(name) == "recording") << name;
  }
#endif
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
