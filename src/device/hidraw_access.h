#pragma once
// What a Linux system says about a USB device's hidraw nodes and whether a user may use
// them: the nodes under /sys/class/hidraw with the device's vendor and product, each
// one's interface number, its /dev node's owner, mode and access list, the processes
// that have it open, udev's record of the node (its tags and seat), the udev rules that
// name the device and whether each can match the hidraw node, and whether the user has
// the active session on the node's seat (the session udev's uaccess tag hands it to).
//
// Everything is read below a root folder ("/" on a running system), so that a test can
// lay out a made-up system in a temporary folder; the user and logind's answers are
// parameters for the same reason. Reading is Linux only (hidraw_access_posix.cpp); the
// access rules themselves (the access list's format, the kernel's permission check, the
// reading of a rule line and of udev's record) are plain functions.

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
  // The groups the group database gives the user (getgrouplist): those of the next
  // login, which may have more than this login's `groups` after a usermod.
  std::vector<std::uint32_t> configuredGroups;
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

// udev's record of a device node, /run/udev/data/c<major>:<minor>: "Q:uaccess" lines are
// the tags the last event set ("G:" lines every tag ever set; older udev writes only
// those), "E:ID_SEAT=seat1" the node's seat.
struct UdevRecord {
  bool exists = false;
  std::vector<std::string> tags;  // the current tags
  std::string seat;               // ID_SEAT; empty when unset (seat0)
  bool HasTag(const std::string& tag) const;
};
UdevRecord ParseUdevRecord(const std::string& text);

// What a rules file that names the device does to its hidraw node, from its lines that
// name the vendor and the product.
struct UdevRule {
  std::string file;  // "/etc/udev/rules.d/70-tredbox.rules", as the running system names it
  std::string name;  // "70-tredbox.rules": udev runs the files of all folders in this order
  bool uaccess = false;  // TAG+="uaccess"
  std::string group;     // GROUP="plugdev"; empty: none
  // Why none of its lines can match the hidraw node; empty when one can.
  std::vector<std::string> mismatches;
  bool Matches() const { return mismatches.empty(); }
  // The uaccess tag must be set before 73-seat-late.rules runs the uaccess builtin.
  bool TagsTooLate() const;
};
// The rule `text` of the file `file` makes for the device, from its lines (a line ending
// in a backslash goes on) that name `vendor` and `product` (lower-case hex) in any case;
// nullopt when none does.
std::optional<UdevRule> ReadUdevRule(const std::string& file, const std::string& text, const std::string& vendor,
                                     const std::string& product);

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
  std::string deviceNumber;  // "241:3": major and minor
  UdevRecord udev;
  std::string seat;  // the node's seat: ID_SEAT, or seat0
  // The user of the seat's active session, as logind says; nullopt: none (or no logind).
  std::optional<std::uint32_t> seatUser;
};

// What logind says, through its own interface (libsystemd's sd_get_seats and
// sd_seat_get_active on a running system; made-up answers in the tests).
class SeatRecords {
 public:
  virtual ~SeatRecords() = default;
  virtual bool LogindRunning() const = 0;
  // The user of the active session on `seat`; nullopt when the seat has none.
  virtual std::optional<std::uint32_t> ActiveUser(const std::string& seat) const = 0;
};

struct HidrawAccessFacts {
  std::vector<HidrawNode> nodes;  // the device's nodes, by name
  std::vector<std::string> ruleFiles;  // the rules files that name the device's vendor and product
  std::vector<UdevRule> rules;  // the same, read
  bool logindRunning = false;
};

// The other processes (not `user`'s own pid) that use the node at `devicePath` (as the
// running system names it, "/dev/hidraw3"): first the running process the lock table
// below `root` names as holding the lock on it, then those the process table shows with
// the node open without that lock. Another user's processes show their descriptors to
// root only, so a user sees the lock's holder and their own tools.
std::vector<NodeHolder> NodeHolders(const std::filesystem::path& root, const std::string& devicePath,
                                    const UserIdentity& user);

// The folders udev reads rules from, earlier ones first (a file there hides one of the
// same name in a later folder): /etc, /run, /usr/local/lib, /usr/lib, and /lib on
// systems whose /lib is not /usr/lib.
const std::vector<std::string>& UdevRuleFolders();

// The nodes, rules and seats of the device `vendor`:`product` for `user`, read below
// `root`, with logind's answers from `seats`.
HidrawAccessFacts InspectHidrawAccess(const std::filesystem::path& root, const UserIdentity& user,
                                      const SeatRecords& seats, std::uint16_t vendor, std::uint16_t product);

}  // namespace tredbox
