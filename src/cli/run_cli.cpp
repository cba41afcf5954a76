#include "cli/run_cli.h"

#include <functional>
#include <map>
#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_texts.h"

namespace tredbox::cli {

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  const CommandLine line = ParseCommandLine(arguments);
  if (line.help) {
    out << (line.command.empty() ? ToolHelp() : CommandHelp(line.command));
    return kExitDone;
  }
  if (!line.error.empty()) {
    err << "tredbox-cli: " << line.error << '\n';
    return kExitBadInput;
  }
  static const std::map<std::string, std::function<int(const CommandContext&)>> commands{
      {"list", RunList},     {"show", RunShow},     {"describe", RunDescribe},
      {"set", RunSet},       {"pedals", RunPedals}, {"reset", RunReset},
      {"backup", RunBackup}, {"restore", RunRestore}, {"watch", RunWatch},
  };
  const CommandContext context{line.global, line.arguments, in, out, err};
  const int code = commands.at(line.command)(context);
  out.flush();
  return code;
}

}  // namespace tredbox::cli
