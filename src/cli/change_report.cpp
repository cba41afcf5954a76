/*
 * Turns one finished ChangeReport into output, either text for a reader or a single JSON document.
 * Both forms walk the same list of changes in order, but the text leaves out pedals that were not
 * sent, while the JSON lists each one with its "sent" value. The language reaches only the text
 * form.
 */
#include "cli/change_report.h"

#include <nlohmann/json.hpp>

#include "cli/pedal_names.h"
#include "cli/pedals_document.h"
#include "formats/hex_text.h"
#include "model/setting_description.h"

namespace tredbox::cli {

namespace {

void PrintChangeText(std::ostream& out, const ChangeReport& report, Language language) {
  for (const PedalChange& change : report.changes) {
    // In a dry run nothing is sent, so there the unsent pedals are the ones to show.
    if (!change.sent && !report.dryRun) continue;
    out << "No." << report.device << " pedal " << change.index << "  " << PedalName(report.pedals, change.index, language)
        << ": " << (report.dryRun ? "would be " + report.done + " (dry run: nothing was sent)" : report.done) << '\n';
    if (report.dryRun) {
      out << "  sends mode " << int{change.record.OutputMode} << ", parameters " << ToHex(change.record.CommonData);
      // The additional data is shown for this output mode only; for other modes the line ends
      // after the parameters.
      if (change.record.OutputMode == PluralSimultaneousKeyOutput)
        out << ", additional " << ToHex(change.record.AdditionalData);
      out << '\n';
    }
    PrintDescription(out, change.record, language);
  }
}

}  // namespace

void PrintDescription(std::ostream& out, const PedalRecord& record, Language language) {
  for (const std::string& line : SplitDescriptionLines(DescribeSetting(record, language))) out << "  " << line << '\n';
}

void PrintChangeReport(std::ostream& out, const ChangeReport& report, bool json, Language language) {
  if (!json) {
    PrintChangeText(out, report, language);
    return;
  }
  // ordered_json keeps the keys in the order they are added, so the order of the assignments below
  // is the order printed.
  nlohmann::ordered_json document;
  document["action"] = report.action;
  document["device"] = report.device;
  document["dry_run"] = report.dryRun;
  document["pedal_records"] = nlohmann::ordered_json::array();
  for (const PedalChange& change : report.changes) {
    nlohmann::ordered_json entry = PedalRecordJson(report.pedals, change.index, change.record);
    entry["sent"] = change.sent;
    document["pedal_records"].push_back(entry);
  }
  out << document.dump(2) << '\n';
}

}  // namespace tredbox::cli
