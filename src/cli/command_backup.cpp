/*
 * Reads all pedal records of one foot switch and writes them as one JSON document to a file or to
 * standard output. Bad arguments, clashing file names and an existing target are turned down
 * before OpenDevice. After that the order matters: ReadAllPedals has to succeed before SnapshotOf
 * takes the session's state, or the document would lack records. A step that fails ends the
 * command with its own exit code.
 */
#include <filesystem>
#include <ostream>

#include "cli/backup_file.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "formats/file_name.h"
#include "simulation/run_files.h"

namespace tredbox::cli {

int RunBackup(const CommandContext& context, const CommandArguments& arguments) {
  std::string error;
  // DeviceOption tells of a bad value through `error`, so that is tested before `device` is used.
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "backup", error);
  if (arguments.positional.size() != 1) return UsageError(context, "backup", "needs one FILE (- for standard output)");
  const std::string& name = arguments.positional[0];
  // Only the exact word "-" means standard output; a file of that name can be given as "./-".
  const bool toOutput = name == "-";
  const std::filesystem::path file = PathFromUtf8(name);
  // --force stands before or after the command; it also lets --record replace its file.
  const bool force = arguments.flags.count("force") > 0 || context.global.force;
  if (const std::string problem = RunFilesProblem(context.global, {{"the backup file", name}}); !problem.empty()) {
    context.err << "tredbox-cli backup: " << problem << '\n';
    return kExitBadInput;
  }
  // Refused before the foot switch is touched; the write itself checks again.
  std::error_code ignored;
  // This overload of exists does not throw: when the path cannot be examined it returns false, and
  // the attempt to write decides.
  if (!toOutput && !force && std::filesystem::exists(file, ignored)) {
    context.err << "tredbox-cli backup: " << name << ": exists already; give --force to replace it\n";
    return kExitBadInput;
  }

  int exitCode = kExitDone;
  const auto session = OpenDevice(context, device, exitCode);
  if (!session) return exitCode;
  if (const int code = ReadAllPedals(*session, context.err); code != kExitDone) return code;

  const DeviceSnapshot snapshot = SnapshotOf(session->FootSwitch());
  if (toOutput) {
    // The document is the result; the confirmation would only be in its way.
    context.out << PedalsDocument(snapshot).dump(2) << '\n';
    return kExitDone;
  }
  // dump ends without a line break, so one is added to make the file match what standard output
  // gets.
  const std::string problem = WriteBackupFile(file, PedalsDocument(snapshot).dump(2) + "\n", force);
  if (!problem.empty()) {
    context.err << "tredbox-cli backup: " << problem << '\n';
    return kExitBadInput;
  }
  context.out << "No." << snapshot.device << ": " << snapshot.pedalRecords.size() << " pedal record"
              << (snapshot.pedalRecords.size() == 1 ? "" : "s") << " written to " << name << '\n';
  return kExitDone;
}

}  // namespace tredbox::cli
