#pragma once
// The commands of tredbox-cli, in one table: name, usage line, options, whether the
// command works on one selected foot switch (and so takes --device N), and the function
// that runs it. The run reads the command's options from the table; each function checks
// the rest of its arguments first (bad usage ends the run before any device is touched),
// then works through a CliSession, and returns the exit code.

#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_session.h"
#include "cli/pedals_document.h"

namespace tredbox::cli {

struct CommandContext {
  const GlobalOptions& global;
  const std::vector<std::string>& arguments;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // The error stream itself, past the filter that silences the command once a replayed
  // recording has stopped: where the replay's stop message goes.
  std::ostream& replayErr;
  // Set when a recording played back with --simulate=FILE stopped: the run then fails.
  bool& replayStopped;
  // Set when the recording or the trace could not be written whole: the run then fails.
  bool& writeFailed;
};

using CommandFunction = int (*)(const CommandContext& context, const CommandArguments& arguments);

struct CommandSpec {
  std::string name;
  std::string usage;  // the first line of the command's help
  std::set<std::string> valueOptions;
  std::set<std::string> flagOptions;
  bool keepUnknownOptions = false;  // set: SETTING has options of its own
  bool needsDevice = false;         // works on one selected foot switch; takes --device N
  CommandFunction run = nullptr;

  // The options the command's arguments are read with.
  std::set<std::string> ValueOptions() const;
};

const std::vector<CommandSpec>& CommandTable();
// nullptr for an unknown name.
const CommandSpec* FindCommand(const std::string& name);

int RunList(const CommandContext& context, const CommandArguments& arguments);
int RunShow(const CommandContext& context, const CommandArguments& arguments);
int RunDescribe(const CommandContext& context, const CommandArguments& arguments);
int RunSet(const CommandContext& context, const CommandArguments& arguments);
int RunPedals(const CommandContext& context, const CommandArguments& arguments);
int RunReset(const CommandContext& context, const CommandArguments& arguments);
int RunBackup(const CommandContext& context, const CommandArguments& arguments);
int RunRestore(const CommandContext& context, const CommandArguments& arguments);
int RunWatch(const CommandContext& context, const CommandArguments& arguments);
int RunDoctor(const CommandContext& context, const CommandArguments& arguments);

// Shared by the commands: a usage error (printed with the hint to the command's help)
// gives kExitBadInput.
int UsageError(const CommandContext& context, const std::string& command, const std::string& problem);
// Opens the session; nullptr after printing why (`exitCode` says how to end).
std::unique_ptr<CliSession> OpenSession(const CommandContext& context, int& exitCode);
// The device set-up of every command that works on one foot switch: opens the session,
// searches and selects foot switch `number` (SelectDevice); the session's FootSwitch()
// is then the foot switch to work on. nullptr after printing why, with `exitCode` set.
std::unique_ptr<CliSession> OpenDevice(const CommandContext& context, std::optional<int> number, int& exitCode);
// The selected foot switch's pedals, as read: the pedals document's content.
DeviceSnapshot SnapshotOf(const FootSwitchSession& footSwitch);
// "pedal 0  中央ペダル" followed by the record's description, one indented line each.
void PrintPedal(std::ostream& out, std::uint8_t pedalCount, int pedal, const PedalRecord& record);

}  // namespace tredbox::cli
