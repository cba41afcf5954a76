#include "cli/backup_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "formats/whole_file.h"

namespace tredbox::cli {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Writes all of `text` to `fd` and syncs it; 0 or the errno of the failure.
int WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

std::string WriteBackupFile(const std::filesystem::path& file, const std::string& text, bool replace) {
  const std::string name = file.string();
  if (!replace) {
    // O_EXCL: the file is created here or not at all, so nothing existing is touched.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) return name + ": exists already; give --force to replace it";
      return name + ": cannot be created (" + Reason(errno) + ")";
    }
    const int error = WriteAll(fd, text);
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    if (error != 0 || closeError != 0) {
      ::unlink(name.c_str());
      return name + ": cannot be written (" + Reason(error != 0 ? error : closeError) + ")";
    }
    return {};
  }
  // Replacing: a temporary file beside it renamed over the old one, so an interrupted
  // write leaves the old backup as it was.
  if (std::string reason = ReplaceFileWhole(file, text, FileReaders::Everybody); !reason.empty())
    return name + ": cannot be written (" + reason + ")";
  return {};
}

}  // namespace tredbox::cli
