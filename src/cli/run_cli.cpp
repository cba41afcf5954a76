#include "cli/run_cli.h"

#include <memory>
#include <optional>
#include <ostream>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/help_texts.h"
#include "cli/replay_stop_silence.h"

namespace tredbox::cli {

namespace {

// The checks every command's words get from its entry: flags that exclude each other, a
// surplus word for a command that takes none, --device, the count of positional words.
struct CheckedWords {
  int code = kExitDone;       // kExitBadInput after the usage error
  std::optional<int> device;  // --device N
};
CheckedWords CheckWords(const CommandContext& context, const CommandEntry& command, const CommandArguments& arguments) {
  const auto refuse = [&](const std::string& problem) {
    return CheckedWords{UsageError(context, command.name, problem), std::nullopt};
  };
  std::vector<std::string> given;
  for (const std::string& flag : command.exclusiveFlags)
    if (arguments.flags.count(flag)) given.push_back(flag);
  if (given.size() > 1) return refuse("--" + given[0] + " and --" + given[1] + " cannot be used together");
  const Positionals& positionals = command.positionals;
  if (positionals.most == 0 && !arguments.positional.empty())
    return refuse("takes no argument \"" + arguments.positional[0] + "\"");
  CheckedWords checked;
  if (command.NeedsDevice()) {
    std::string error;
    checked.device = DeviceOption(arguments, error);
    if (!error.empty()) return refuse(error);
  }
  const std::size_t count = arguments.positional.size();
  if (count < positionals.fewest || count > positionals.most) return refuse(positionals.missing);
  return checked;
}

// What the entry needs, then the command's work: the session, the selected foot switch
// and its pedals read, as far as the entry says. The session ends (and says what it could
// not write) before the run's exit code is taken.
int RunCommand(const CommandContext& context, const CommandEntry& command, const CommandArguments& arguments) {
  const CheckedWords words = CheckWords(context, command, arguments);
  if (words.code != kExitDone) return words.code;
  const PreparedCommand prepared = command.prepare(context, arguments);
  if (prepared.refusal != kExitDone) return prepared.refusal;
  const CommandWork& work = prepared.work;
  if (command.needs == CommandNeeds::Nothing) return work.run(nullptr);

  const std::unique_ptr<CliSession> session =
      CliSession::Open(context.global, context.err, &context.replayStopped, &context.replayErr, &context.writeFailed);
  if (!session) return kExitBadInput;
  int code = kExitDone;
  if (command.NeedsDevice()) {
    if (code = SelectDevice(*session, words.device, context.err); code != kExitDone) return code;
    if (work.fitsFootSwitch && (code = work.fitsFootSwitch(session->FootSwitch())) != kExitDone) return code;
    if (command.needs == CommandNeeds::PedalsRead && (code = ReadAllPedals(*session, context.err)) != kExitDone)
      return code;
  }
  return work.run(session.get());
}

}  // namespace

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
  const CommandEntry& command = *FindCommand(line.command);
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
  const int code = read.error.empty() ? RunCommand(context, command, read)
                                      : UsageError(context, command.name, read.error);
  commandOut.flush();
  out.flush();
  // Every exit code of the run is decided here: a stopped replay fails the run whatever
  // the command said, and a file the user meant to keep that is not whole fails a run
  // that had done its work.
  if (replayStopped) return kExitDeviceFailed;
  return writeFailed && code == kExitDone ? kExitDeviceFailed : code;
}

}  // namespace tredbox::cli
