/*
 * Converts pedal records between memory and the JSON backup format, and checks read records
 * against a device. Writing goes from a snapshot through one JSON entry per pedal, with the raw
 * bytes as hex and a readable description beside them. Reading parses the text, checks it from the
 * root down to each record, and returns just the index and the raw setting, since the readable
 * parts are there for people. The fit check is a separate step because it needs the pedal count of
 * the connected foot switch, which the document's own count does not replace.
 */
#include "cli/pedals_document.h"

#include <algorithm>
#include <set>

#include "cli/pedal_names.h"
#include "formats/hex_text.h"
#include "formats/json_checker.h"
#include "device/device_operations.h"
#include "model/setting_description.h"

namespace tredbox::cli {

namespace {

using nlohmann::json;

// Checks the document on top of the JsonChecker helpers. Each fault goes through Fail with the
// JSON path of the place, such as "pedal_records[1].mode", so the message leads the user to the
// value.
class Reader : public JsonChecker<PedalsDocumentError> {
 public:
  using JsonChecker::JsonChecker;

  // Checks one entry and keeps its index, mode and data bytes. Keys outside the list are refused,
  // so a misspelt optional key does not pass unnoticed.
  RestoreRecord Record(const json& value, const std::string& where) const {
    if (!value.is_object()) Fail(where, "must be a JSON object");
    OnlyKeys(value, where, {"index", "name", "mode", "common", "additional", "description"});
    RestoreRecord record;
    record.index = static_cast<int>(Integer(Member(value, "index", where), where + ".index", 0, kPedalSlots - 1));
    record.record.OutputMode = static_cast<std::uint8_t>(Integer(Member(value, "mode", where), where + ".mode", 0, 255));
    record.record.CommonData = Hex<kCommonDataSize>(Member(value, "common", where), where + ".common");
    // A document may omit "additional" for modes that do not need it; AdditionalData then keeps
    // the default of a new PedalRecord. The mode must already be read here, because it decides
    // whether the omission is allowed.
    if (value.contains("additional")) {
      record.record.AdditionalData = Hex<kAdditionalDataSize>(value["additional"], where + ".additional");
    } else if (record.record.OutputMode == PluralSimultaneousKeyOutput) {
      Fail(where, "needs \"additional\" (mode 9 keeps outputs 2 to 10 there)");
    }
    // The name and description are checked for their type but not returned: editing them in a
    // backup changes nothing that is restored.
    if (value.contains("name")) Text(value["name"], where + ".name");
    if (value.contains("description")) {
      const json& lines = value["description"];
      if (!lines.is_array()) Fail(where + ".description", "must be a list of texts");
      for (std::size_t i = 0; i < lines.size(); ++i) Text(lines[i], where + ".description[" + std::to_string(i) + "]");
    }
    return record;
  }

  std::vector<RestoreRecord> Read(const json& root) const {
    if (!root.is_object()) Fail("", "must be a JSON object");
    OnlyKeys(root, "", {"format", "version", "device", "hardware_id", "firmware", "pedals", "pedal_records"});
    // The type is tested before the comparison, and a missing key is caught first because
    // operator[] on a const JSON object requires the key to exist.
    if (!root.contains("format") || !root["format"].is_string() || root["format"] != kPedalsFormat)
      Fail("", std::string("is not a pedals backup (\"format\" must be \"") + kPedalsFormat + "\")");
    const json& version = Member(root, "version", "");
    // JSON comparison treats 1.0 and 1 as equal, so the type check is what refuses a version
    // written as 1.0.
    if (!version.is_number_integer()) Fail("version", "must be a whole number");
    if (version != kPedalsFormatVersion)
      Fail("version", "version " + version.dump() + " is not supported (this tool reads version " +
                          std::to_string(kPedalsFormatVersion) + ")");
    // The device details are optional and describe where the backup came from. They are checked
    // when present, but the returned records do not carry them.
    if (root.contains("device")) Integer(root["device"], "device", 1, kMaxDevices);
    if (root.contains("hardware_id")) Text(root["hardware_id"], "hardware_id");
    if (root.contains("firmware")) {
      const json& firmware = root["firmware"];
      if (!firmware.is_array() || firmware.size() != 3) Fail("firmware", "must be three numbers [major, minor, revision]");
      for (std::size_t i = 0; i < 3; ++i) Integer(firmware[i], "firmware[" + std::to_string(i) + "]", 0, 255);
    }
    if (root.contains("pedals")) Integer(root["pedals"], "pedals", 0, 255);
    const json& records = Member(root, "pedal_records", "");
    if (!records.is_array()) Fail("pedal_records", "must be a list");
    if (records.empty()) Fail("pedal_records", "holds no pedal record; nothing to restore");
    std::vector<RestoreRecord> read;
    // Indices met so far. A second record for the same pedal is refused, since the two could
    // disagree about its setting.
    std::set<int> seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::string where = "pedal_records[" + std::to_string(i) + "]";
      RestoreRecord record = Record(records[i], where);
      if (!seen.insert(record.index).second)
        Fail(where + ".index", "pedal " + std::to_string(record.index) + " appears twice");
      read.push_back(record);
    }
    return read;
  }

};

}  // namespace

// Builds the root object. ordered_json keeps the keys in the order they are assigned here, so
// reordering these lines changes the printed document.
nlohmann::ordered_json PedalsDocument(const DeviceSnapshot& snapshot) {
  nlohmann::ordered_json document;
  document["format"] = kPedalsFormat;
  document["version"] = kPedalsFormatVersion;
  document["device"] = snapshot.device;
  document["hardware_id"] = snapshot.hardwareId;
  document["firmware"] = {snapshot.firmware.major, snapshot.firmware.minor, snapshot.firmware.revision};
  document["pedals"] = snapshot.pedals;
  // Starts as an explicit empty array, so a snapshot without records still gives a list. Reader
  // refuses such a list as holding nothing to restore.
  document["pedal_records"] = nlohmann::ordered_json::array();
  for (const PedalSnapshot& pedal : snapshot.pedalRecords)
    document["pedal_records"].push_back(PedalRecordJson(snapshot.pedals, pedal.index, pedal.record));
  return document;
}

// The pedal count is needed only for the name, because the same index means a different pedal on
// foot switches with different counts.
nlohmann::ordered_json PedalRecordJson(std::uint8_t pedalCount, int index, const PedalRecord& record) {
  nlohmann::ordered_json entry;
  entry["index"] = index;
  entry["name"] = PedalName(pedalCount, index);
  entry["mode"] = record.OutputMode;
  entry["common"] = ToHex(record.CommonData);
  entry["additional"] = ToHex(record.AdditionalData);
  entry["description"] = SplitDescriptionLines(DescribeSetting(record));
  return entry;
}

// The source name goes to the reader first, so that parse errors and content errors can both name
// it.
std::vector<RestoreRecord> ReadPedalsDocument(const std::string& jsonText, const std::string& sourceName) {
  Reader reader(sourceName);
  return reader.Read(reader.Parse(jsonText));
}

// Stops at the first record that does not fit. With two usable pedals, a record of index 2 gives
// the message with "indices 0 to 1".
std::string CheckRecordsFitDevice(const std::vector<RestoreRecord>& records, std::uint8_t devicePedals,
                                  const std::string& sourceName) {
  const int usable = PedalLoopCount(devicePedals);
  for (const RestoreRecord& record : records) {
    // Zero usable pedals need their own wording, as the general message would give the range "0 to
    // -1".
    if (record.index >= usable && usable == 0)
      return sourceName + ": holds pedal " + std::to_string(record.index) + ", but the foot switch reports no pedals";
    if (record.index >= usable)
      return sourceName + ": holds pedal " + std::to_string(record.index) + ", but the foot switch has " +
             std::to_string(devicePedals) + (devicePedals == 1 ? " pedal" : " pedals") + " (indices 0 to " +
             std::to_string(usable - 1) + ")";
  }
  return {};
}

}  // namespace tredbox::cli
