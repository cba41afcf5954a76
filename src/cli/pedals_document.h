#pragma once
// The pedals document: what `show --json` prints and `backup` writes, and what `restore`
// reads back. Reading validates the whole document before anything is used.
//
// {"format": "tredbox-pedals", "version": 1, "device": 1, "hardware_id": "...",
//  "firmware": [1, 2, 3], "pedals": 3,
//  "pedal_records": [{"index": 0, "name": "...", "mode": 1, "common": "<26 hex digits>",
//                     "additional": "<126 hex digits>", "description": ["...", "..."]}]}

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/command_set.h"
#include "model/pedal_record.h"

namespace tredbox::cli {

inline constexpr const char* kPedalsFormat = "tredbox-pedals";
inline constexpr int kPedalsFormatVersion = 1;
// The most a pedals document read by restore may hold, from a file or standard input. The
// largest backup, three pedals each with a series of outputs, is about 2 KiB.
inline constexpr std::size_t kPedalsDocumentCap = 64 * 1024;

struct PedalSnapshot {
  int index = 0;
  PedalRecord record;
};

struct DeviceSnapshot {
  int device = 0;
  std::string hardwareId;
  FirmwareVersion firmware;
  std::uint8_t pedals = 0;  // as the device reported it
  std::vector<PedalSnapshot> pedalRecords;
};

nlohmann::ordered_json PedalsDocument(const DeviceSnapshot& snapshot);
// One entry of "pedal_records": index, name, mode, common, additional, description.
nlohmann::ordered_json PedalRecordJson(std::uint8_t pedalCount, int index, const PedalRecord& record);

// A document that cannot be used; what() names the file, the place and the fault.
class PedalsDocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RestoreRecord {
  int index = 0;
  PedalRecord record;
};

// Every record of the document, checked: format and version, JSON types, hex lengths,
// pedal indices 0..2 and unique. Throws PedalsDocumentError.
std::vector<RestoreRecord> ReadPedalsDocument(const std::string& jsonText, const std::string& sourceName);

// Empty when every record has a pedal the device has; otherwise the fault.
std::string CheckRecordsFitDevice(const std::vector<RestoreRecord>& records, std::uint8_t devicePedals,
                                  const std::string& sourceName);

}  // namespace tredbox::cli
