// backup and restore end to end: the pedals document written from one virtual foot
// switch programs a second one to identical records; bad files are refused whole.

#include <algorithm>

#include "cli_fixture.h"

namespace tredbox::testing {
namespace {

using nlohmann::json;

// The length is 4 + 118 + 4 = 126 hex digits, or 63 bytes. The last byte is ee, not zero, so a
// restore that loses or shortens the last of the five chunks ends in a different value.
const std::string kSeriesAdditional = "0006" + std::string(118, '0') + "00ee";

// Foot switch No.1 holds one record in each of three modes, and only its mode-9 record has
// additional data. No.2 is given just a pedal count, so a match with No.1 after a restore must
// have come through the file. A secondPedals below 3 makes No.2 smaller than a document can ask
// for.
std::string TwoFootSwitches(int secondPedals = 3) {
  return R"({"devices": [
    {"pedals": 3, "firmware": [1, 2, 3], "records": [
      {"mode": 0, "common": "0106a2a3a4a5a6a7a8a9aaabac"},
      {"mode": 7, "common": "ff000a0014010000000a01f4ac"},
      {"mode": 9, "common": "0a0a0002000001040500000000", "additional": ")" +
         kSeriesAdditional + R"("}]},
    {"pedals": )" + std::to_string(secondPedals) + R"(}]})";
}

TEST_F(CliTest, ABackupRestoredToAnotherFootSwitchGivesIdenticalRecords) {
  UseScenario(TwoFootSwitches());
  const CliRun backup = Simulate({"backup", "--device", "1", "pedals.json"});
  ASSERT_EQ(backup.exitCode, 0) << backup.err;
  // WritesOfLastRun looks at the latest run, so this check has to stay ahead of the show run
  // below.
  EXPECT_TRUE(WritesOfLastRun().empty());
  const std::string document = ReadFile(Dir() / "pedals.json");
  EXPECT_EQ(json::parse(document), json::parse(Simulate({"show", "--device=1", "--json"}).out));

  const CliRun restore = Simulate({"restore", "--device", "2", "pedals.json"});
  ASSERT_EQ(restore.exitCode, 0) << restore.err;
  // Pedal names depend on the pedal count: with three pedals number 0 is 中央ペダル, with two it is
  // 右ペダル.
  for (const std::string pedal : {"No.2 pedal 0  中央ペダル", "No.2 pedal 1  左ペダル", "No.2 pedal 2  右ペダル"})
    EXPECT_NE(restore.out.find(pedal + ": restored from pedals.json\n"), std::string::npos) << restore.out;
  const Trace trace = TraceOfLastRun();
  // 148 and 146 for each pedal, and five 151 for the mode-9 pedal; all to device 2.
  EXPECT_EQ(trace.WithCommand({"94", "92", "97"}).size(), 11u);
  EXPECT_TRUE(trace.Of(1).size() == 2u);  // device 1 was only identified
  ASSERT_EQ(trace.finals.size(), 2u);
  EXPECT_EQ(trace.finals[1]["records"], trace.finals[0]["records"]);
  // Equal final states could still both be wrong, so this ties the result to the bytes the
  // scenario put in.
  EXPECT_EQ(trace.finals[1]["records"][2]["additional"], kSeriesAdditional);
}

TEST_F(CliTest, BackupNeverOverwritesWithoutForce) {
  UseScenario(TwoFootSwitches());
  WriteText(Dir() / "pedals.json", "precious");
  const CliRun refused = Simulate({"backup", "--device", "2", "pedals.json"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("pedals.json: exists already; give --force"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadFile(Dir() / "pedals.json"), "precious");
  // Not even the identification went out: the check for an existing file comes before the search
  // for foot switches.
  EXPECT_TRUE(TraceOfLastRun().requests.empty());

  const CliRun forced = Simulate({"backup", "--force", "--device", "2", "pedals.json"});
  EXPECT_EQ(forced.exitCode, 0) << forced.err;
  EXPECT_EQ(json::parse(ReadFile(Dir() / "pedals.json"))["device"], 2);
}

// The fault sets in after three requests, past the two of the identification, so the command has
// already found its foot switch when it fails. A file left behind here could pass for a complete
// backup.
TEST_F(CliTest, BackupOfAFootSwitchThatFailsWritesNoFile) {
  UseScenario(R"({"devices": [{"pedals": 1, "fault": {"kind": "read-error", "after": 3}}]})");
  const CliRun run = Simulate({"backup", "pedals.json"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(Dir() / "pedals.json"));
}

// The whole text of a file to restore, and a fragment that the error message must contain.
struct BadBackup {
  std::string document;
  const char* says;
};

// TEST_P needs a fixture that also carries a parameter; adding the interface to CliTest keeps its
// helpers usable.
class RestoreRefusals : public CliTest, public ::testing::WithParamInterface<BadBackup> {};

TEST_P(RestoreRefusals, NameTheFaultAndSendNothing) {
  UseScenario(TwoFootSwitches(2));
  WriteText(Dir() / "bad.json", GetParam().document);
  const CliRun run = Simulate({"restore", "--device", "2", "bad.json"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("bad.json"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("nothing was sent"), std::string::npos) << run.err;
  // Only writes are ruled out here, not requests: a record for a pedal the foot switch lacks can
  // be refused only once the pedal count is known.
  EXPECT_TRUE(WritesOfLastRun().empty());
  EXPECT_EQ(run.out, "");
}

// Holds just the three keys restore needs. The device, hardware_id and firmware that show --json
// also prints are left out, and RestoreOfSomePedals succeeds without them.
std::string Backup(const std::string& records) {
  return R"({"format": "tredbox-pedals", "version": 1, "pedal_records": [)" + records + "]}";
}

// Apart from the first two, each entry has a valid frame and one fault in its records. Index 2 is
// the first number past the end, as the test gives foot switch No.2 pedals 0 and 1 only.
INSTANTIATE_TEST_SUITE_P(
    Table, RestoreRefusals,
    ::testing::Values(
        BadBackup{"{", "not valid JSON"},
        BadBackup{R"({"format": "other", "version": 1, "pedal_records": []})", "\"format\""},
        BadBackup{Backup(R"({"index": 0, "mode": 1, "common": "01"})"), "common: must be exactly 26 hex digits"},
        BadBackup{Backup(R"({"index": 0, "mode": 1, "common": "0100000000000000000000000g"})"), "26 hex digits"},
        BadBackup{Backup(R"({"index": 0, "mode": "1", "common": "01000000000000000000000000"})"), "mode: must be a whole number"},
        // A good record first: nothing is sent for it either.
        BadBackup{Backup(R"({"index": 0, "mode": 1, "common": "01000000000000000000000000"},
                           {"index": 2, "mode": 1, "common": "01000000000000000000000000"})"),
                  "holds pedal 2, but the foot switch has 2 pedals"},
        BadBackup{Backup(R"({"index": 1, "mode": 1, "common": "01000000000000000000000000"},
                           {"index": 1, "mode": 2, "common": "01000000000000000000000000"})"),
                  "appears twice"}));

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct PartialRestore {
  const char* name;
  std::vector<int> pedals;  // in the file's order
};

class RestoreOfSomePedals : public CliTest, public ::testing::WithParamInterface<PartialRestore> {};

// Each pedal gets a record of its own, so a record sent to the wrong pedal shows.
std::string CommonOf(int pedal) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "literal" + string.
  std::string common = "0";
  // For pedal 2 this gives 03, then 0a to 14, then 02: 2 + 22 + 2 = 26 digits. The first and last
  // bytes both depend on the pedal, which must stay a single digit below 9 for the length to hold.
  common.append(std::to_string(pedal + 1)).append("0a0b0c0d0e0f1011121314").append("0").append(std::to_string(pedal));
  return common;
}

TEST_P(RestoreOfSomePedals, ProgramsExactlyThePedalsOfTheFileInItsOrder) {
  UseScenario(TwoFootSwitches());
  const CliRun before = Simulate({"show", "--device=2", "--json"});
  ASSERT_EQ(before.exitCode, 0) << before.err;
  // Show writes nothing, so the final state in its trace is the state before the restore.
  const json untouched = TraceOfLastRun().finals.at(1)["records"];

  std::string records;
  for (const int pedal : GetParam().pedals) {
    if (!records.empty()) records += ", ";
    records += R"({"index": )" + std::to_string(pedal) + R"(, "mode": 0, "common": ")" + CommonOf(pedal) + R"("})";
  }
  WriteText(Dir() / "some.json", Backup(records));
  const CliRun run = Simulate({"restore", "--device", "2", "some.json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::vector<std::string> expected;
  for (const int pedal : GetParam().pedals) {
    const std::string common = CommonOf(pedal);
    // For pedal 2 the 148 request is 00 94 02 00 and then the 13 common bytes, 17 bytes in all.
    expected.push_back("00940" + std::to_string(pedal) + "00" + common);
    expected.push_back("009219140f0f" + common.substr(4));  // 146 leaves bytes 6 to 16 as 148 left them
  }
  // Comparing the whole list also fixes the order and rules out extra writes: {2, 0} must give 148
  // and 146 for pedal 2, then the same pair for pedal 0.
  EXPECT_EQ(WritesOfLastRun(), expected);
  const json after = TraceOfLastRun().finals.at(1)["records"];
  for (int pedal = 0; pedal < 3; ++pedal) {
    const auto& list = GetParam().pedals;
    if (std::find(list.begin(), list.end(), pedal) == list.end()) {
      EXPECT_EQ(after[pedal], untouched[pedal]) << "pedal " << pedal;
    } else {
      EXPECT_EQ(after[pedal]["mode"], 0) << "pedal " << pedal;
      EXPECT_EQ(after[pedal]["common"], CommonOf(pedal)) << "pedal " << pedal;
    }
  }
}

// With OnlyPedal2 the record stands first in the file but has index 2, so a restore that went by
// position would program pedal 0 and fail.
INSTANTIATE_TEST_SUITE_P(Table, RestoreOfSomePedals,
                         ::testing::Values(PartialRestore{"OnlyPedal2", {2}}, PartialRestore{"OnlyPedal1", {1}},
                                           PartialRestore{"TwoThenZero", {2, 0}},
                                           PartialRestore{"Reversed", {2, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, RestoreOfAMissingFileIsRefused) {
  UseScenario(TwoFootSwitches());
  const CliRun run = Simulate({"restore", "--device", "2", "missing.json"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("missing.json: cannot be read"), std::string::npos) << run.err;
  // A file that cannot be read is refused before any foot switch is asked anything.
  EXPECT_TRUE(TraceOfLastRun().requests.empty());
}

}  // namespace
}  // namespace tredbox::testing
