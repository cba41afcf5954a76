// The files of a run, end to end: --record replaces no existing file unless --force is
// given, no two of the run's files are one file, a recording or trace that cannot be
// written fails the run after the command has said what it did, every input is read with
// a bound and only from a regular file, and a scenario holds no more foot switches than a
// search finds.
#include <chrono>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

// A refused run: exit 2, the message, the file that must stay as it was, nothing sent.
struct Refused {
  std::string what;
  std::vector<std::string> arguments;  // after the fixture's --simulate=scenario.json --trace=trace.jsonl
  std::string says;                    // a line of standard error
  std::string kept;                    // a file that must keep its text ("": none)
};

class RunFilesTest : public CliTest {
 protected:
  void SetUp() override {
    UseScenario(HeldRecordsScenario());
    ASSERT_EQ(Simulate({"backup", "bk.json"}).exitCode, 0);
    // A recording of the scenario, to be played back.
    ASSERT_EQ(Simulate({"--record=played.jsonl", "list"}).exitCode, 0);
    WriteText(Dir() / "precious.txt", "keep me");
  }
};

TEST_F(RunFilesTest, ARecordingReplacesNoFileOfTheUsersAndSharesNoFileWithAnother) {
  const std::vector<Refused> cases{
      {"an existing file", {"--record=precious.txt", "list"},
       "tredbox-cli: precious.txt: exists already; give --force to replace it\n", "precious.txt"},
      {"an existing file, after the command", {"list", "--record=precious.txt"},
       "tredbox-cli: precious.txt: exists already; give --force to replace it\n", "precious.txt"},
      {"the backup being restored", {"--record=bk.json", "restore", "bk.json"},
       "tredbox-cli restore: bk.json: named by both --record and the file to restore; give each its own file\n",
       "bk.json"},
      {"the backup being restored, forced", {"--record=bk.json", "--force", "restore", "bk.json"},
       "tredbox-cli restore: bk.json: named by both --record and the file to restore; give each its own file\n",
       "bk.json"},
      {"the scenario", {"--record=scenario.json", "list"},
       "tredbox-cli: scenario.json: named by both --simulate and --record; give each its own file\n",
       "scenario.json"},
      {"the trace", {"--record=trace.jsonl", "list"},
       "tredbox-cli: trace.jsonl: named by both --record and --trace; give each its own file\n", ""},
      {"the tool's own new backup", {"--record=x.json", "backup", "x.json"},
       "tredbox-cli backup: x.json: named by both --record and the backup file; give each its own file\n", ""},
      {"the scenario restored", {"restore", "scenario.json"},
       "tredbox-cli restore: scenario.json: named by both --simulate and the file to restore; give each its own "
       "file\n",
       "scenario.json"},
  };
  for (const Refused& c : cases) {
    const std::string before = c.kept.empty() ? "" : ReadFile(Dir() / c.kept);
    const CliRun run = Simulate(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.what << "\n" << run.err;
    EXPECT_EQ(run.err, c.says) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    if (!c.kept.empty()) {
      EXPECT_EQ(ReadFile(Dir() / c.kept), before) << c.what;
    }
    EXPECT_TRUE(TraceOfLastRun().requests.empty()) << c.what << ": something was sent";
  }
  EXPECT_FALSE(std::filesystem::exists(Dir() / "x.json"));
}

TEST_F(RunFilesTest, TheRecordingPlayedBackIsNeverItsOwnRecording) {
  const std::string before = ReadFile(Dir() / "played.jsonl");
  for (const bool force : {false, true}) {
    std::vector<std::string> arguments{"--simulate=played.jsonl", "--record=./played.jsonl", "list"};
    if (force) arguments.push_back("--force");
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.err,
              "tredbox-cli: ./played.jsonl: named by both --simulate and --record; give each its own file\n");
  }
  EXPECT_EQ(ReadFile(Dir() / "played.jsonl"), before);
}

TEST_F(RunFilesTest, ForceLetsTheRecordingReplaceAFile) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--record=precious.txt", "--force", "list"},
        std::vector<std::string>{"--force", "--record=precious.txt", "list"},
        std::vector<std::string>{"list", "--record=precious.txt", "--force"}}) {
    WriteText(Dir() / "precious.txt", "keep me");
    const CliRun run = Simulate(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(Dir() / "precious.txt").rfind("{\"format\":\"tredbox-recording\"", 0), 0u);
  }
  // --force before the command still lets backup replace its file.
  const CliRun backup = Simulate({"--force", "backup", "bk.json"});
  EXPECT_EQ(backup.exitCode, 0) << backup.err;
}

TEST_F(CliTest, AScenarioWithMoreFootSwitchesThanASearchFindsIsRefused) {
  std::string devices;
  for (int i = 0; i < 128; ++i) devices += std::string(i == 0 ? "" : ", ") + "{\"pedals\": 1}";
  UseScenario("{\"devices\": [" + devices + "]}");
  const CliRun run = Simulate({"list"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "tredbox-cli: scenario.json: devices: holds 128 foot switches; a search finds at most 127\n");
}

#if !defined(_WIN32)

TEST_F(RunFilesTest, ARecordingOrTraceThatCannotBeWrittenFailsTheRunAfterTheCommandSaysWhatItDid) {
  const CliRun unforced = Simulate({"--record=/dev/full", "set", "0", "key", "f5"});
  EXPECT_EQ(unforced.exitCode, 2);
  EXPECT_EQ(unforced.err, "tredbox-cli: /dev/full: exists already; give --force to replace it\n");

  const CliRun recorded = Simulate({"--record=/dev/full", "--force", "set", "0", "key", "f5"});
  EXPECT_EQ(recorded.exitCode, 1);
  EXPECT_NE(recorded.out.find(": programmed\n"), std::string::npos) << recorded.out;
  EXPECT_EQ(recorded.err,
            "tredbox-cli: /dev/full: cannot be written (No space left on device); the recording is incomplete\n");
  EXPECT_FALSE(WritesOfLastRun().empty()) << "the command did its work";

  const CliRun traced = Run({"--simulate=scenario.json", "--trace=/dev/full", "list"});
  EXPECT_EQ(traced.exitCode, 1);
  EXPECT_NE(traced.out.find("No.1"), std::string::npos) << traced.out;
  EXPECT_EQ(traced.err, "tredbox-cli: /dev/full: cannot be written (No space left on device); the trace is incomplete\n");
}

// A run that must end at once with exit 2 and a message naming the input.
struct Bounded {
  std::vector<std::string> arguments;
  std::string input;  // standard input ("": /dev/null)
  std::string says;
};

TEST_F(RunFilesTest, EveryInputIsReadWithABoundAndOnlyFromARegularFile) {
  ASSERT_EQ(::mkfifo((Dir() / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", Dir() / "zero.json");
  std::filesystem::create_directory(Dir() / "folder");
  // Real bytes beyond the scenario's bound, yet within a recording's.
  WriteText(Dir() / "large-scenario.json", "{\"devices\": []}" + std::string(1024 * 1024, ' '));
  WriteText(Dir() / "large-backup.json", ReadFile(Dir() / "bk.json") + std::string(64 * 1024, ' '));
  // Sparse: larger than any recording may be.
  std::ofstream(Dir() / "huge.jsonl").close();
  std::filesystem::resize_file(Dir() / "huge.jsonl", 1ULL << 36);
  const std::vector<Bounded> cases{
      {{"--simulate=zero.json", "list"}, "", "tredbox-cli: zero.json: is a device, not a file; give a regular file\n"},
      {{"--simulate=fifo", "list"}, "", "tredbox-cli: fifo: is a FIFO (named pipe), not a file; give a regular file\n"},
      {{"--simulate=folder", "list"}, "", "tredbox-cli: folder: is a folder, not a file\n"},
      {{"--simulate=huge.jsonl", "list"}, "",
       "tredbox-cli: huge.jsonl: holds more than 128 MiB, the most a recording may hold\n"},
      {{"--simulate=large-scenario.json", "list"}, "",
       "tredbox-cli: large-scenario.json: holds more than 1 MiB, the most a scenario file may hold\n"},
      {{"--simulate=scenario.json", "restore", "fifo"}, "",
       "tredbox-cli restore: fifo: is a FIFO (named pipe), not a file; give a regular file; nothing was sent\n"},
      {{"--simulate=scenario.json", "restore", "zero.json"}, "",
       "tredbox-cli restore: zero.json: is a device, not a file; give a regular file; nothing was sent\n"},
      {{"--simulate=scenario.json", "restore", "large-backup.json"}, "",
       "tredbox-cli restore: large-backup.json: holds more than 64 KiB, the most a pedals document may hold; "
       "nothing was sent\n"},
      {{"--simulate=scenario.json", "restore", "-"}, "/dev/zero",
       "tredbox-cli restore: standard input: holds more than 64 KiB, the most a pedals document may hold; "
       "nothing was sent\n"},
  };
  for (const Bounded& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const CliRun run = CliProcess(Dir(), c.arguments, c.input).Finish(std::chrono::seconds(20));
    EXPECT_EQ(run.exitCode, 2) << c.arguments[0] << "\n" << run.err;
    EXPECT_EQ(run.err, c.says) << c.arguments[0];
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << c.arguments[0];
  }
}

#endif

}  // namespace
}  // namespace tredbox::testing
