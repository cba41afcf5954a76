#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "formats/file_name.h"
#include "formats/input_file.h"

namespace tredbox {

namespace {

// What a file that is not a regular one is, for its refusal.
std::string NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a FIFO (named pipe), not a file; give a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a file; give a regular file";
  return "is a device, not a file; give a regular file";
}

// Closes the descriptor whatever way the read ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

InputText ReadInputFile(const std::filesystem::path& file, const InputLimit& limit) {
  const std::string name = Utf8FromPath(file);
  InputText input;
  // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one;
  // the kind of file is checked on what was opened, so nothing is read from anything but
  // a regular file.
  const Descriptor opened{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (opened.fd < 0) {
    const int error = errno;
    if (error == ENOENT) input.problem = name + ": cannot be read (no such file)";
    else if (error == EACCES) input.problem = name + ": cannot be read (no permission)";
    else input.problem = name + ": cannot be read (" + std::strerror(error) + ")";
    return input;
  }
  struct stat status {};
  if (::fstat(opened.fd, &status) != 0) {
    input.problem = name + ": cannot be read (" + std::strerror(errno) + ")";
    return input;
  }
  if (!S_ISREG(status.st_mode)) {
    input.problem = name + ": " + NotAFile(status.st_mode);
    return input;
  }
  if (status.st_size > 0 && static_cast<unsigned long long>(status.st_size) > limit.bytes) {
    input.problem = TooLargeProblem(name, limit);
    return input;
  }
  // The file may grow while it is read: never more than the limit and one byte.
  char buffer[64 * 1024];
  while (input.text.size() <= limit.bytes) {
    const std::size_t wanted = std::min(sizeof buffer, limit.bytes + 1 - input.text.size());
    const ssize_t got = ::read(opened.fd, buffer, wanted);
    if (got < 0) {
      if (errno == EINTR) continue;
      input.text.clear();
      input.problem = name + ": cannot be read (" + std::strerror(errno) + ")";
      return input;
    }
    if (got == 0) break;
    input.text.append(buffer, static_cast<std::size_t>(got));
  }
  if (input.text.size() > limit.bytes) {
    input.text.clear();
    input.problem = TooLargeProblem(name, limit);
  }
  return input;
}

}  // namespace tredbox
