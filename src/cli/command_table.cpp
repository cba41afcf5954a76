/*
 * Defines the commands in one static table and looks them up by name. Each row joins a name and
 * usage line with the options, what the command needs from a device, the limits on its positional
 * arguments and the function that prepares its work.
 */
#include "cli/commands.h"

namespace tredbox::cli {

std::set<std::string> CommandEntry::ValueOptions() const {
  std::set<std::string> options = valueOptions;
  // The device option follows from NeedsDevice(), so no row has to list it and the two cannot
  // disagree.
  if (NeedsDevice()) options.insert("device");
  return options;
}

const std::vector<CommandEntry>& CommandTable() {
  using N = CommandNeeds;
  // Built on the first call and kept for the rest of the run, which is what keeps the pointers
  // from FindCommand valid. The values are matched to the fields by position, so their order
  // matters.
  static const std::vector<CommandEntry> table{
      {"list", "tredbox-cli list [--json]", {}, {"json"}, false, N::FootSwitches, {}, {}, PrepareList},
      {"show", "tredbox-cli show [--device N] [--json]", {}, {"json"}, false, N::PedalsRead, {}, {}, PrepareShow},
      {"describe", "tredbox-cli describe MODE COMMON_HEX [ADDITIONAL_HEX] [--exact | --json]", {}, {"exact", "json"},
       false, N::Nothing, {2, 3, "needs MODE COMMON_HEX and optionally ADDITIONAL_HEX"}, {"exact", "json"},
       PrepareDescribe},
      {"set", "tredbox-cli set [--device N] [--dry-run] [--json] PEDAL SETTING", {}, {"dry-run", "json"}, true,
       N::PedalsRead, {1, kAnyNumber, "needs PEDAL and SETTING"}, {}, PrepareSet},
      {"pedals", "tredbox-cli pedals [--device N] [--json] COUNT", {}, {"json"}, false, N::SelectedFootSwitch,
       {1, 1, "needs COUNT (1, 2 or 3)"}, {}, PreparePedals},
      {"reset", "tredbox-cli reset [--device N] [--yes] [--json]", {}, {"yes", "json"}, false, N::PedalsRead, {}, {},
       PrepareReset},
      {"backup", "tredbox-cli backup [--device N] [--force] FILE|-", {}, {"force"}, false, N::PedalsRead,
       {1, 1, "needs one FILE (- for standard output)"}, {}, PrepareBackup},
      {"restore", "tredbox-cli restore [--device N] [--dry-run] [--json] FILE|-", {}, {"dry-run", "json"}, false,
       N::SelectedFootSwitch, {1, 1, "needs one FILE (- for standard input)"}, {}, PrepareRestore},
      {"watch", "tredbox-cli watch [--device N] [--json]", {}, {"json"}, false, N::SelectedFootSwitch, {}, {},
       PrepareWatch},
      {"doctor", "tredbox-cli doctor [--json]", {}, {"json"}, false, N::FootSwitches, {}, {}, PrepareDoctor},
  };
  return table;
}

const CommandEntry* FindCommand(const std::string& name) {
  // The name must match exactly: "desc" does not find describe.
  for (const CommandEntry& command : CommandTable())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace tredbox::cli
