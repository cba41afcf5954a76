#pragma once
// An exclusive lock on a file that another process sees: taken without waiting, held
// until the lock is destroyed, given back by the system if the process ends. On Linux
// flock(LOCK_EX | LOCK_NB) on a descriptor of its own (so a second lock on the same file
// conflicts even within one process); on Windows the file opened for writing with only
// reading shared, so a second writer is refused while others can still read it.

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

enum class LockedFile {
  Existing,  // opened for reading only, never created (a device node)
  Created,   // created when missing and opened for writing (a lock file of our own)
};

class ExclusiveFileLock : public HeldDevice {
 public:
  // nullptr unless `outcome` is Taken; `error` is then the system's code.
  static std::unique_ptr<ExclusiveFileLock> Take(const std::filesystem::path& file, LockedFile kind,
                                                 FileLockOutcome& outcome, int& error);
  ~ExclusiveFileLock() override;
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

  // Replaces a Created file's content (who holds it, for the others to read).
  bool Write(const std::string& text);

 private:
  explicit ExclusiveFileLock(std::intptr_t native) : native_(native) {}
  std::intptr_t native_;
};

// The whole text of a file that may be locked by another process; empty when it cannot
// be read.
std::string ReadLockedFile(const std::filesystem::path& file);

// This process's id.
long CurrentProcessId();

}  // namespace tredbox
