// Reads the lock table and the process table of lock_table.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "device/lock_table.h"

namespace tredbox {

namespace {

// The lock table is one line per lock; a machine with a great many locks still ends.
constexpr std::size_t kLockTableLimit = 16 * 1024 * 1024;
constexpr std::size_t kProcessFileLimit = 64 * 1024;

// A whole number in `text` of base `base`, nothing before or after it.
template <typename Number>
bool WholeNumber(const std::string& text, int base, Number& value) {
  // strtoll itself would skip a leading space and take a plus sign. A minus still passes, so
  // callers with a signed Number check the range themselves.
  if (text.empty() || text[0] == '+' || text[0] == ' ') return false;
  errno = 0;
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, base);
  if (errno != 0 || end != text.c_str() + text.size()) return false;
  value = static_cast<Number>(parsed);
  // Casting back catches a value that Number cannot hold: hex 100000000 becomes 0 in a 32-bit
  // unsigned, which differs from what was parsed. By then value is overwritten, so it counts only
  // when true is returned.
  return static_cast<long long>(value) == parsed;
}

// "00:05:1087": major and minor in hex, the inode in decimal.
bool ParseFileField(const std::string& field, LockedFileId& file) {
  const auto first = field.find(':');
  const auto second = first == std::string::npos ? std::string::npos : field.find(':', first + 1);
  if (second == std::string::npos) return false;
  const std::string inode = field.substr(second + 1);
  // strtoull would accept a minus sign and wrap the number, so only digits get through.
  // WholeNumber does not fit here, as an inode may exceed the range of long long.
  if (inode.empty() || inode.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  char* end = nullptr;
  const unsigned long long number = std::strtoull(inode.c_str(), &end, 10);
  if (errno != 0) return false;
  file.inode = number;
  // On false, file may already hold the inode or the major number, so the caller must discard it.
  // "fd:01:77" gives 253, 1 and 77.
  return WholeNumber(field.substr(0, first), 16, file.major) &&
         WholeNumber(field.substr(first + 1, second - first - 1), 16, file.minor) && file.major <= 0xFFFFFu &&
         file.minor <= 0xFFFFFFFFu;
}

std::string FirstLine(const std::string& text) {
  const auto end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

// The real user in a status file's "Uid:\treal\teffective\tsaved\tfilesystem" line.
std::optional<std::uint32_t> RealUser(const std::string& status) {
  std::istringstream lines(status);
  for (std::string line; std::getline(lines, line);) {
    // The first Uid line settles the result, even when it is malformed. "Uid:\t1000\t0\t0\t0"
    // gives 1000, as only the first field is read.
    if (line.rfind("Uid:", 0) != 0) continue;
    std::istringstream fields(line.substr(4));
    std::string real;
    long long user = -1;
    if (!(fields >> real) || !WholeNumber(real, 10, user) || user < 0 || user > 0xFFFFFFFFLL) return std::nullopt;
    return static_cast<std::uint32_t>(user);
  }
  return std::nullopt;
}

}  // namespace

std::string ReadFileUpTo(const std::filesystem::path& file, std::size_t limit) {
  // Never waits for a writer (a FIFO) and never takes a terminal.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {};
  std::string text;
  char buffer[4096];
  // A read may return less than asked, so the loop runs until a read returns 0, fails for another
  // reason than EINTR, or the limit is reached. Text read before a failure is still returned, and
  // nothing tells the caller that the limit cut it short.
  while (text.size() < limit) {
    // Asking for no more than what is left keeps the text from passing the limit.
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

std::optional<LockedFileId> LockedFileIdOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) return std::nullopt;
  return LockedFileId{::major(status.st_dev), ::minor(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::vector<long> LockOwners(const std::string& lockTable, const LockedFileId& file) {
  // "1: FLOCK  ADVISORY  WRITE 4242 00:05:1087 0 EOF"; a request that waits for a lock
  // reads "1: -> FLOCK  ADVISORY  WRITE 4243 00:05:1087 0 EOF".
  std::vector<long> owners;
  std::istringstream lines(lockTable);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pidText, fileText;
    // In a waiting request the arrow stands where the kind would be and shifts the later fields by
    // one, so the line must be dropped before they are read.
    if (!(fields >> number >> kind) || kind == "->") continue;
    if (!(fields >> mode >> access >> pidText >> fileText)) continue;
    long pid = 0;
    LockedFileId locked;
    if (!WholeNumber(pidText, 10, pid) || pid <= 0 || !ParseFileField(fileText, locked)) continue;
    // A process with several locks on the file is listed once for each.
    if (locked == file) owners.push_back(pid);
  }
  return owners;
}

std::optional<DeviceHolder> RunningProcessHolder(const std::filesystem::path& procRoot, long pid,
                                                 std::uint32_t ownUser) {
  const std::filesystem::path process = procRoot / std::to_string(pid);
  struct stat status {};
  if (::stat(process.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  DeviceHolder holder;
  holder.pid = pid;
  holder.program = FirstLine(ReadFileUpTo(process / "comm", kProcessFileLimit));
  const std::optional<std::uint32_t> user = RealUser(ReadFileUpTo(process / "status", kProcessFileLimit));
  // A status file that cannot be read or parsed leaves otherUser false, so false can also mean
  // that the user is unknown.
  holder.otherUser = user.has_value() && *user != ownUser;
  return holder;
}

DeviceHolder LockHolder(const std::filesystem::path& procRoot, const LockedFileId& file, std::uint32_t ownUser) {
  // The lock table is read before the process folders, and a process may end in between; such an
  // owner is passed over for the next one.
  for (const long pid : LockOwners(ReadFileUpTo(procRoot / "locks", kLockTableLimit), file))
    if (std::optional<DeviceHolder> holder = RunningProcessHolder(procRoot, pid, ownUser)) return *holder;
  return {};
}

std::uint32_t OwnUser() { return static_cast<std::uint32_t>(::getuid()); }

}  // namespace tredbox
