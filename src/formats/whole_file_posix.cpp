#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "formats/whole_file.h"

namespace tredbox {

namespace {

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

}  // namespace

std::string ReplaceFileWhole(const std::filesystem::path& file, const std::string& content, FileReaders readers) {
  // mkostemp makes a file of a name no other has guessed (O_EXCL: a file or a link already
  // in its place is never opened), readable by the owner alone.
  std::string name = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  const std::filesystem::path temporary = name;
  if (readers == FileReaders::Everybody && ::fchmod(fd, 0644) != 0) {
    const int cause = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return std::strerror(cause);
  }
  const int error = WriteAll(fd, content);
  const int closeError = ::close(fd) == 0 ? 0 : errno;
  if (error != 0 || closeError != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int cause = error != 0 ? error : closeError != 0 ? closeError : errno;
    ::unlink(temporary.c_str());
    return std::strerror(cause);
  }
  // The rename itself reaches the disk with the folder.
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return {};
}

NewFileResult CreateFileWhole(const std::filesystem::path& file, const std::string& content, FileReaders readers) {
  NewFileResult result;
  const mode_t mode = readers == FileReaders::OwnerOnly ? 0600 : 0644;
  // O_EXCL: made here or not at all (a link in its place counts as something there).
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
  if (fd < 0) {
    if (errno == EEXIST) result.existed = true;
    else result.reason = std::strerror(errno);
    return result;
  }
  const int error = WriteAll(fd, content);
  const int closeError = ::close(fd) == 0 ? 0 : errno;
  if (error != 0 || closeError != 0) {
    ::unlink(file.c_str());
    result.reason = std::strerror(error != 0 ? error : closeError);
  }
  return result;
}

std::string MakePrivateFolders(const std::filesystem::path& folder) {
  // The missing folders from the top down, each readable by the user alone (0700).
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path level = folder; !level.empty() && level != level.parent_path();
       level = level.parent_path()) {
    struct stat status {};
    if (::lstat(level.c_str(), &status) == 0) break;
    if (errno != ENOENT) return std::strerror(errno);
    missing.push_back(level);
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level)
    if (::mkdir(level->c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  return {};
}

}  // namespace tredbox
