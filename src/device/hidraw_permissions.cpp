// The access rules of a device node: the access list's stored form and the kernel's check
// of owner, access list, group and other bits. Plain functions, for every platform.
#include <algorithm>

#include "device/hidraw_access.h"

namespace tredbox {

namespace {

constexpr std::uint32_t kAclVersion = 2;
constexpr std::size_t kAclHeaderSize = 4;
constexpr std::size_t kAclEntrySize = 8;
constexpr std::uint16_t kReadWrite = 6;

// Bytes are taken lowest first, so 02 00 00 00 gives 2. The caller keeps at + count within the
// string and count at most 4. The step through unsigned char stops bytes from 0x80 up from
// sign-extending into the higher bits.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

bool InGroup(const UserIdentity& user, std::uint32_t group) {
  return user.gid == group || std::find(user.groups.begin(), user.groups.end(), group) != user.groups.end();
}

// Both bits must be set, so 4 (read only) fails. Bits above the lowest three are ignored, which
// lets callers shift the wanted triple of a mode down without masking it.
bool AllowsReadWrite(std::uint32_t permissions) { return (permissions & kReadWrite) == kReadWrite; }

}  // namespace

std::optional<std::vector<AclEntry>> ParsePosixAcl(const std::string& bytes) {
  // After the 4-byte header come 8-byte entries: 44 bytes hold five, 46 are refused. A header
  // alone gives an empty list, not nullopt.
  if (bytes.size() < kAclHeaderSize || (bytes.size() - kAclHeaderSize) % kAclEntrySize != 0) return std::nullopt;
  if (LittleEndian(bytes, 0, 4) != kAclVersion) return std::nullopt;
  std::vector<AclEntry> entries;
  for (std::size_t at = kAclHeaderSize; at < bytes.size(); at += kAclEntrySize) {
    AclEntry entry;
    entry.tag = static_cast<std::uint16_t>(LittleEndian(bytes, at, 2));
    entry.permissions = static_cast<std::uint16_t>(LittleEndian(bytes, at + 2, 2));
    entry.id = LittleEndian(bytes, at + 4, 4);
    entries.push_back(entry);
  }
  return entries;
}

// Permissions and mask play no part here, so true does not mean that access is granted.
bool AclNamesUser(const NodeFile& file, const UserIdentity& user) {
  for (const AclEntry& entry : file.acl) {
    if (entry.tag == AclEntry::User && entry.id == user.uid) return true;
    if (entry.tag == AclEntry::Group && InGroup(user, entry.id)) return true;
  }
  return false;
}

// The first class that fits the user decides, and a refusal there is final. With mode 0606 and no
// access list, a member of the owning group gets 0 and is refused, although others may read and
// write.
bool GrantsReadWrite(const NodeFile& file, const UserIdentity& user) {
  if (!file.exists) return false;
  if (user.uid == 0) return true;
  if (user.uid == file.owner) return AllowsReadWrite(file.mode >> 6);
  if (file.acl.empty()) {
    if (InGroup(user, file.group)) return AllowsReadWrite(file.mode >> 3);
    return AllowsReadWrite(file.mode);
  }
  // With an access list the mask limits the named entries and the owning group.
  std::uint32_t mask = 07;
  for (const AclEntry& entry : file.acl)
    if (entry.tag == AclEntry::Mask) mask = entry.permissions;
  for (const AclEntry& entry : file.acl)
    if (entry.tag == AclEntry::User && entry.id == user.uid) return AllowsReadWrite(entry.permissions & mask);
  bool groupMatched = false;
  for (const AclEntry& entry : file.acl) {
    const bool matches = (entry.tag == AclEntry::GroupObj && InGroup(user, file.group)) ||
                         (entry.tag == AclEntry::Group && InGroup(user, entry.id));
    if (!matches) continue;
    // A single entry must grant both bits: read from one and write from another do not add up.
    // Permissions 6 under mask 4 leave 4, which fails.
    if (AllowsReadWrite(entry.permissions & mask)) return true;
    groupMatched = true;
  }
  // A matching group entry that grants too little still keeps the user from falling through to the
  // entry for others.
  if (groupMatched) return false;
  for (const AclEntry& entry : file.acl)
    if (entry.tag == AclEntry::Other) return AllowsReadWrite(entry.permissions);
  return AllowsReadWrite(file.mode);
}

// Named in the doctor's report on every platform, so not with the Linux-only inspection.
const std::vector<std::string>& UdevRuleFolders() {
  static const std::vector<std::string> folders{"/etc/udev/rules.d", "/run/udev/rules.d",
                                                "/usr/local/lib/udev/rules.d", "/usr/lib/udev/rules.d",
                                                "/lib/udev/rules.d"};
  return folders;
}

}  // namespace tredbox
