#pragma once
// The commands of tredbox-cli, in one table: name, usage line, options, positional words,
// what the command needs (nothing, the session, a selected foot switch, its pedals read)
// and its own part. RunCli reads the command's options and checks its positional words
// and --device from the table, lets the command check the rest of its words (bad usage
// ends the run before any device is touched), opens and reads what the entry needs, and
// runs the command's work, which returns the exit code.

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/cli_session.h"
#include "cli/exit_codes.h"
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

// What a command needs before its work: RunCli does it for every command alike, after
// the command's words are checked and before the command runs.
enum class CommandNeeds {
  Nothing,             // no foot switch at all (describe)
  FootSwitches,        // the session: the HID platform and the search, none selected (list, doctor)
  SelectedFootSwitch,  // one foot switch searched and selected (--device N), version checked
  PedalsRead,          // that foot switch with every pedal read
};

// How many positional words a command takes, and what to say when they are not there.
// A command that takes none names the first surplus word, before --device is checked;
// otherwise `missing` is said after --device is checked.
struct Positionals {
  std::size_t fewest = 0;
  std::size_t most = 0;
  std::string missing;
};
inline constexpr std::size_t kAnyNumber = static_cast<std::size_t>(-1);

// A command that passed its own checks: what it does with what its entry needs. `session`
// is nullptr for CommandNeeds::Nothing.
struct CommandWork {
  // Once the foot switch is selected and before its pedals are read: whether the
  // command's words fit it (set: the pedal exists). kExitDone, or the exit code after
  // saying why; may be empty.
  std::function<int(FootSwitchSession& footSwitch)> fitsFootSwitch;
  std::function<int(CliSession* session)> run;
};

// What a command's own checks come to: the work, or the exit code of a refusal already
// said (nothing was opened).
struct PreparedCommand {
  CommandWork work;
  int refusal = kExitDone;
};
// A command refused by its own checks, with the exit code of what it already said.
PreparedCommand Refused(int exitCode);

using PrepareFunction = PreparedCommand (*)(const CommandContext& context, const CommandArguments& arguments);

struct CommandEntry {
  std::string name;
  std::string usage;  // the first line of the command's help
  std::set<std::string> valueOptions;
  std::set<std::string> flagOptions;
  bool keepUnknownOptions = false;  // set: SETTING has options of its own
  CommandNeeds needs = CommandNeeds::Nothing;
  Positionals positionals;
  // Flags of which at most one may be given.
  std::vector<std::string> exclusiveFlags;
  // The command's own checks of its words and files, before anything is opened.
  PrepareFunction prepare = nullptr;

  // Works on one selected foot switch, and so takes --device N.
  bool NeedsDevice() const { return needs == CommandNeeds::SelectedFootSwitch || needs == CommandNeeds::PedalsRead; }
  // The options the command's arguments are read with.
  std::set<std::string> ValueOptions() const;
};

const std::vector<CommandEntry>& CommandTable();
// nullptr for an unknown name.
const CommandEntry* FindCommand(const std::string& name);

PreparedCommand PrepareList(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareShow(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareDescribe(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareSet(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PreparePedals(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareReset(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareBackup(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareRestore(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareWatch(const CommandContext& context, const CommandArguments& arguments);
PreparedCommand PrepareDoctor(const CommandContext& context, const CommandArguments& arguments);

// A usage error (printed with the hint to the command's help): kExitBadInput.
int UsageError(const CommandContext& context, const std::string& command, const std::string& problem);
// The selected foot switch's pedals, as read: the pedals document's content.
DeviceSnapshot SnapshotOf(const FootSwitchSession& footSwitch);
// "pedal 0  中央ペダル" followed by the record's description, one indented line each, in
// `language`.
void PrintPedal(std::ostream& out, std::uint8_t pedalCount, int pedal, const PedalRecord& record, Language language);

}  // namespace tredbox::cli
