#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "device/exclusive_file_lock.h"

namespace tredbox {

std::unique_ptr<ExclusiveFileLock> ExclusiveFileLock::Take(const std::filesystem::path& file, LockedFile kind,
                                                           FileLockOutcome& outcome, int& error) {
  const int flags = kind == LockedFile::Existing ? O_RDONLY | O_CLOEXEC : O_RDWR | O_CREAT | O_CLOEXEC;
  const int fd = ::open(file.c_str(), flags, 0600);
  if (fd < 0) {
    error = errno;
    outcome = FileLockOutcome::Failed;
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno;
    outcome = error == EWOULDBLOCK ? FileLockOutcome::HeldElsewhere : FileLockOutcome::Failed;
    ::close(fd);
    return nullptr;
  }
  error = 0;
  outcome = FileLockOutcome::Taken;
  return std::unique_ptr<ExclusiveFileLock>(new ExclusiveFileLock(fd));
}

// Closing the descriptor releases the lock.
ExclusiveFileLock::~ExclusiveFileLock() { ::close(static_cast<int>(native_)); }

bool ExclusiveFileLock::Write(const std::string& text) {
  const int fd = static_cast<int>(native_);
  if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) return false;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

std::string ReadLockedFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

long CurrentProcessId() { return static_cast<long>(::getpid()); }

}  // namespace tredbox
