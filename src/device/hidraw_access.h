#pragma once
// What a Linux system says about a USB device's hidraw nodes and whether a user may use
// them: the nodes under /sys/class/hidraw with the device's vendor and product, each
// one's interface number, its /dev node's owner, mode and access list, the processes
// that have it open, the udev rules that name the device, and whether the user has the
// seat (the local session that udev's uaccess tag hands the nodes to).
//
// Everything is read below a root folder ("/" on a running system), so that a test can
// lay out a made-up system in a temporary folder; the user is a parameter for the same
// reason. Reading is Linux only (hidraw_access_posix.cpp); the access rules themselves
// (the access list's format, the kernel's permission check) are plain functions.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tredbox {

// Whom the permissions are checked for.
struct UserIdentity {
  std::uint32_t uid = 0;
  std::uint32_t gid = 0;
  std::vector<std::uint32_t> groups;  // supplementary groups
  long pid = 0;                       // this process: never counted as another holder
  std::string name;                   // for the texts; may be empty
};

// The effective user of this process (Linux only).
UserIdentity CurrentUser();

// One entry of a POSIX access list as the system.posix_acl_access attribute stores it.
struct AclEntry {
  enum Tag : std::uint16_t { UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20 };
  std::uint16_t tag = 0;
  std::uint16_t permissions = 0;  // 4 read, 2 write, 1 execute
  std::uint32_t id = 0;           // the user or group of User and Group entries
};
// nullopt for bytes that are no access list of version 2.
std::optional<std::vector<AclEntry>> ParsePosixAcl(const std::string& bytes);

struct NodeFile {
  bool exists = false;
  std::uint32_t mode = 0;  // permission bits
  std::uint32_t owner = 0;
  std::uint32_t group = 0;
  std::vector<AclEntry> acl;  // empty: none beyond the mode
};
// True when the kernel lets `user` open the file for reading and writing: owner, access
// list (named user, then the groups, limited by the mask), group and other bits; root
// always.
bool GrantsReadWrite(const NodeFile& file, const UserIdentity& user);
// True when one of the file's access-list entries names the user or one of its groups.
bool AclNamesUser(const NodeFile& file, const UserIdentity& user);

struct NodeHolder {
  long pid = 0;
  std::string name;  // the process's command name
  // It holds the lock on the node that Tredbox takes to hold a foot switch; otherwise it
  // has the node open without it (another tool, such as a browser's WebHID).
  bool holdsLock = false;
  bool otherUser = false;  // it runs as another user
  friend bool operator==(const NodeHolder&, const NodeHolder&) = default;
};

struct HidrawNode {
  std::string name;        // "hidraw3"
  std::string devicePath;  // "/dev/hidraw3", as the running system names it
  std::uint16_t vendor = 0;
  std::uint16_t product = 0;
  int interfaceNumber = -1;  // -1: not known
  NodeFile file;
  bool canOpen = false;  // for reading and writing, by `user`
  std::vector<NodeHolder> holders;  // the lock's holder first, then other processes with the node open
};

enum class SeatPresence {
  AtSeat,     // the user has an active local session on a seat
  NotAtSeat,  // logind knows the sessions and none of them is the user's at a seat
  Unknown,    // no session records to read
};

struct HidrawAccessFacts {
  std::vector<HidrawNode> nodes;  // the device's nodes, by name
  std::vector<std::string> ruleFiles;  // the rules that name the device's vendor and product
  SeatPresence seat = SeatPresence::Unknown;
};

// The other processes (not `user`'s own pid) that use the node at `devicePath` (as the
// running system names it, "/dev/hidraw3"): first the running process the lock table
// below `root` names as holding the lock on it, then those the process table shows with
// the node open without that lock. Another user's processes show their descriptors to
// root only, so a user sees the lock's holder and their own tools.
std::vector<NodeHolder> NodeHolders(const std::filesystem::path& root, const std::string& devicePath,
                                    const UserIdentity& user);

// The folders udev reads rules from, earlier ones first (a file there hides one of the
// same name in a later folder).
const std::vector<std::string>& UdevRuleFolders();

// The nodes, rules and seat of the device `vendor`:`product` for `user`, read below `root`.
HidrawAccessFacts InspectHidrawAccess(const std::filesystem::path& root, const UserIdentity& user,
                                      std::uint16_t vendor, std::uint16_t product);

}  // namespace tredbox
