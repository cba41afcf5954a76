#include <filesystem>
#include <ostream>

#include "cli/backup_file.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "formats/file_name.h"
#include "simulation/run_files.h"

namespace tredbox::cli {

PreparedCommand PrepareBackup(const CommandContext& context, const CommandArguments& arguments) {
  const std::string& name = arguments.positional[0];
  const bool toOutput = name == "-";
  const std::filesystem::path file = PathFromUtf8(name);
  // --force stands before or after the command; it also lets --record replace its file.
  const bool force = arguments.flags.count("force") > 0 || context.global.force;
  if (const std::string problem = RunFilesProblem(context.global, {{"the backup file", name}}); !problem.empty()) {
    context.err << "tredbox-cli backup: " << problem << '\n';
    return Refused(kExitBadInput);
  }
  // Refused before the foot switch is touched; the write itself checks again.
  std::error_code ignored;
  if (!toOutput && !force && std::filesystem::exists(file, ignored)) {
    context.err << "tredbox-cli backup: " << name << ": exists already; give --force to replace it\n";
    return Refused(kExitBadInput);
  }

  PreparedCommand backup;
  backup.work.run = [&context, &name, toOutput, file, force](CliSession* session) {
    const DeviceSnapshot snapshot = SnapshotOf(session->FootSwitch());
    if (toOutput) {
      // The document is the result; the confirmation would only be in its way.
      context.out << PedalsDocument(snapshot).dump(2) << '\n';
      return kExitDone;
    }
    const std::string problem = WriteBackupFile(file, PedalsDocument(snapshot).dump(2) + "\n", force);
    if (!problem.empty()) {
      context.err << "tredbox-cli backup: " << problem << '\n';
      return kExitBadInput;
    }
    context.out << "No." << snapshot.device << ": " << snapshot.pedalRecords.size() << " pedal record"
                << (snapshot.pedalRecords.size() == 1 ? "" : "s") << " written to " << name << '\n';
    return kExitDone;
  };
  return backup;
}

}  // namespace tredbox::cli
