#include "cli/run_cli.h"

#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_texts.h"

namespace tredbox::cli {

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  const CommandLine line = ParseCommandLine(arguments);
  if (line.version) {
    out << "tredbox-cli " << TREDBOX_VERSION << '\n';
    return kExitDone;
  }
  if (line.help) {
    out << (line.command.empty() ? ToolHelp() : CommandHelp(line.command));
    return kExitDone;
  }
  if (!line.error.empty()) {
    err << "tredbox-cli: " << line.error << '\n';
    return kExitBadInput;
  }
  const CommandSpec& command = *FindCommand(line.command);
  bool replayStopped = false;
  bool writeFailed = false;
  const CommandContext context{line.global, line.arguments, in, out, err, replayStopped, writeFailed};
  const CommandArguments read = ReadCommandArguments(context.arguments, command.ValueOptions(),
                                                      command.flagOptions, command.keepUnknownOptions);
  const int code = read.error.empty() ? command.run(context, read)
                                      : UsageError(context, command.name, read.error);
  out.flush();
  if (replayStopped) return kExitDeviceFailed;
  // The command may have done its work; the file the user meant to keep is not whole.
  return writeFailed && code == kExitDone ? kExitDeviceFailed : code;
}

}  // namespace tredbox::cli
