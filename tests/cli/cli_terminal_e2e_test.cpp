// tredbox-cli as a terminal tool: replies that do not answer are never used, one English
// voice on standard error, JSON results, and the usual conventions (--version, "-",
// --dry-run, usage errors with one hint).

#ifndef _WIN32
#include <poll.h>
#include <pty.h>
#endif

#include <algorithm>
#include <sstream>

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

using nlohmann::json;

// Splits at line feeds. A closing line feed adds no empty last entry, so "a\nb\n" gives two lines,
// and empty text gives none. A carriage return before the line feed stays in the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every line of standard error is the tool's own, in English.
void ExpectOneVoice(const CliRun& run) {
  // Empty standard error passes without a check, so a test that needs a message must also expect
  // run.err not to be empty.
  for (const std::string& line : Lines(run.err)) {
    // rfind with position 0 can match only at the start of the line, so this tests for a prefix.
    EXPECT_EQ(line.rfind("tredbox-cli", 0), 0u) << line;
    // The cast matters where char is signed: the bytes of Japanese UTF-8 text would be negative
    // there and would pass as smaller than 0x80.
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << line;
  }
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// A foot switch that answers every request after the first `after` with 0xff bytes.
std::string GarbageScenario(int after) {
  // The fragment opens with a comma because it continues a list of JSON members that the scenario
  // text has already begun.
  return HeldRecordsScenario(3, R"(, "fault": {"kind": "garbage", "after": )" + std::to_string(after) +
                                    R"(, "bytes": "00ffffffffffffffffffffffffffffffff"})");
}

// One command run against a foot switch whose replies turn to garbage, with the request that has
// to be named as the one left unanswered.
struct GarbageCase {
  const char* name;
  int after;  // exchanges that go well first: 0 garbles the search, 3 what follows it
  std::vector<std::string> arguments;
  const char* command;  // the command named on standard error
};

class GarbageReplies : public CliTest, public ::testing::WithParamInterface<GarbageCase> {};

// Runs one row's command and checks that a garbled reply ends it with exit 1, naming the request,
// before a file is saved or a write goes out. Exit 1 is a failure at the device; refused arguments
// or files give 2.
TEST_P(GarbageReplies, FailTheCommandAndNothingIsSavedOrSent) {
  const GarbageCase& row = GetParam();
  UseScenario(GarbageScenario(row.after));
  // A valid document with one record, so that the Restore row fails because of the reply and not
  // because of its file. The other rows do not name it.
  WriteText(Dir() / "good.json", R"({"format": "tredbox-pedals", "version": 1, "pedal_records": [
      {"index": 0, "mode": 1, "common": "01000000000000000000000000"}]})");

  const CliRun run = Simulate(row.arguments);

  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find(std::string(row.command) + " got a reply that does not answer it"), std::string::npos)
      << run.err;
  ExpectOneVoice(run);
  // This is the file the Backup row names. A backup that fails while reading must not leave it
  // behind, not even in part.
  EXPECT_FALSE(std::filesystem::exists(Dir() / "saved.json"));
  EXPECT_TRUE(WritesOfLastRun().empty());
  // Nothing the garbled replies carried reaches standard output as data.
  EXPECT_EQ(run.out.find("255"), std::string::npos) << run.out;
  // The garbage consists of 0xff bytes, which would show as 255 when printed as numbers and as
  // ffff when printed as hex.
  EXPECT_EQ(run.out.find("ffff"), std::string::npos) << run.out;
}

// The value of after picks the request that is garbled. With 0 it is the first exchange, a 144.
// With 2 it is the third, the 144 of the version check. With 3 both steps have passed and the
// command's own first read is hit: 149 where pedal settings are needed, 150 for watch. The lambda
// turns the row's name into the test's name, so names must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, GarbageReplies,
    ::testing::Values(GarbageCase{"List", 0, {"list"}, "read firmware version (144)"},
                      GarbageCase{"ListJson", 0, {"list", "--json"}, "read firmware version (144)"},
                      GarbageCase{"Show", 0, {"show"}, "read firmware version (144)"},
                      GarbageCase{"ShowPedals", 3, {"show", "--json"}, "read pedal setting (149)"},
                      GarbageCase{"Backup", 3, {"backup", "saved.json"}, "read pedal setting (149)"},
                      GarbageCase{"BackupToOutput", 3, {"backup", "-"}, "read pedal setting (149)"},
                      GarbageCase{"Set", 3, {"set", "0", "key", "a"}, "read pedal setting (149)"},
                      GarbageCase{"Reset", 3, {"reset", "--yes"}, "read pedal setting (149)"},
                      GarbageCase{"Pedals", 0, {"pedals", "2"}, "read firmware version (144)"},
                      GarbageCase{"Restore", 0, {"restore", "good.json"}, "read firmware version (144)"},
                      GarbageCase{"VersionCheck", 2, {"show"}, "read firmware version (144)"},
                      GarbageCase{"Watch", 3, {"watch"}, "read pressed pedals (150)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A foot switch that gives no usable answer still gets its line, with question marks for the pedal
// count and firmware, so a user can see that it is connected. The exit code tells scripts that the
// list is not complete.
TEST_F(CliTest, ListMarksAGarbledFootSwitchInsteadOfReportingItsBytes) {
  UseScenario(GarbageScenario(0));
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "No.1  pedals ?  firmware ?  HID\\VID_1F2C&PID_0D3E&MI_02  [it did not answer; check the connection]\n");
}

// Runs that fail in each way a user meets: every message is English, with the prefix.
TEST_F(CliTest, EveryFailureSpeaksEnglishOnStandardError) {
  // In order: no foot switch, firmware 2.0.0, silence after 3 exchanges, a read error after 4,
  // unplugging after 5, two foot switches with none chosen, and a reset without --yes. The first
  // three exchanges are identification and version check, so the read error comes after one pedal
  // setting has been read, and the unplugging while watch is polling.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {R"({"devices": []})", {"show"}},
      {R"({"devices": [{"firmware": [2, 0, 0]}]})", {"set", "0", "key", "a"}},
      {R"({"devices": [{"fault": {"kind": "no-reply", "after": 3}}]})", {"pedals", "2"}},
      {R"({"devices": [{"fault": {"kind": "read-error", "after": 4}}]})", {"reset", "--yes"}},
      {R"({"devices": [{"fault": {"kind": "unplug", "after": 5}}]})", {"watch"}},
      {R"({"devices": [{}, {}]})", {"show"}},
      {R"({"devices": [{}]})", {"reset"}},
  };
  for (const auto& [scenario, arguments] : cases) {
    UseScenario(scenario);
    const CliRun run = Simulate(arguments);
    // The rows mix refusals with device failures, which have different exit codes, so the test
    // asks just for a code other than 0.
    EXPECT_NE(run.exitCode, 0) << scenario;
    EXPECT_FALSE(run.err.empty()) << scenario;
    ExpectOneVoice(run);
  }
}

// Standard output carries the results and what was changed; a run that goes well says
// nothing on standard error.
TEST_F(CliTest, ChangesAreConfirmedOnStandardOutputOnly) {
  // The texts are searched for anywhere in standard output, since a command may print more around
  // them, such as the description after a set or the lines for the other pedals after a reset.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"set", "1", "key", "a"}, "No.1 pedal 1  左ペダル: programmed\n"},
      {{"pedals", "2"}, "No.1: pedal count set to 2 (it was 3)"},
      {{"reset", "--yes"}, "No.1 pedal 2  右ペダル: reset to its factory setting\n"},
      {{"restore", "one.json"}, "No.1 pedal 0  中央ペダル: restored from one.json\n"},
      {{"backup", "saved.json"}, "No.1: 3 pedal records written to saved.json\n"},
  };
  // Holds pedal 0 alone, which is why the restore row expects the line for the centre pedal.
  WriteText(Dir() / "one.json", R"({"format": "tredbox-pedals", "version": 1, "pedal_records": [
      {"index": 0, "mode": 1, "common": "01000000000000000000000000"}]})");
  for (const auto& [arguments, says] : cases) {
    // Written anew for each row, so that a row starts from the same three pedals; "it was 3" in
    // the pedals row relies on that.
    UseScenario(HeldRecordsScenario());
    const CliRun run = Simulate(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments[0] << ": " << run.err;
    EXPECT_EQ(run.err, "") << arguments[0];
    EXPECT_NE(run.out.find(says), std::string::npos) << arguments[0] << ": " << run.out;
  }
}

// Compares the JSON result with the simulated foot switch's final records, so the report has to
// match what arrived and not just what was asked for.
TEST_F(CliTest, SetAndResetJsonSayWhatWasSent) {
  UseScenario(HeldRecordsScenario());
  const CliRun set = Simulate({"set", "--json", "2", "key", "ctrl+c"});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  const json programmed = json::parse(set.out);
  EXPECT_EQ(programmed["action"], "set");
  EXPECT_EQ(programmed["device"], 1);
  EXPECT_EQ(programmed["dry_run"], false);
  ASSERT_EQ(programmed["pedal_records"].size(), 1u);
  const json& pedal = programmed["pedal_records"][0];
  EXPECT_EQ(pedal["index"], 2);
  EXPECT_EQ(pedal["name"], "右ペダル");
  EXPECT_EQ(pedal["mode"], 0);
  // ctrl+c takes the first two bytes, 01 for ctrl and 06 for c. The remaining bytes must be those
  // the pedal held before, so the four hex digits in front are replaced and the rest is kept.
  EXPECT_EQ(pedal["common"], std::string("0106") + kHeldCommon.substr(4));
  EXPECT_EQ(pedal["sent"], true);
  EXPECT_EQ(pedal["description"][0], "[設定されている機能] キー出力");
  // Records in the trace are indexed by pedal number, so pedal 2 is entry 2, while the JSON result
  // holds the one changed pedal as entry 0. at(0) throws if the trace has no final state, which
  // fails the test.
  EXPECT_EQ(TraceOfLastRun().finals.at(0)["records"][2]["common"], pedal["common"]);

  const CliRun reset = Simulate({"reset", "--yes", "--json"});
  ASSERT_EQ(reset.exitCode, 0) << reset.err;
  const json factory = json::parse(reset.out);
  EXPECT_EQ(factory["action"], "reset");
  ASSERT_EQ(factory["pedal_records"].size(), 3u);
  // A reset covers the three pedals in ascending order, so the position in the result equals the
  // pedal's index.
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(factory["pedal_records"][p]["index"], p);
    EXPECT_EQ(factory["pedal_records"][p]["sent"], true);
    EXPECT_EQ(factory["pedal_records"][p]["common"], TraceOfLastRun().finals.at(0)["records"][p]["common"]);
  }
}

TEST_F(CliTest, JsonOfAFailedChangeMarksWhatWasNotSent) {
  // Identification, version check and three 149; the first 148 goes well, then it is unplugged.
  UseScenario(HeldRecordsScenario(3, R"(, "fault": {"kind": "unplug", "after": 7})"));
  // The count of 7 is 3 exchanges for identification and version check, 3 reads and 1 write. Reset
  // sends one write per pedal, so pedal 1's write is the one that fails, and pedal 2 is not
  // reached.
  const CliRun run = Simulate({"reset", "--yes", "--json"});
  EXPECT_EQ(run.exitCode, 1);
  // Standard output has to be one complete JSON document even though the run failed; otherwise
  // parse throws.
  const json result = json::parse(run.out);
  EXPECT_EQ(result["pedal_records"][0]["sent"], true);
  EXPECT_EQ(result["pedal_records"][1]["sent"], false);
  EXPECT_EQ(result["pedal_records"][2]["sent"], false);
}

TEST_F(CliTest, PedalsDescribeAndWatchJson) {
  UseScenario(HeldRecordsScenario());
  const CliRun pedals = Simulate({"pedals", "1", "--json"});
  ASSERT_EQ(pedals.exitCode, 0) << pedals.err;
  // Both sides are parsed, so spacing and member order do not matter, but a missing or additional
  // member fails the comparison.
  EXPECT_EQ(json::parse(pedals.out), json::parse(R"({"action": "pedals", "device": 1, "previous_pedals": 3,
                                                     "pedals": 1})"));

  // describe works from the mode and bytes on its command line, so it is started without a
  // scenario.
  const CliRun describe = Run({"describe", "--json", "1", "01000000000000000000000000"});
  ASSERT_EQ(describe.exitCode, 0);
  EXPECT_EQ(json::parse(describe.out),
            json::parse(R"({"mode": 1, "lines": ["[設定されている機能] クリック", "[ボタン] 左"]})"));
  // --json and --exact together are refused as a usage error.
  EXPECT_EQ(Run({"describe", "--json", "--exact", "1", "01000000000000000000000000"}).exitCode, 2);

  // Pedals 0, 1, 2 and none pressed in turn; no reply after 40 exchanges.
  UseScenario(R"({"devices": [{"press_cycle_ms": 20, "fault": {"kind": "no-reply", "after": 40}}]})");
  // watch goes on until it is stopped. The fault after 40 exchanges is what ends it here, hence
  // exit 1, with the lines printed up to then still on standard output.
  const CliRun watch = Simulate({"watch", "--json"});
  EXPECT_EQ(watch.exitCode, 1);
  const std::vector<std::string> lines = Lines(watch.out);
  ASSERT_GE(lines.size(), 2u) << watch.out;
  const std::vector<json> allowed = {json::parse(R"({"pressed": [], "names": []})"),
                                     json::parse(R"({"pressed": [0], "names": ["中央ペダル"]})"),
                                     json::parse(R"({"pressed": [1], "names": ["左ペダル"]})"),
                                     json::parse(R"({"pressed": [2], "names": ["右ペダル"]})")};
  // Which presses are seen depends on timing, so the test fixes no sequence. It asks for at least
  // two lines, each one of the four possible states and each different from the line before it.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const json line = json::parse(lines[i]);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), line), allowed.end()) << lines[i];
    if (i > 0) {
      EXPECT_NE(lines[i], lines[i - 1]) << "printed without a change";
    }
  }
}

TEST_F(CliTest, VersionComesFromTheProject) {
  // --version wins wherever it stands: alone, beside a bare --simulate, or after a command, which
  // then does not run.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--version"}, {"--simulate", "--version"}, {"list", "--version"}}) {
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("tredbox-cli ") + TREDBOX_EXPECTED_VERSION + "\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(CliTest, ADashIsStandardOutputForBackupAndStandardInputForRestore) {
  UseScenario(HeldRecordsScenario());
  const CliRun backup = Simulate({"backup", "-"});
  ASSERT_EQ(backup.exitCode, 0) << backup.err;
  // The dash must not be taken as a file name.
  EXPECT_FALSE(std::filesystem::exists(Dir() / "-"));
  // parse accepts nothing after the document, so this also proves that no confirmation text is
  // mixed into the piped backup.
  const json document = json::parse(backup.out);
  EXPECT_EQ(document["format"], "tredbox-pedals");
  EXPECT_EQ(document["version"], 1);

  WriteText(Dir() / "piped.json", R"({"format": "tredbox-pedals", "version": 1, "pedal_records": [
      {"index": 1, "mode": 1, "common": "02000000000000000000000000"}]})");
  const CliRun restore = Simulate({"restore", "-"}, "piped.json");
  ASSERT_EQ(restore.exitCode, 0) << restore.err;
  EXPECT_EQ(restore.out.rfind("No.1 pedal 1  左ペダル: restored from standard input\n", 0), 0u) << restore.out;
  EXPECT_EQ(TraceOfLastRun().finals.at(0)["records"][1]["common"], "02000000000000000000000000");

  // An object that is never closed, so parsing fails at the end of the input.
  WriteText(Dir() / "broken.json", "{");
  const CliRun broken = Simulate({"restore", "-"}, "broken.json");
  EXPECT_EQ(broken.exitCode, 2);
  EXPECT_EQ(broken.err.rfind("tredbox-cli restore: standard input: ", 0), 0u) << broken.err;
  // Stricter than looking at the writes: the document is checked before the foot switch is even
  // read.
  EXPECT_TRUE(TraceOfLastRun().requests.empty());
}

TEST_F(CliTest, DryRunReadsButSendsNothing) {
  UseScenario(HeldRecordsScenario());
  const CliRun set = Simulate({"set", "--dry-run", "0", "key", "ctrl+c"});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  EXPECT_TRUE(WritesOfLastRun().empty());
  // The preview names the mode and the full parameter block: the two new bytes 0106, then the
  // bytes read from the pedal. The reads therefore have to take place in a dry run too.
  EXPECT_EQ(set.out.rfind("No.1 pedal 0  中央ペダル: would be programmed (dry run: nothing was sent)\n"
                          "  sends mode 0, parameters 0106" + kHeldCommon.substr(4) + "\n  [設定されている機能] キー出力\n",
                          0),
            0u)
      << set.out;
  // Mode 6 is what the scenario gave pedal 0; a real run would have left mode 0, a key output.
  EXPECT_EQ(TraceOfLastRun().finals.at(0)["records"][0]["mode"], 6);

  // Pedal 2 is listed before pedal 0 on purpose: the result must keep the order of the file and
  // not sort by index.
  WriteText(Dir() / "two.json", R"({"format": "tredbox-pedals", "version": 1, "pedal_records": [
      {"index": 2, "mode": 1, "common": "01000000000000000000000000"},
      {"index": 0, "mode": 0, "common": "01060000000000000000000000"}]})");
  const CliRun restore = Simulate({"restore", "two.json", "--dry-run", "--json"});
  ASSERT_EQ(restore.exitCode, 0) << restore.err;
  EXPECT_TRUE(WritesOfLastRun().empty());
  const json planned = json::parse(restore.out);
  EXPECT_EQ(planned["dry_run"], true);
  ASSERT_EQ(planned["pedal_records"].size(), 2u);
  EXPECT_EQ(planned["pedal_records"][0]["index"], 2);
  EXPECT_EQ(planned["pedal_records"][0]["sent"], false);
  EXPECT_EQ(planned["pedal_records"][1]["common"], "01060000000000000000000000");

  // A file that does not fit the foot switch is refused in a dry run as in a real one.
  UseScenario(HeldRecordsScenario(1));
  // With one pedal the foot switch has index 0 alone, so the record for pedal 2 does not fit and
  // the restore is refused with exit 2.
  EXPECT_EQ(Simulate({"restore", "two.json", "--dry-run"}).exitCode, 2);
}

#ifndef _WIN32
// tredbox-cli on a pseudo terminal, as a person at a terminal runs it: everything it
// writes is read back, and `answer` is typed once it asks.
struct TerminalRun {
  // Stays -1 if the terminal process could not be started, and is -1 again if a signal ended it.
  int exitCode = -1;
  // Standard output, standard error and the echo of what was typed, in the order they appeared,
  // with line ends as CR LF.
  std::string screen;
};

// Starts the tool on a new pseudo terminal, gathers its output until it closes the terminal or 30
// seconds have passed, and types the answer once when the prompt shows up. Then it collects the
// exit code. The fixture's arguments are not added, so the caller passes --simulate and --trace
// itself.
TerminalRun RunOnTerminal(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
                          const std::string& answer) {
  std::vector<std::string> argv{TREDBOX_CLI_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  int terminal = -1;
  // forkpty makes the new terminal the child's standard input, output and error. The parent reads
  // and writes the other end through terminal.
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid == 0) {
    // The child leaves through _exit so that it does not run the test program's exit handlers or
    // flush its copied buffers. 126 means the folder could not be entered, 127 that the tool could
    // not be started.
    if (chdir(directory.c_str()) != 0) _exit(126);
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  TerminalRun run;
  if (pid < 0) return run;
  bool answered = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd ready{terminal, POLLIN, 0};
    // Waits at most 100 ms at a time, so the deadline is still looked at while the tool is silent.
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got <= 0) break;  // the program has ended and closed the terminal
    run.screen.append(buffer, static_cast<std::size_t>(got));
    // Searches the whole screen and not the latest piece, since the prompt may arrive split over
    // two reads. The flag keeps the answer from being typed again, because the prompt stays on the
    // screen.
    if (!answered && run.screen.find("[y/N] ") != std::string::npos) {
      const std::string typed = answer + "\n";
      if (write(terminal, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) break;
      answered = true;
    }
  }
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == 0) kill(pid, SIGKILL);
  // If the call above has already collected the child, this one fails and leaves status as that
  // call set it.
  waitpid(pid, &status, 0);
  close(terminal);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
#endif

TEST_F(CliTest, ResetAsksInEnglishOnATerminal) {
#ifdef _WIN32
  GTEST_SKIP() << "a pseudo terminal is a Linux test's";
#else
  const std::vector<std::string> arguments{"--simulate=scenario.json", "--trace=trace.jsonl", "reset"};
  UseScenario(HeldRecordsScenario());
  const TerminalRun declined = RunOnTerminal(Dir(), arguments, "n");
  EXPECT_EQ(declined.exitCode, 2) << declined.screen;
  // The "n" after the prompt is the terminal's echo of the typed answer, and the terminal turns
  // each line feed into CR LF. Starting at position 0 proves that nothing was printed before the
  // question.
  EXPECT_EQ(declined.screen.rfind("Reset every pedal of foot switch No.1 to its factory setting? [y/N] n\r\n"
                                  "tredbox-cli reset: nothing was changed\r\n",
                                  0),
            0u)
      << declined.screen;
  EXPECT_TRUE(WritesOfLastRun().empty());

  const TerminalRun accepted = RunOnTerminal(Dir(), arguments, "y");
  EXPECT_EQ(accepted.exitCode, 0) << accepted.screen;
  EXPECT_NE(accepted.screen.find("No.1 pedal 0  中央ペダル: reset to its factory setting"), std::string::npos)
      << accepted.screen;
  // One write for each of the three pedals, and no more.
  EXPECT_EQ(WritesOfLastRun().size(), 3u);
  // Wording of the Japanese window. The terminal has its own English question, so none of it may
  // appear, whether the user declines or accepts.
  for (const std::string windowText : {"[OK]", "キャンセル", "工場出荷"}) {
    EXPECT_EQ(declined.screen.find(windowText), std::string::npos) << declined.screen;
    EXPECT_EQ(accepted.screen.find(windowText), std::string::npos) << accepted.screen;
  }
#endif
}

struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* says;  // the whole first line of standard error
};

class UsageErrors : public CliTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageErrors, SayWhatIsWrongWithOneHint) {
  // Two foot switches, so that the row asking for No.3 can be told that 2 were found.
  UseScenario(R"({"devices": [{"pedals": 3}, {"pedals": 2}]})");
  const UsageCase& row = GetParam();
  // Put in front of every row's arguments, which is why the corrected command lines in the
  // expected messages repeat --wait-ms=50.
  std::vector<std::string> arguments{"--wait-ms=50"};
  arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
  const CliRun run = Run(arguments);
  EXPECT_EQ(run.exitCode, 2) << run.err;
  // Compares the whole of standard error, so a second line, such as a usage text, would fail the
  // row.
  EXPECT_EQ(run.err, std::string(row.says) + "\n");
  EXPECT_LE(Count(run.err, "--help"), 1u) << run.err;
  EXPECT_EQ(run.out, "");
}

// Where an option stands too early, the message gives the whole command line in working order:
// "--device 2 set 0 key a" becomes "set --device 2 0 key a", with the general options kept in
// front. In AMissingSetting, --device takes the 1, so the 0 is the pedal and the setting is what
// is lacking.
INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrors,
    ::testing::Values(
        UsageCase{"DeviceBeforeTheCommand",
                  {"--simulate=scenario.json", "--device", "2", "set", "0", "key", "a"},
                  "tredbox-cli: --device goes after the command: tredbox-cli --wait-ms=50 --simulate=scenario.json set "
                  "--device 2 0 key a"},
        UsageCase{"JsonBeforeTheCommand",
                  {"--json", "show"},
                  "tredbox-cli: --json goes after the command: tredbox-cli --wait-ms=50 show --json"},
        UsageCase{"AnOptionTheCommandLacks",
                  {"--yes", "show"},
                  "tredbox-cli: tredbox-cli show takes no --yes (see tredbox-cli show --help)"},
        UsageCase{"ScenarioWithoutEquals",
                  {"--simulate", "scenario.json", "list"},
                  "tredbox-cli: a file is given with '=': --simulate=scenario.json"},
        UsageCase{"TraceWithoutEquals",
                  {"--simulate", "--trace", "t.jsonl", "list"},
                  "tredbox-cli: a file is given with '=': --trace=t.jsonl"},
        UsageCase{"AMissingSetting",
                  {"--simulate=scenario.json", "set", "--device", "1", "0"},
                  "tredbox-cli set: a SETTING is needed after the pedal (e.g. key ctrl+c) (see tredbox-cli set --help)"},
        UsageCase{"ADeviceNumberNobodyHas",
                  {"--simulate=scenario.json", "show", "--device", "3"},
                  "tredbox-cli: there is no foot switch No.3; 2 were found (see tredbox-cli list)"},
        UsageCase{"AnUnknownCommand", {"shwo"}, "tredbox-cli: unknown command \"shwo\" (see tredbox-cli --help)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tredbox::testing
