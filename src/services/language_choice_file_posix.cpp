#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "services/language_choice_file.h"

namespace tredbox::detail {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Writes all of `text` to `fd` and makes it reach the disk; 0 or the errno of the failure.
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

std::atomic<unsigned> temporaries{0};

}  // namespace

std::string MakePrivateFolders(const std::filesystem::path& folder) {
  // The missing folders from the top down, each readable by the user alone (0700).
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path level = folder; !level.empty() && level != level.parent_path();
       level = level.parent_path()) {
    struct stat status {};
    if (::lstat(level.c_str(), &status) == 0) break;
    if (errno != ENOENT) return Reason(errno);
    missing.push_back(level);
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level)
    if (::mkdir(level->c_str(), 0700) != 0 && errno != EEXIST) return Reason(errno);
  return {};
}

std::string ReplaceFileWith(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaries);
  // O_EXCL and O_NOFOLLOW: the temporary file is made here, not met, and no link is followed.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return Reason(errno);
  const int error = WriteAll(fd, content);
  const int closeError = ::close(fd) == 0 ? 0 : errno;
  // rename replaces a link in the file's place instead of following it, and the caller has
  // refused one already.
  if (error != 0 || closeError != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int cause = error != 0 ? error : closeError != 0 ? closeError : errno;
    ::unlink(temporary.c_str());
    return Reason(cause);
  }
  // The rename itself reaches the disk with the folder.
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return {};
}

}  // namespace tredbox::detail
