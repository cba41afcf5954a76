// The backup reader, fed a valid backup with one value of another JSON type at any place:
// it refuses the file with its own error naming the file, or reads it; no other exception
// gets out (the readers of scenarios and recordings: tests/simulation).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/pedals_document.h"
#include "support/wrong_types.h"

namespace tredbox::cli {
namespace {

const char* kBackup = R"({"format": "tredbox-pedals", "version": 1, "device": 1,
  "hardware_id": "HID\\VID_1F2C&PID_0D3E&MI_02", "firmware": [1, 2, 3], "pedals": 3,
  "pedal_records": [
  {"index": 0, "name": "中央ペダル", "mode": 2, "common": "01000000000000000000000000", "description": ["クリック"]},
  {"index": 1, "mode": 3, "common": "02010000000000000000000000"},
  {"index": 2, "mode": 9, "common": "0a140003010000020000000000",
   "additional": "020000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"}]})";

TEST(WrongTypeBackup, AWrongTypeAtAnyKeyIsRefusedNeverThrownThrough) {
  const nlohmann::json valid = nlohmann::json::parse(kBackup);
  ASSERT_NO_THROW(ReadPedalsDocument(valid.dump(), "b.json"));
  std::vector<std::string> escaped;
  for (const auto& change : testing::WrongTypes(valid)) {
    try {
      ReadPedalsDocument(change.document.dump(), "b.json");
    } catch (const PedalsDocumentError& error) {
      if (std::string(error.what()).rfind("b.json", 0) != 0) escaped.push_back(change.place + ": " + error.what());
    } catch (const std::exception& error) {
      escaped.push_back(change.place + ": " + error.what());
    }
  }
  EXPECT_TRUE(escaped.empty()) << escaped.size() << " escaped, the first: " << escaped.front();
}

}  // namespace
}  // namespace tredbox::cli
