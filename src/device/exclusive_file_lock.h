#pragma once
// An exclusive lock on a file that another process sees: taken without waiting, held
// until the lock is destroyed, given back by the system if the process ends. On Linux
// flock(LOCK_EX | LOCK_NB) on a descriptor of its own (so a second lock on the same file
// conflicts even within one process); on Windows the file opened for writing with only
// reading shared, so a second writer is refused while others can still read it.
//
// The locks are taken on a device node, or on lock files in a lock folder. A lock folder
// is private to the user: a folder the user owns and no one else may write in, created
// 0700 when missing; its lock files are plain files of the user's, created 0600 when
// missing, never opened through a link and never written (on Windows they name their
// holder, since the system cannot tell it).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "device/device_holder.h"

namespace tredbox {

enum class FileLockOutcome {
  Taken,
  HeldElsewhere,  // another open of the file holds the lock
  Failed,         // the file could not be opened or locked for another reason
};

// Why a lock file could not be used (FileLockOutcome::Failed), beyond the system's codes.
namespace lock_file_error {
inline constexpr int Link = -1;          // the name is a link, which is never followed
inline constexpr int NotAPlainFile = -2;  // a folder, a device, a FIFO or a socket
inline constexpr int OtherOwner = -3;     // the file belongs to another user
}  // namespace lock_file_error

class LockFolder;

class ExclusiveFileLock : public HeldDevice {
 public:
  // The lock on a device node, opened for reading only, never created, never through a
  // link; nullptr unless `outcome` is Taken, `error` is then the system's code (or one of
  // lock_file_error). Linux only: Windows holds its devices by named mutexes.
  static std::unique_ptr<ExclusiveFileLock> TakeOnNode(const std::filesystem::path& node, FileLockOutcome& outcome,
                                                       int& error);
  ~ExclusiveFileLock() override;
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

 private:
  friend class LockFolder;
  explicit ExclusiveFileLock(std::intptr_t native) : native_(native) {}
  std::intptr_t native_;
};

// Why a lock folder cannot be used.
struct LockFolderFault {
  enum class Kind {
    None,
    CannotCreate,    // it is missing and could not be made (`error`)
    NotAFolder,      // something else has its name (`found`)
    OtherOwner,      // another user (`owner`) owns it
    OthersMayWrite,  // its group or everyone may write in it (`mode`), as in /tmp
    NotWritable,     // the user may not make files in it (`error`)
  };
  enum class Found { Nothing, File, Link, Device, Other };
  Kind kind = Kind::None;
  int error = 0;  // the system's code
  Found found = Found::Nothing;
  std::uint32_t owner = 0;
  std::uint32_t mode = 0;  // permission bits
};

class LockFolder {
 public:
  // The folder for lock files at `folder`, created when missing (with its missing parents,
  // each 0700); nullptr and `fault` when it cannot be used. The folder itself is looked at
  // without following a link, and its lock files are opened relative to it, so that what
  // was checked is what is used.
  static std::unique_ptr<LockFolder> Open(const std::filesystem::path& folder, LockFolderFault& fault);
  ~LockFolder();
  LockFolder(const LockFolder&) = delete;
  LockFolder& operator=(const LockFolder&) = delete;

  // The lock on the lock file `name` in the folder (a name, no folder), created when
  // missing; nullptr unless `outcome` is Taken, `error` is then the system's code or one
  // of lock_file_error.
  std::unique_ptr<ExclusiveFileLock> Take(const std::string& name, FileLockOutcome& outcome, int& error) const;
  // Makes sure the lock file `name` can be taken, without taking it (so that no other
  // program meanwhile finds it held): created when missing, opened as Take opens it and
  // closed again. 0, or the error Take would give.
  int Check(const std::string& name) const;
  // Tells the other processes that `self` holds `lock` where the system cannot tell them
  // (Windows: the lock file names it); nothing on Linux.
  void Announce(ExclusiveFileLock& lock, const DeviceHolder& self) const;
  // Who holds the lock on `name`, asked after Take found it held elsewhere. Linux: the
  // running process the lock table below the process table folder names (see
  // lock_table.h); Windows: the holder the lock file names. Empty when it cannot be told.
  DeviceHolder HolderOf(const std::string& name) const;
  // The process table the holders are looked up in (Linux; "/proc" unless a test says).
  void UseProcessTable(std::filesystem::path procRoot) { procRoot_ = std::move(procRoot); }

  const std::filesystem::path& Path() const { return path_; }

 private:
  LockFolder(std::filesystem::path path, std::intptr_t native) : path_(std::move(path)), native_(native) {}
  std::filesystem::path path_;
  std::intptr_t native_;  // Linux: the folder's descriptor
  std::filesystem::path procRoot_ = "/proc";
};

// This process's id.
long CurrentProcessId();

}  // namespace tredbox
