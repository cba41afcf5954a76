#include <fstream>
#include <iterator>
#include <ostream>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/pedal_names.h"

namespace tredbox::cli {

int RunRestore(const CommandContext& context, const CommandArguments& arguments) {
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "restore", error);
  if (arguments.positional.size() != 1) return UsageError(context, "restore", "needs one FILE");
  const std::string file = arguments.positional[0];

  // All of the file is checked before the foot switch is touched.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    context.err << "tredbox-cli restore: " << file << ": cannot be read (missing or no permission)\n";
    return kExitBadInput;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<RestoreRecord> records;
  try {
    records = ReadPedalsDocument(text, file);
  } catch (const PedalsDocumentError& fault) {
    context.err << "tredbox-cli restore: " << fault.what() << "; nothing was sent\n";
    return kExitBadInput;
  }

  int exitCode = kExitDone;
  SelectedDevice selected;
  const auto session = OpenDevice(context, device, selected, exitCode);
  if (!session) return exitCode;
  const std::uint8_t pedals = selected.found.pedals;
  if (const std::string misfit = CheckRecordsFitDevice(records, pedals, file); !misfit.empty()) {
    context.err << "tredbox-cli restore: " << misfit << "; nothing was sent\n";
    return kExitBadInput;
  }

  for (const RestoreRecord& record : records) {
    if (session->Operations().ProgramPedalSetting(selected.found.number, record.index, record.record, true)) {
      context.err << "tredbox-cli restore: stopped at pedal " << record.index
                  << "; it and the pedals after it in the file may not hold the backup (run show)\n";
      return kExitDeviceFailed;
    }
    context.out << "pedal " << record.index << "  " << PedalName(pedals, record.index) << "  restored\n";
  }
  return kExitDone;
}

}  // namespace tredbox::cli
