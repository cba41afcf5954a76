// Any bytes as a pedals backup: a list of records or one PedalsDocumentError, never a
// crash or another exception. A document that reads is written back, and what is written
// reads back to the same records and is written again to the same text.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/pedals_document.h"
#include "fuzz_support.h"

using namespace tredbox;
using namespace tredbox::cli;

namespace {

DeviceSnapshot SnapshotOf(const std::string& text, const std::vector<RestoreRecord>& records) {
  // The head is checked by the reader already; take what it holds.
  const nlohmann::json root = nlohmann::json::parse(text);
  DeviceSnapshot snapshot;
  snapshot.device = root.value("device", 1);
  snapshot.hardwareId = root.value("hardware_id", std::string("HID\\VID_1F2C&PID_0D3E&MI_02"));
  if (root.contains("firmware")) {
    snapshot.firmware = {root["firmware"][0].get<std::uint8_t>(), root["firmware"][1].get<std::uint8_t>(),
                         root["firmware"][2].get<std::uint8_t>()};
  }
  snapshot.pedals = root.value("pedals", std::uint8_t{3});
  for (const RestoreRecord& record : records) snapshot.pedalRecords.push_back({record.index, record.record});
  return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<RestoreRecord> records;
  try {
    records = ReadPedalsDocument(text, "fuzz.json");
  } catch (const PedalsDocumentError& error) {
    FUZZ_CHECK(std::string(error.what()).rfind("fuzz.json: ", 0) == 0);
    return 0;
  }
  FUZZ_CHECK(!records.empty());
  const std::string written = PedalsDocument(SnapshotOf(text, records)).dump(2);
  const std::vector<RestoreRecord> again = ReadPedalsDocument(written, "written.json");
  FUZZ_CHECK(again.size() == records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    FUZZ_CHECK(again[i].index == records[i].index);
    FUZZ_CHECK(again[i].record.OutputMode == records[i].record.OutputMode);
    FUZZ_CHECK(again[i].record.CommonData == records[i].record.CommonData);
    FUZZ_CHECK(again[i].record.AdditionalData == records[i].record.AdditionalData);
  }
  FUZZ_CHECK(PedalsDocument(SnapshotOf(written, again)).dump(2) == written);
  return 0;
}
