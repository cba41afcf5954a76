// A recording is checked whole before its first call is answered: the header, and each
// line's call, the type and range of every key, the lengths and hex digits of its bytes.
// A fault is one ScenarioError naming FILE:LINE and what is wrong, never another
// exception, never a replay of made-up answers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "simulation/recorded_call.h"
#include "simulation/scenario.h"
#include "simulation/session_replay.h"
#include "support/recorded_session.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

using testing::Converse;
using testing::kRequests;
using testing::Record;
using testing::TempDir;

// Declares version 1, so a line using a version 2 call is refused beneath it. The case that needs
// an "end" line writes its own version 2 header.
const std::string kHeader = R"({"format":"tredbox-recording","version":1})";
// An ordinary call placed beneath the faulty headers, so that the header is what gets refused and
// not a lack of calls.
const std::string kWriteLine =
    R"({"call":"write","handle":100,"request":"0090000000000000000000000000000000","code":0,"us":1})";

// A valid recording's lines, header first, as the recorder wrote them.
std::vector<std::string> RecordedLines() {
  // The folder lives only until this function returns, so all lines are read into memory first.
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Puts back the line ends that std::getline removed, one after each line, the last included.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What reading `text` as the recording "r.jsonl" says: empty when it is taken.
std::string Refusal(const std::string& text) {
  // Only ScenarioError is caught. Any other exception leaves this function and fails the test,
  // which is how the promise of a single kind of error is checked.
  try {
    ParseRecording(text, "r.jsonl");
    return "";
  } catch (const ScenarioError& error) {
    return error.what();
  }
}

TEST(RecordingChecks, RefusesEachFaultNamingTheFileTheLineAndTheFault) {
  struct Case {
    const char* what;
    std::string text;
    std::string refusal;  // the start of the message
  };
  // 34 digits are the 17 bytes of a report. Adding "00" makes 18 bytes, and replacing the first
  // two digits by "0g" keeps the length, so that only the digit is wrong.
  const std::string hex34(34, '0');
  const Case cases[] = {
      {"version true", R"({"format":"tredbox-recording","version":true})" "\n" + kWriteLine,
       "r.jsonl:1: version: must be a whole number"},
      {"version 1.9", R"({"format":"tredbox-recording","version":1.9})" "\n" + kWriteLine,
       "r.jsonl:1: version: must be a whole number"},
      {"version as text", R"({"format":"tredbox-recording","version":"1"})" "\n" + kWriteLine,
       "r.jsonl:1: version: must be a whole number"},
      {"version 2^32 + 1", R"({"format":"tredbox-recording","version":4294967297})" "\n" + kWriteLine,
       "r.jsonl:1: is a recording of format version 4294967297; this Tredbox plays versions 1 to 2"},
      {"version -(2^32 - 1)", R"({"format":"tredbox-recording","version":-4294967295})" "\n" + kWriteLine,
       "r.jsonl:1: is a recording of format version -4294967295"},
      {"version 3", R"({"format":"tredbox-recording","version":3})" "\n" + kWriteLine,
       "r.jsonl:1: is a recording of format version 3"},
      {"no version", R"({"format":"tredbox-recording"})" "\n" + kWriteLine, "r.jsonl:1: needs \"version\""},
      {"a header with no calls", kHeader + "\n", "r.jsonl: holds no calls"},
      {"a header and blank lines", kHeader + "\n\n\r\n", "r.jsonl: holds no calls"},
      {"an unknown call", kHeader + "\n" + R"({"call":"format_disk"})", "r.jsonl:2: the call \"format_disk\" is not"},
      {"a version 2 call in version 1", kHeader + "\n" + R"({"call":"end"})", "r.jsonl:2: the call \"end\" is not"},
      {"a call that is no text", kHeader + "\n" + R"({"call":7})", "r.jsonl:2: call: must be a text"},
      {"no call", kHeader + "\n" + R"({"index":0})", "r.jsonl:2: names no call"},
      {"not JSON", kHeader + "\n{\"call\":", "r.jsonl:2: not valid JSON"},
      {"a list", kHeader + "\n[]", "r.jsonl:2: must be a JSON object"},
      {"an unknown key", kHeader + "\n" + R"({"call":"close","handle":1,"colour":"red"})",
       "r.jsonl:2: unknown key \"colour\""},
      {"an index as text", kHeader + "\n" + R"({"call":"enumerate","index":"0","found":true,"code":0})",
       "r.jsonl:2: index: must be a whole number"},
      {"ids as text", kHeader + "\n" + R"({"call":"hardware_ids","index":0,"ids":"HID","foot_switch":true})",
       "r.jsonl:2: ids: must be a list of texts, or null"},
      {"a missing key", kHeader + "\n" + R"({"call":"write","handle":100,"code":0})" "\n" +
                            R"({"call":"read","handle":101})",
       "r.jsonl:3: needs \"code\""},
      {"a reply cut to 2 bytes", kHeader + "\n" + R"({"call":"read","handle":101,"code":0,"reply":"0090"})",
       "r.jsonl:2: reply: must be exactly 34 hex digits"},
      {"a request of 18 bytes", kHeader + "\n" + R"({"call":"write","handle":100,"request":")" + hex34 +
                                     R"(00","code":0})",
       "r.jsonl:2: request: must be exactly 34 hex digits"},
      {"a reply with a non-hex digit", kHeader + "\n" + R"({"call":"wait","limit_ms":20,"outcome":"done","reply":"0g)" +
                                           hex34.substr(2) + "\"}",
       "r.jsonl:2: reply: must be exactly 34 hex digits"},
      {"a reply to a wait that timed out",
       kHeader + "\n" + R"({"call":"wait","limit_ms":20,"outcome":"timed-out","reply":")" + hex34 + "\"}",
       "r.jsonl:2: reply: belongs only to a wait that is done"},
      {"an unknown wait outcome", kHeader + "\n" + R"({"call":"wait","limit_ms":20,"outcome":"maybe"})",
       "r.jsonl:2: outcome: must be"},
      {"a code above 32 bits", kHeader + "\n" + R"({"call":"write","handle":100,"code":4294967296})",
       "r.jsonl:2: code: must be from 0 to 4294967295"},
      {"an access that is neither", kHeader + "\n" +
                                        R"({"call":"open","interface":0,"access":"both","handle":1,"code":0,"device":1})",
       "r.jsonl:2: access: must be \"write\" or \"read\""},
      {"a line after the end",
       R"({"format":"tredbox-recording","version":2})" "\n" R"({"call":"end"})" "\n" + kWriteLine,
       "r.jsonl:3: follows the recording's \"end\" line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // rfind with position 0 can match only at the beginning, so a result of 0 means "starts with".
    // A text that was accepted gives an empty refusal and fails here too.
    EXPECT_EQ(Refusal(c.text).rfind(c.refusal, 0), 0u) << Refusal(c.text);
  }
  // Compared whole, unlike the rows above. An empty text has no line to name.
  EXPECT_EQ(Refusal(""), "r.jsonl: is empty");
}

// Parses a real recording and writes each call out again. Equal text for each line shows that no
// key or value was lost or altered on the way.
TEST(RecordingChecks, ReadsWhatTheRecorderWroteAsTheSameCalls) {
  const std::vector<std::string> lines = RecordedLines();
  const Recording recording = ParseRecording(Joined(lines), "r.jsonl");
  // The header is a line but not a call, hence the one extra. The test stops here on a mismatch,
  // because the loop below indexes lines by call number.
  ASSERT_EQ(recording.calls.size() + 1, lines.size());
  EXPECT_EQ(recording.version, kRecordingVersion);
  // The closing "end" line is kept as a call of its own, so code that walks the calls meets it
  // last.
  EXPECT_EQ(recording.calls.back().kind, CallKind::End);
  for (std::size_t i = 0; i < recording.calls.size(); ++i) {
    EXPECT_EQ(CallLine(recording.calls[i]), lines[i + 1]);
    EXPECT_EQ(recording.lineOf[i], static_cast<int>(i + 2));
  }
}

}  // namespace
}  // namespace tredbox
