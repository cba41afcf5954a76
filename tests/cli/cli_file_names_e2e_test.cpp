// File names in any language, end to end: backup, backup --force, restore, the scenario
// file and the request trace, with Japanese and accented names and inside a folder so
// named. On Windows the names reach the tool as the wide command line carries them, and
// the files must be the ones of exactly those names.

#include <algorithm>

#include "cli_fixture.h"
#include "formats/file_name.h"

namespace tredbox::testing {
namespace {

using nlohmann::json;

// Two foot switches with different records, so a restore shows where its records came from.
const std::string kTwoFootSwitches = R"({"devices": [
  {"pedals": 2, "records": [{"mode": 0, "common": "0104a2a3a4a5a6a7a8a9aaabac"},
                            {"mode": 1, "common": "02a1a2a3a4a5a6a7a8a9aaabac"}]},
  {"pedals": 2, "records": [{"mode": 0, "common": "0006a2a3a4a5a6a7a8a9aaabac"},
                            {"mode": 7, "common": "ff000a0014010000000a01f4ac"}]}]})";

// What a folder holds, by UTF-8 name.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(Utf8FromPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

struct NamedFile {
  const char* label;
  const char* folder;  // empty: the working directory
  const char* file;
};

class FileNames : public CliTest, public ::testing::WithParamInterface<NamedFile> {
 protected:
  std::string Name() const {
    const std::string folder = GetParam().folder;
    return folder.empty() ? GetParam().file : folder + "/" + GetParam().file;
  }
  std::filesystem::path Folder() const { return Dir() / PathFromUtf8(GetParam().folder); }
};

TEST_P(FileNames, BackupReplaceAndRestoreUseTheFileOfThatName) {
  UseScenario(kTwoFootSwitches);
  const std::string name = Name();
  const std::filesystem::path file = Dir() / PathFromUtf8(name);
  std::filesystem::create_directories(Folder());

  const CliRun backup = Simulate({"backup", "--device", "1", name});
  ASSERT_EQ(backup.exitCode, 0) << GetParam().label << ": " << backup.err;
  EXPECT_EQ(backup.out, "No.1: 2 pedal records written to " + name + "\n");
  ASSERT_TRUE(std::filesystem::exists(file)) << GetParam().label;
  EXPECT_EQ(json::parse(ReadFile(file))["device"], 1);
  if (*GetParam().folder != '\0') {
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{GetParam().file});
  }

  const CliRun refused = Simulate({"backup", "--device", "2", name});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, "tredbox-cli backup: " + name + ": exists already; give --force to replace it\n");

  // Replacing goes through a temporary file beside it, named after it.
  const CliRun forced = Simulate({"backup", "--force", "--device", "2", name});
  ASSERT_EQ(forced.exitCode, 0) << GetParam().label << ": " << forced.err;
  EXPECT_EQ(json::parse(ReadFile(file))["device"], 2);
  if (*GetParam().folder != '\0') {
    EXPECT_EQ(NamesIn(Folder()), std::vector<std::string>{GetParam().file});
  }

  const CliRun restore = Simulate({"restore", "--device", "1", name});
  ASSERT_EQ(restore.exitCode, 0) << GetParam().label << ": " << restore.err;
  EXPECT_NE(restore.out.find("No.1 pedal 0  右ペダル: restored from " + name + "\n"), std::string::npos) << restore.out;
  const Trace trace = TraceOfLastRun();
  ASSERT_EQ(trace.finals.size(), 2u);
  EXPECT_EQ(trace.finals[0]["records"], trace.finals[1]["records"]);
}

INSTANTIATE_TEST_SUITE_P(AnyLanguage, FileNames,
                         ::testing::Values(NamedFile{"Japanese", "", "設定.json"},
                                           NamedFile{"the euro sign", "", "€.json"},
                                           NamedFile{"accented letters", "", "été.json"},
                                           NamedFile{"in an accented folder", "Dossier-été", "設定.json"},
                                           NamedFile{"in a Japanese folder", "フットスイッチ", "été.json"}));

TEST_F(CliTest, ScenarioAndTraceFilesInAnAccentedFolder) {
  const std::filesystem::path folder = Dir() / PathFromUtf8("Dossier-été");
  std::filesystem::create_directories(folder);
  WriteText(folder / PathFromUtf8("シナリオ.json"), kTwoFootSwitches);
  const CliRun run = Run({"--simulate=Dossier-été/シナリオ.json", "--trace=Dossier-été/トレース.jsonl", "show", "--device=2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = ReadTrace(folder / PathFromUtf8("トレース.jsonl"));
  EXPECT_FALSE(trace.Of(2).empty());
  EXPECT_EQ(trace.finals.size(), 2u);
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"シナリオ.json", "トレース.jsonl"}));
}

// A file that cannot be used is named in the message as it was typed.
struct MissingFile {
  std::vector<std::string> arguments;
  std::string says;
};

class MissingFiles : public CliTest, public ::testing::WithParamInterface<MissingFile> {};

TEST_P(MissingFiles, AreNamedAsGiven) {
  UseScenario(kTwoFootSwitches);
  const CliRun run = Run(GetParam().arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    AnyLanguage, MissingFiles,
    ::testing::Values(MissingFile{{"--simulate=scenario.json", "restore", "不在.json"}, "不在.json: cannot be read"},
                      MissingFile{{"--simulate=scénario.json", "show"}, "scénario.json: cannot be read"},
                      MissingFile{{"--simulate", "--trace=Dossier-absent-été/t.jsonl", "show"},
                                  "Dossier-absent-été/t.jsonl: cannot be written"},
                      MissingFile{{"--simulate=scenario.json", "backup", "--device=1", "Dossier-absent-été/設定.json"},
                                  "Dossier-absent-été/設定.json: cannot be created"}));

}  // namespace
}  // namespace tredbox::testing
