#pragma once
// Who holds a lock on a file, as Linux says it: the kernel's lock table (/proc/locks)
// names the process that took each flock or POSIX lock, with the file as the major and
// minor number (hex) of its file system and its inode (decimal); the process table says
// whether that process still runs, its name and its user. A lock file's own contents are
// never taken for its holder: any process may write a pid into a file.
//
// Everything is read below a process table folder ("/proc" on a running system), so that
// a test can lay out a made-up one; the user is a parameter for the same reason. Linux
// only (lock_table_posix.cpp).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/device_holder.h"

namespace tredbox {

// A file as the lock table names it.
struct LockedFileId {
  unsigned major = 0;
  unsigned minor = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const LockedFileId&, const LockedFileId&) = default;
};

// The file at `file`, not following a link; nullopt when it cannot be looked at.
std::optional<LockedFileId> LockedFileIdOf(const std::filesystem::path& file);

// The processes the lock table's text gives as holding a lock on `file`, in the table's
// order: flock and POSIX locks and leases, not the requests still waiting ("->" lines), and no
// lock whose process the table cannot name (pid 0 or -1: ended, in another pid
// namespace, or an open file description's lock).
std::vector<long> LockOwners(const std::string& lockTable, const LockedFileId& file);

// The running process `pid` of the table under `procRoot` as a holder: its name (comm)
// and whether its real user is another than `ownUser`; nullopt when it does not run.
std::optional<DeviceHolder> RunningProcessHolder(const std::filesystem::path& procRoot, long pid,
                                                 std::uint32_t ownUser);

// The holder of the lock on `file`: the first process of the lock table under `procRoot`
// that holds a lock on it and still runs; empty when there is none.
DeviceHolder LockHolder(const std::filesystem::path& procRoot, const LockedFileId& file, std::uint32_t ownUser);

// The real user of this process.
std::uint32_t OwnUser();

// At most `limit` bytes of a file (the process table's files say they are empty, so
// they are read to their end); empty when it cannot be read.
std::string ReadFileUpTo(const std::filesystem::path& file, std::size_t limit);

}  // namespace tredbox
