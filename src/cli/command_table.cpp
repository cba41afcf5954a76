#include "cli/commands.h"

namespace tredbox::cli {

std::set<std::string> CommandSpec::ValueOptions() const {
  std::set<std::string> options = valueOptions;
  if (needsDevice) options.insert("device");
  return options;
}

const std::vector<CommandSpec>& CommandTable() {
  static const std::vector<CommandSpec> table{
      {"list", "tredbox-cli list [--json]", {}, {"json"}, false, false, RunList},
      {"show", "tredbox-cli show [--device N] [--json]", {}, {"json"}, false, true, RunShow},
      {"describe", "tredbox-cli describe MODE COMMON_HEX [ADDITIONAL_HEX] [--exact | --json]", {}, {"exact", "json"},
       false, false, RunDescribe},
      {"set", "tredbox-cli set [--device N] [--dry-run] [--json] PEDAL SETTING", {}, {"dry-run", "json"}, true, true,
       RunSet},
      {"pedals", "tredbox-cli pedals [--device N] [--json] COUNT", {}, {"json"}, false, true, RunPedals},
      {"reset", "tredbox-cli reset [--device N] [--yes] [--json]", {}, {"yes", "json"}, false, true, RunReset},
      {"backup", "tredbox-cli backup [--device N] [--force] FILE|-", {}, {"force"}, false, true, RunBackup},
      {"restore", "tredbox-cli restore [--device N] [--dry-run] [--json] FILE|-", {}, {"dry-run", "json"}, false, true,
       RunRestore},
      {"watch", "tredbox-cli watch [--device N] [--json]", {}, {"json"}, false, true, RunWatch},
      {"doctor", "tredbox-cli doctor [--json]", {}, {"json"}, false, false, RunDoctor},
  };
  return table;
}

const CommandSpec* FindCommand(const std::string& name) {
  for (const CommandSpec& command : CommandTable())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace tredbox::cli
