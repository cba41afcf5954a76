/*
 * Checks the JSON document that carries a foot switch's pedal records out to a backup and back.
 * PedalsDocument writes a DeviceSnapshot, ReadPedalsDocument turns the text into restore records
 * or throws PedalsDocumentError, and CheckRecordsFitDevice then compares those records with the
 * number of pedals on the device. The same two-pedal snapshot serves both the writing test and the
 * round trip, so what one expects as text the other expects back as records. Refusals are built
 * from small JSON texts that each carry a fault and are checked by the wording of the message.
 */
#include "cli/pedals_document.h"

#include <gtest/gtest.h>

#include "formats/hex_text.h"

namespace tredbox::cli {
namespace {

// One record uses mode 9, which needs the additional block, and the other a mode that does without
// it, so both shapes pass through the document.
DeviceSnapshot TwoPedals() {
  DeviceSnapshot snapshot;
  snapshot.device = 2;
  snapshot.hardwareId = "HID\\VID_1F2C&PID_0D3E&MI_02";
  snapshot.firmware = {1, 2, 3};
  snapshot.pedals = 2;
  PedalRecord keys;
  keys.OutputMode = PluralSimultaneousKeyOutput;
  keys.CommonData = {10, 10, 0, 2, 0, 0, 1, 4, 0, 0, 0, 0, 0};
  keys.AdditionalData[1] = 6;
  // Index 62 is the last byte of the additional block, so a block cut short on the way would fail
  // the round trip.
  keys.AdditionalData[62] = 0xee;
  PedalRecord click;
  click.OutputMode = Click;
  click.CommonData[0] = 2;
  // Index 12 is the last common byte. A click does not show it in its description, yet it has to
  // survive the round trip.
  click.CommonData[12] = 0x5a;
  snapshot.pedalRecords = {{0, keys}, {1, click}};
  return snapshot;
}

TEST(PedalsDocument, HoldsTheDeviceAndEveryPedal) {
  const nlohmann::ordered_json document = PedalsDocument(TwoPedals());
  // The order of the fields is part of the check, since the text is compared as written. The two
  // backslashes in the raw text are JSON's escape for the single one in the hardware id. The head
  // stops after "0006", the first two additional bytes, 0 and 6.
  const std::string head =
      R"({"format":"tredbox-pedals","version":1,"device":2,"hardware_id":"HID\\VID_1F2C&PID_0D3E&MI_02",)"
      R"("firmware":[1,2,3],"pedals":2,"pedal_records":[)"
      R"({"index":0,"name":"右ペダル","mode":9,"common":"0a0a0002000001040000000000","additional":"0006)";
  // Searching backwards from position 0 can match just at the start, so this is a test for a
  // prefix.
  EXPECT_EQ(document.dump().rfind(head, 0), 0u) << document.dump();
  const auto& records = document["pedal_records"];
  // Stops before the indexing below if a record is missing.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["name"], "右ペダル");
  EXPECT_EQ(records[1]["name"], "左ペダル");
  EXPECT_EQ(records[0]["mode"], 9);
  // Two hex digits stand for a byte: 13 common bytes give 26 digits, and 63 additional bytes give
  // 126.
  EXPECT_EQ(records[1]["common"].get<std::string>().size(), 26u);
  EXPECT_EQ(records[0]["additional"].get<std::string>().size(), 126u);
  EXPECT_EQ(records[1]["description"], nlohmann::ordered_json({"[設定されている機能] クリック", "[ボタン] 右"}));
  EXPECT_EQ(records[0]["description"][0], "[設定されている機能] 複数同時キー出力");
}

TEST(PedalsDocument, ReadsBackWhatItWrote) {
  const DeviceSnapshot snapshot = TwoPedals();
  // Written here with an indent of two, unlike the compact text above, so the reader must not
  // depend on the spacing. Just the index and the raw record come back; the name and description
  // are there for people to read.
  const std::vector<RestoreRecord> read = ReadPedalsDocument(PedalsDocument(snapshot).dump(2), "b.json");
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].index, snapshot.pedalRecords[i].index);
    EXPECT_EQ(read[i].record, snapshot.pedalRecords[i].record);
  }
}

// Wraps the records, given as the inside of a JSON list, in a header. An empty text gives an empty
// list, and a test of the header replaces the default head.
std::string Document(const std::string& records, const std::string& head = R"("format": "tredbox-pedals", "version": 1)") {
  return "{" + head + R"(, "pedal_records": [)" + records + "]}";
}
// 26 digits, the exact length of a common block, so a record that uses it is refused for some
// other reason.
const std::string kCommon = "01000000000000000000000000";
const std::string kAdditional(126, '0');

// One good record under a header that has `field` ("name": value) beside format and version.
std::string WithHeaderField(const std::string& field) {
  // The record's mode needs no additional block, which leaves the added field as the one thing to
  // refuse.
  return Document(R"({"index": 0, "mode": 1, "common": ")" + kCommon + R"("})",
                  R"("format": "tredbox-pedals", "version": 1, )" + field);
}

// The text is a std::string because most rows are put together when the table is built.
struct BadDocument {
  std::string text;
  const char* fault;  // part of the message
};

class RefusedDocuments : public ::testing::TestWithParam<BadDocument> {};

// Each refusal starts with the file name the caller passed, so the user can tell which file is
// meant.
TEST_P(RefusedDocuments, NameTheFileAndTheFault) {
  try {
    ReadPedalsDocument(GetParam().text, "backup.json");
    // Reached when nothing was thrown. An exception of another type passes the catch below and
    // fails the test as well.
    FAIL() << "accepted";
  } catch (const PedalsDocumentError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("backup.json: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
  }
}

// 6e7444 is well formed as a JSON number but far beyond a double, and it must be refused like
// broken JSON instead of escaping as another error. Numbers are tried just past their limits, such
// as mode 256 and device 0 and 128. Messages inside a record carry its place in the list, which
// differs from the pedal index: the duplicate row names pedal_records[1] for a second pedal 0.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedDocuments,
    ::testing::Values(
        BadDocument{"not json", "not valid JSON"}, BadDocument{"6e7444", "not valid JSON"},
        BadDocument{"[]", "JSON object"},
        BadDocument{R"({"version": 1, "pedal_records": []})", "\"format\""},
        BadDocument{Document("", R"("format": "tredbox-scenario", "version": 1)"), "\"format\""},
        BadDocument{Document("", R"("format": "tredbox-pedals")"), "needs \"version\""},
        BadDocument{Document("", R"("format": "tredbox-pedals", "version": 2)"), "version 2 is not supported"},
        BadDocument{Document("", R"("format": "tredbox-pedals", "version": "1")"), "version: must be a whole number"},
        BadDocument{Document(""), "holds no pedal record"},
        BadDocument{R"({"format": "tredbox-pedals", "version": 1, "pedal_records": {}})", "pedal_records: must be a list"},
        BadDocument{Document(R"({"index": 0, "mode": 1, "common": "0100"})"), "pedal_records[0].common: must be exactly 26"},
        BadDocument{Document(R"({"index": 0, "mode": 1, "common": "zz000000000000000000000000"})"), "26 hex digits"},
        BadDocument{Document(R"({"index": 0, "mode": 1, "common": 1})"), "common: must be a text"},
        BadDocument{Document(R"({"index": 0, "mode": 1, "common": ")" + kCommon + R"(", "additional": "00"})"),
                    "additional: must be exactly 126"},
        BadDocument{Document(R"({"index": 0, "mode": 9, "common": ")" + kCommon + R"("})"), "needs \"additional\""},
        BadDocument{Document(R"({"index": 3, "mode": 1, "common": ")" + kCommon + R"("})"), "index: must be from 0 to 2"},
        BadDocument{Document(R"({"index": -1, "mode": 1, "common": ")" + kCommon + R"("})"), "index: must be from 0 to 2"},
        BadDocument{Document(R"({"index": 0.5, "mode": 1, "common": ")" + kCommon + R"("})"), "whole number"},
        BadDocument{Document(R"({"mode": 1, "common": ")" + kCommon + R"("})"), "needs \"index\""},
        BadDocument{Document(R"({"index": 0, "mode": 256, "common": ")" + kCommon + R"("})"), "mode: must be from 0 to 255"},
        BadDocument{Document(R"({"index": 0, "mode": 1, "common": ")" + kCommon + R"("}, {"index": 0, "mode": 2, "common": ")" +
                             kCommon + R"("})"),
                    "pedal_records[1].index: pedal 0 appears twice"},
        BadDocument{Document(R"({"index": 0, "mode": 1, "comon": ")" + kCommon + R"("})"), "unknown key \"comon\""},
        BadDocument{Document(R"({"index": 0, "mode": 1, "common": ")" + kCommon + R"(", "description": "x"})"),
                    "description: must be a list"},
        BadDocument{WithHeaderField(R"("firmware": [1, 2])"), "firmware: must be three numbers"},
        BadDocument{WithHeaderField(R"("extra": true)"), "unknown key \"extra\""},
        BadDocument{WithHeaderField(R"("device": 0)"), "device: must be from 1 to 127"},
        BadDocument{WithHeaderField(R"("device": 128)"), "device: must be from 1 to 127"},
        BadDocument{WithHeaderField(R"("device": "1")"), "device: must be a whole number"},
        BadDocument{WithHeaderField(R"("pedals": 256)"), "pedals: must be from 0 to 255"},
        BadDocument{WithHeaderField(R"("pedals": -1)"), "pedals: must be from 0 to 255"},
        BadDocument{WithHeaderField(R"("pedals": 2.5)"), "pedals: must be a whole number"},
        BadDocument{WithHeaderField(R"("hardware_id": 1)"), "hardware_id: must be a text"},
        BadDocument{WithHeaderField(R"("hardware_id": null)"), "hardware_id: must be a text"},
        BadDocument{Document(R"({"index": 0, "name": 7, "mode": 1, "common": ")" + kCommon + R"("})"),
                    "pedal_records[0].name: must be a text"},
        BadDocument{Document(R"({"index": 0, "name": ["右ペダル"], "mode": 1, "common": ")" + kCommon + R"("})"),
                    "pedal_records[0].name: must be a text"}));

// Mode 9 without the additional block is refused in the table above; here the mode is 0. The last
// common byte is typed as "0A", so capital hex digits are read too and give 10.
TEST(PedalsDocument, AdditionalMayBeLeftOutOutsideMode9) {
  const auto read = ReadPedalsDocument(Document(R"({"index": 1, "mode": 0, "common": "0106000000000000000000000A"})"), "b");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].index, 1);
  EXPECT_EQ(read[0].record.CommonData[1], 6);
  EXPECT_EQ(read[0].record.CommonData[12], 10);
  // The missing block reads as a freshly made one, so the record is complete without it.
  EXPECT_EQ(read[0].record.AdditionalData, AdditionalBlock{});
}

// An empty text means that the records fit; otherwise the text is the message for the user. A
// record fits when its index is below the number of pedals, so index 2 fits three pedals but not
// two.
TEST(PedalsDocument, RecordsMustFitTheDevicesPedals) {
  // The gap at index 1 is deliberate: records need not cover every pedal, and the highest index
  // decides, not how many there are.
  const std::vector<RestoreRecord> records{{0, {}}, {2, {}}};
  EXPECT_EQ(CheckRecordsFitDevice(records, 3, "b.json"), "");
  // No upper limit is put on the number of pedals a device reports.
  EXPECT_EQ(CheckRecordsFitDevice(records, 200, "b.json"), "");
  EXPECT_EQ(CheckRecordsFitDevice(records, 2, "b.json"),
            "b.json: holds pedal 2, but the foot switch has 2 pedals (indices 0 to 1)");
  // With one pedal index 0 still fits, so the message names pedal 2, the first that does not.
  EXPECT_EQ(CheckRecordsFitDevice(records, 1, "b.json"),
            "b.json: holds pedal 2, but the foot switch has 1 pedal (indices 0 to 0)");
  // No index fits here, so the first record is named and the range of indices is left out, as
  // there is none to tell.
  EXPECT_EQ(CheckRecordsFitDevice(records, 0, "b.json"), "b.json: holds pedal 0, but the foot switch reports no pedals");
}

}  // namespace
}  // namespace tredbox::cli
