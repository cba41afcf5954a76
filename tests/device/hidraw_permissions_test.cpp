// The access rules of a device node: whether the user may read and write it, as the
// kernel decides from mode, owners and access list, and the access list read from its
// stored form.

#include <gtest/gtest.h>

#include <string>

#include "device/hidraw_access.h"
#include "support/access_lists.h"

namespace tredbox::testing {
namespace {

struct AccessCase {
  const char* name;
  NodeFile file;
  UserIdentity user;
  bool granted;
};

TEST(NodeAccess, ReadAndWriteAsTheKernelDecides) {
  const UserIdentity user{1000, 1000, {46}, 1, "ann"};
  const AccessCase cases[] = {
      {"root's node, mode 0600", Node(0600, 0, 0), user, false},
      {"the user's own node", Node(0600, 1000, 0), user, true},
      {"owner may only read", Node(0400, 1000, 0), user, false},
      {"group rw, user in the group by a supplementary group", Node(0660, 0, 46), user, true},
      {"group rw, user not in the group", Node(0660, 0, 47), user, false},
      {"other rw", Node(0666, 0, 0), user, true},
      {"uaccess list names the user", Node(0660, 0, 0, UaccessList(1000)), user, true},
      {"uaccess list names another user", Node(0660, 0, 0, UaccessList(1001)), user, false},
      {"the mask takes write away", Node(0640, 0, 0, UaccessList(1000, kRead)), user, false},
      {"named group in the list", Node(0600, 0, 0, {Entry(AclEntry::UserObj, 6), Entry(AclEntry::GroupObj, 0),
                                                    Entry(AclEntry::Group, 6, 46), Entry(AclEntry::Mask, 6),
                                                    Entry(AclEntry::Other, 0)}),
       user, true},
      {"a matching group without rw stops at other", Node(0606, 0, 46, {Entry(AclEntry::UserObj, 6),
                                                                       Entry(AclEntry::GroupObj, 4),
                                                                       Entry(AclEntry::Mask, 6),
                                                                       Entry(AclEntry::Other, 6)}),
       user, false},
      {"root may always", Node(0600, 5, 5), UserIdentity{0, 0, {}, 1, "root"}, true},
      {"no node", NodeFile{}, user, false},
  };
  for (const AccessCase& c : cases) EXPECT_EQ(GrantsReadWrite(c.file, c.user), c.granted) << c.name;
}

TEST(NodeAccess, AccessListReadFromItsStoredForm) {
  const auto entries = ParsePosixAcl(AclBytes(UaccessList(1000)));
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 5u);
  EXPECT_EQ((*entries)[1].tag, AclEntry::User);
  EXPECT_EQ((*entries)[1].id, 1000u);
  EXPECT_EQ((*entries)[1].permissions, kRead | kWrite);
  EXPECT_FALSE(ParsePosixAcl(AclBytes(UaccessList(1000)).substr(0, 10)).has_value()) << "a cut entry";
  std::string otherVersion = AclBytes({});
  otherVersion[0] = 1;
  EXPECT_FALSE(ParsePosixAcl(otherVersion).has_value());
}

}  // namespace
}  // namespace tredbox::testing
