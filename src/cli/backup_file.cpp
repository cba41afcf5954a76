#include "cli/backup_file.h"

#include "formats/file_name.h"
#include "formats/whole_file.h"

namespace tredbox::cli {

std::string WriteBackupFile(const std::filesystem::path& file, const std::string& text, bool replace) {
  const std::string name = Utf8FromPath(file);
  if (!replace) {
    const NewFileResult created = CreateFileWhole(file, text, FileReaders::Everybody);
    if (created.existed) return name + ": exists already; give --force to replace it";
    if (!created.reason.empty()) return name + ": cannot be created (" + created.reason + ")";
    return {};
  }
  // Replacing: a temporary file beside it renamed over the old one, so an interrupted
  // write leaves the old backup as it was.
  if (std::string reason = ReplaceFileWhole(file, text, FileReaders::Everybody); !reason.empty())
    return name + ": cannot be written (" + reason + ")";
  return {};
}

}  // namespace tredbox::cli
