#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>

#include "device/exclusive_file_lock.h"
#include "device/lock_table.h"

namespace tredbox {

namespace {

// Flags of every open here: no descriptor left to a started program, no wait for a
// FIFO's writer, no terminal taken, no link followed.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;

// Locks the open `fd` (and owns it from here on).
std::unique_ptr<ExclusiveFileLock> LockOpened(int fd, FileLockOutcome& outcome, int& error,
                                              std::unique_ptr<ExclusiveFileLock> (*make)(int)) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno;
    outcome = error == EWOULDBLOCK ? FileLockOutcome::HeldElsewhere : FileLockOutcome::Failed;
    ::close(fd);
    return nullptr;
  }
  error = 0;
  outcome = FileLockOutcome::Taken;
  return make(fd);
}

// The open failed: a link met by O_NOFOLLOW says so.
void OpenFailed(FileLockOutcome& outcome, int& error) {
  error = errno == ELOOP ? lock_file_error::Link : errno;
  outcome = FileLockOutcome::Failed;
}

void Refuse(int fd, int why, FileLockOutcome& outcome, int& error) {
  ::close(fd);
  error = why;
  outcome = FileLockOutcome::Failed;
}

LockFolderFault::Found KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return LockFolderFault::Found::Link;
  if (S_ISREG(mode)) return LockFolderFault::Found::File;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return LockFolderFault::Found::Device;
  return LockFolderFault::Found::Other;
}

// Makes the missing folders of `folder`, each 0700; 0 or the system's code.
int MakeMissingFolders(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    struct stat status {};
    if (::lstat(made.c_str(), &status) == 0) continue;
    if (errno != ENOENT) return errno;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace

std::unique_ptr<ExclusiveFileLock> ExclusiveFileLock::TakeOnNode(const std::filesystem::path& node,
                                                                 FileLockOutcome& outcome, int& error) {
  const int fd = ::open(node.c_str(), O_RDONLY | kOpenFlags);
  if (fd < 0) {
    OpenFailed(outcome, error);
    return nullptr;
  }
  // A hidraw node is a character device; the tests' stand-in for one is a plain file.
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !(S_ISCHR(status.st_mode) || S_ISREG(status.st_mode))) {
    Refuse(fd, lock_file_error::NotAPlainFile, outcome, error);
    return nullptr;
  }
  return LockOpened(fd, outcome, error, [](int opened) {
    return std::unique_ptr<ExclusiveFileLock>(new ExclusiveFileLock(opened));
  });
}

// Closing the descriptor releases the lock.
ExclusiveFileLock::~ExclusiveFileLock() { ::close(static_cast<int>(native_)); }

std::unique_ptr<LockFolder> LockFolder::Open(const std::filesystem::path& chosen, LockFolderFault& fault) {
  fault = {};
  // "locks/" would follow a link named locks.
  std::filesystem::path folder = chosen.lexically_normal();
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  if (const int error = MakeMissingFolders(folder); error != 0) {
    fault.kind = LockFolderFault::Kind::CannotCreate;
    fault.error = error;
    return nullptr;
  }
  struct stat named {};
  if (::lstat(folder.c_str(), &named) != 0) {
    fault.kind = LockFolderFault::Kind::CannotCreate;
    fault.error = errno;
    return nullptr;
  }
  if (!S_ISDIR(named.st_mode)) {
    fault.kind = LockFolderFault::Kind::NotAFolder;
    fault.found = KindOf(named.st_mode);
    return nullptr;
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | kOpenFlags);
  struct stat opened {};
  if (fd < 0 || ::fstat(fd, &opened) != 0 || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
    // Replaced between the look and the open.
    if (fd >= 0) ::close(fd);
    fault.kind = LockFolderFault::Kind::NotAFolder;
    fault.found = LockFolderFault::Found::Other;
    return nullptr;
  }
  std::unique_ptr<LockFolder> lockFolder(new LockFolder(folder, fd));
  if (opened.st_uid != ::geteuid()) {
    fault.kind = LockFolderFault::Kind::OtherOwner;
    fault.owner = opened.st_uid;
    return nullptr;
  }
  if ((opened.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    fault.kind = LockFolderFault::Kind::OthersMayWrite;
    fault.mode = opened.st_mode & 07777;
    return nullptr;
  }
  if (::faccessat(fd, ".", W_OK | X_OK, AT_EACCESS) != 0) {
    fault.kind = LockFolderFault::Kind::NotWritable;
    fault.error = errno;
    return nullptr;
  }
  return lockFolder;
}

LockFolder::~LockFolder() { ::close(static_cast<int>(native_)); }

// The lock file `name` opened (for reading: nothing is ever written into one), checked to
// be a plain file of the user's; -1 with `error` set when it cannot be.
static int OpenLockFile(int folder, const std::string& name, int& error) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_CREAT | kOpenFlags, 0600);
  if (fd < 0) {
    error = errno == ELOOP ? lock_file_error::Link : errno;
    return -1;
  }
  struct stat status {};
  error = ::fstat(fd, &status) != 0      ? errno
          : !S_ISREG(status.st_mode)     ? lock_file_error::NotAPlainFile
          : status.st_uid != ::geteuid() ? lock_file_error::OtherOwner
                                         : 0;
  if (error == 0) return fd;
  ::close(fd);
  return -1;
}

std::unique_ptr<ExclusiveFileLock> LockFolder::Take(const std::string& name, FileLockOutcome& outcome,
                                                    int& error) const {
  const int fd = OpenLockFile(static_cast<int>(native_), name, error);
  if (fd < 0) {
    outcome = FileLockOutcome::Failed;
    return nullptr;
  }
  return LockOpened(fd, outcome, error, [](int opened) {
    return std::unique_ptr<ExclusiveFileLock>(new ExclusiveFileLock(opened));
  });
}

int LockFolder::Check(const std::string& name) const {
  int error = 0;
  const int fd = OpenLockFile(static_cast<int>(native_), name, error);
  if (fd >= 0) ::close(fd);
  return error;
}

// The system's lock table names the holder.
void LockFolder::Announce(ExclusiveFileLock&, const DeviceHolder&) const {}

DeviceHolder LockFolder::HolderOf(const std::string& name) const {
  struct stat status {};
  if (::fstatat(static_cast<int>(native_), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
  const LockedFileId file{::major(status.st_dev), ::minor(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
  return LockHolder(procRoot_, file, OwnUser());
}

long CurrentProcessId() { return static_cast<long>(::getpid()); }

}  // namespace tredbox
