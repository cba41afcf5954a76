#pragma once
// A device node's access rules as tests lay them out: its mode and owners, and the POSIX
// access list (the system.posix_acl_access attribute) in its stored form.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "device/hidraw_access.h"

namespace tredbox::testing {

inline constexpr std::uint16_t kRead = 4, kWrite = 2;

inline AclEntry Entry(std::uint16_t tag, std::uint16_t permissions, std::uint32_t id = 0xFFFFFFFF) {
  return AclEntry{tag, permissions, id};
}

// An access list as udev's uaccess leaves it: root rw, the seat's user rw, group and
// other nothing.
inline std::vector<AclEntry> UaccessList(std::uint32_t user, std::uint16_t mask = kRead | kWrite) {
  return {Entry(AclEntry::UserObj, kRead | kWrite), Entry(AclEntry::User, kRead | kWrite, user),
          Entry(AclEntry::GroupObj, 0), Entry(AclEntry::Mask, mask), Entry(AclEntry::Other, 0)};
}

inline NodeFile Node(std::uint32_t mode, std::uint32_t owner, std::uint32_t group, std::vector<AclEntry> acl = {}) {
  return NodeFile{true, mode, owner, group, std::move(acl)};
}

// The attribute's bytes: version 2, then tag, permissions and id of each entry, little-endian.
inline std::string AclBytes(const std::vector<AclEntry>& entries) {
  std::string bytes;
  const auto put = [&bytes](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(2, 4);
  for (const AclEntry& entry : entries) {
    put(entry.tag, 2);
    put(entry.permissions, 2);
    put(entry.id, 4);
  }
  return bytes;
}

}  // namespace tredbox::testing
