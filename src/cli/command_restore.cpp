/*
 * Writes the records of a pedals document, from a file or standard input, back to the selected
 * foot switch. Reading and parsing come first and need no device. The work then checks the records
 * against the connected foot switch, and programs them one by one in the document's order. Each
 * record is entered in the change report, which is printed even after a failure.
 */
#include <ostream>

#include "cli/change_report.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_confirmation.h"
#include "formats/file_name.h"
#include "formats/input_file.h"
#include "simulation/run_files.h"

namespace tredbox::cli {

PreparedCommand PrepareRestore(const CommandContext& context, const CommandArguments& arguments) {
  const std::string file = arguments.positional[0];
  const bool fromInput = file == "-";
  const std::string source = fromInput ? "standard input" : file;

  // This check comes before the input is read, so a conflict among the run's files ends the
  // command with nothing consumed.
  if (const std::string problem = RunFilesProblem(context.global, {{"the file to restore", file}}); !problem.empty()) {
    context.err << "tredbox-cli restore: " << problem << '\n';
    return Refused(kExitBadInput);
  }

  // All of the file is checked before the foot switch is touched; it is read only up to
  // its bound, so an endless input ends with a message.
  constexpr InputLimit kLimit{"a pedals document", kPedalsDocumentCap};
  InputText input;
  if (fromInput) {
    // The notice appears only when someone would have to type the document; piped input is read
    // without it.
    if (StandardInputIsTerminal()) {
#ifdef _WIN32
      context.err << "tredbox-cli restore: reading the pedals document from the terminal; end it with Ctrl+Z, Enter\n";
#else
      context.err << "tredbox-cli restore: reading the pedals document from the terminal; end it with Ctrl+D\n";
#endif
    }
    input = ReadInputStream(context.in, source, kLimit);
  } else {
    input = ReadInputFile(PathFromUtf8(file), kLimit);
  }
  if (!input.problem.empty()) {
    context.err << "tredbox-cli restore: " << input.problem << "; nothing was sent\n";
    return Refused(kExitBadInput);
  }
  std::vector<RestoreRecord> records;
  try {
    records = ReadPedalsDocument(input.text, source);
  } catch (const PedalsDocumentError& fault) {
    context.err << "tredbox-cli restore: " << fault.what() << "; nothing was sent\n";
    return Refused(kExitBadInput);
  }

  PreparedCommand restore;
  // The source and records are copied into the work because they are locals of this function,
  // which has returned by the time the work runs.
  restore.work.run = [&context, &arguments, source, records](CliSession* session) {
    FootSwitchSession& footSwitch = session->FootSwitch();
    const std::uint8_t pedals = footSwitch.PedalCount();
    // This can only be checked here, since the pedal count comes from the device. It precedes the
    // loop so that a misfit is refused before the first write.
    if (const std::string misfit = CheckRecordsFitDevice(records, pedals, source); !misfit.empty()) {
      context.err << "tredbox-cli restore: " << misfit << "; nothing was sent\n";
      return kExitBadInput;
    }

    const bool dryRun = arguments.flags.count("dry-run") > 0;
    ChangeReport report{"restore", "restored from " + source, footSwitch.Number(), pedals, dryRun, {}};
    int exitCode = kExitDone;
    for (const RestoreRecord& record : records) {
      // The change is entered as not sent before the write and marked sent only after success. If
      // the second of three records fails, the report holds the first as sent and the second as
      // not sent, and the third is absent. A dry run lists every record as not sent.
      report.changes.push_back({record.index, record.record, false});
      if (dryRun) continue;
      if (footSwitch.ProgramPedal(record.index, record.record, AdditionalChunks::Write).Failed()) {
        context.err << "tredbox-cli restore: stopped at pedal " << record.index
                    << "; it and the pedals after it in the file may not hold the backup (run tredbox-cli show)\n";
        exitCode = kExitDeviceFailed;
        break;
      }
      report.changes.back().sent = true;
    }
    PrintChangeReport(context.out, report, arguments.flags.count("json") > 0, context.global.language);
    return exitCode;
  };
  return restore;
}

}  // namespace tredbox::cli
