#include "cli/run_cli.h"

#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_texts.h"
#include "cli/replay_stop_silence.h"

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
  // The replay's stop message goes to `err` itself; the command's words after it are dropped.
  ReplayStopSilence outFilter(out, replayStopped);
  ReplayStopSilence errFilter(err, replayStopped);
  std::ostream commandOut(&outFilter);
  std::ostream commandErr(&errFilter);
  const CommandContext context{line.global, line.arguments, in,           commandOut,
                               commandErr,  err,            replayStopped, writeFailed};
  const CommandArguments read = ReadCommandArguments(context.arguments, command.ValueOptions(),
                                                      command.flagOptions, command.keepUnknownOptions);
  const int code = read.error.empty() ? command.run(context, read)
                                      : UsageError(context, command.name, read.error);
  commandOut.flush();
  out.flush();
  if (replayStopped) return kExitDeviceFailed;
  // The command may have done its work; the file the user meant to keep is not whole.
  return writeFailed && code == kExitDone ? kExitDeviceFailed : code;
}

}  // namespace tredbox::cli
