#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "formats/file_name.h"
#include "formats/line_file.h"

namespace tredbox {

LineFile::LineFile(const std::filesystem::path& file, Existing existing) : name_(Utf8FromPath(file)) {
  // O_EXCL: a file that exists (a link too) is left as it is; O_NOFOLLOW: a link put where
  // the file is to be replaced does not send the lines elsewhere.
  // O_NONBLOCK: a FIFO with no reader is refused at once instead of waited on.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK |
                    (existing == Existing::Refuse ? O_EXCL : O_TRUNC);
  fd_ = ::open(file.c_str(), flags, 0644);
  if (fd_ >= 0) {
    // Each line is then written whole, however long the system takes.
    const int status = ::fcntl(fd_, F_GETFL);
    if (status != -1) ::fcntl(fd_, F_SETFL, status & ~O_NONBLOCK);
    opened_ = true;
    return;
  }
  const int error = errno;
  if (error == ENXIO) problem_ = name_ + ": is a FIFO that no program reads; give a regular file";
  else if (error == EEXIST) problem_ = name_ + ": exists already; give --force to replace it";
  else if (error == ELOOP) problem_ = name_ + ": is a link; name the file itself";
  else problem_ = name_ + ": cannot be written (" + std::strerror(error) + ")";
}

LineFile::~LineFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineFile::WriteAll(const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      problem_ = name_ + ": cannot be written (" + std::strerror(errno) + ")";
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool LineFile::WriteLine(const std::string& line) {
  if (!opened_ || !problem_.empty()) return false;
  // One write per line: nothing is held back in the program, so there is nothing to flush.
  return WriteAll(line + '\n');
}

}  // namespace tredbox
