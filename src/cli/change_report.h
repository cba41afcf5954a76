#pragma once
// What set, reset and restore did to the foot switch's pedals (or, with --dry-run, would
// do), printed on standard output as text or as one JSON document:
//
// {"action": "set", "device": 1, "dry_run": false,
//  "pedal_records": [{"index": 0, "name": "...", "mode": 1, "common": "<26 hex digits>",
//                     "additional": "<126 hex digits>", "description": ["..."], "sent": true}]}
//
// A pedal whose sending failed is listed with "sent": false in JSON; the text names only
// what was sent (the failure itself is on standard error).

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/language.h"
#include "model/pedal_record.h"

namespace tredbox::cli {

struct PedalChange {
  int index = 0;
  PedalRecord record;  // as sent, or as it would be sent
  bool sent = false;
};

struct ChangeReport {
  std::string action;   // "set", "reset" or "restore"
  std::string done;     // the text's verb for a sent pedal: "programmed", "reset to ..."
  int device = 0;
  std::uint8_t pedals = 0;  // the device's pedal count, for the names
  bool dryRun = false;
  std::vector<PedalChange> changes;
};

// The text names the pedals and describes their settings in `language`; the JSON document
// keeps the Japanese texts.
void PrintChangeReport(std::ostream& out, const ChangeReport& report, bool json,
                       Language language = Language::Japanese);

// The record's setting description in `language`, one line each, indented by two spaces.
void PrintDescription(std::ostream& out, const PedalRecord& record, Language language = Language::Japanese);

}  // namespace tredbox::cli
