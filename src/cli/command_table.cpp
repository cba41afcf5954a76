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
      {"describe", "tredbox-cli describe MODE COMMON_HEX [ADDITIONAL_HEX] [--exact]", {}, {"exact"}, false, false,
       RunDescribe},
      {"set", "tredbox-cli set [--device N] PEDAL SETTING", {}, {}, true, true, RunSet},
      {"pedals", "tredbox-cli pedals [--device N] COUNT", {}, {}, false, true, RunPedals},
      {"reset", "tredbox-cli reset [--device N] [--yes]", {}, {"yes"}, false, true, RunReset},
      {"backup", "tredbox-cli backup [--device N] [--force] FILE", {}, {"force"}, false, true, RunBackup},
      {"restore", "tredbox-cli restore [--device N] FILE", {}, {}, false, true, RunRestore},
      {"watch", "tredbox-cli watch [--device N]", {}, {}, false, true, RunWatch},
  };
  return table;
}

const CommandSpec* FindCommand(const std::string& name) {
  for (const CommandSpec& command : CommandTable())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace tredbox::cli
