// The access rules of a device node: whether the user may read and write it, as the
// kernel decides from mode, owners and access list, and the access list read from its
// stored form.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "device/hidraw_access.h"
#include "support/access_lists.h"

namespace tredbox::testing {
namespace {

// Checks how a device node's mode, owners and access list decide on access, and how stored access
// lists, udev's node records and udev rule files are read. The inputs are values and texts written
// out in the tests, and no test leaves state for another. Larger sets of cases sit in tables that
// a loop runs through, with the case's name in the failure message to tell which row went wrong.
// The rule tests go from the text of a rule file to what it does, then to whether its name sorts
// early enough, and last to the folders searched.
struct AccessCase {
  const char* name;
  NodeFile file;
  UserIdentity user;
  // True only if reading and writing are both allowed: mode 0400 gives the owner read alone, so
  // that row expects false.
  bool granted;
};

TEST(NodeAccess, ReadAndWriteAsTheKernelDecides) {
  // Group 46 is the one supplementary group, so a node of group 46 with mode 0660 is granted and
  // one of group 47 is not.
  const UserIdentity user{1000, 1000, {46}, 1, "ann", {}};
  // In an access list the mask limits named users and groups: a mask of read alone leaves the
  // named user without write. A matching group also ends the search: with group 4 and mask 6 the
  // user gets 4 & 6 = 4, read only, and the 6 of other is not consulted.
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
      {"root may always", Node(0600, 5, 5), UserIdentity{0, 0, {}, 1, "root", {}}, true},
      {"no node", NodeFile{}, user, false},
  };
  for (const AccessCase& c : cases) EXPECT_EQ(GrantsReadWrite(c.file, c.user), c.granted) << c.name;
}

TEST(NodeAccess, AccessListReadFromItsStoredForm) {
  const auto entries = ParsePosixAcl(AclBytes(UaccessList(1000)));
  // Has to stop the test here, because the lines below dereference the optional.
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 5u);
  EXPECT_EQ((*entries)[1].tag, AclEntry::User);
  EXPECT_EQ((*entries)[1].id, 1000u);
  EXPECT_EQ((*entries)[1].permissions, kRead | kWrite);
  // The stored form is a 4-byte version and then 8 bytes for each entry, so 10 bytes end 6 bytes
  // into the first entry.
  EXPECT_FALSE(ParsePosixAcl(AclBytes(UaccessList(1000)).substr(0, 10)).has_value()) << "a cut entry";
  std::string otherVersion = AclBytes({});
  // The version is stored little-endian with its low byte first, so this one byte turns version 2
  // into version 1.
  otherVersion[0] = 1;
  EXPECT_FALSE(ParsePosixAcl(otherVersion).has_value());
}

// udev's record of a node: the current tags ("Q:", or "G:" from a udev that keeps no
// current ones) and the seat.
TEST(UdevRecords, TagsAndSeatAsUdevKeepsThem) {
  const UdevRecord tagged = ParseUdevRecord("I:1733\nE:ID_SEAT=seat1\nG:seat\nG:uaccess\nQ:seat\nQ:uaccess\nV:1\n");
  EXPECT_TRUE(tagged.exists);
  EXPECT_TRUE(tagged.HasTag("uaccess"));
  EXPECT_EQ(tagged.seat, "seat1");

  // One Q: line is enough to make the G: lines no longer count: uaccess stands only under G: here,
  // so it is not a current tag.
  const UdevRecord retagged = ParseUdevRecord("G:seat\nG:uaccess\nQ:seat\n");
  EXPECT_FALSE(retagged.HasTag("uaccess")) << "set by an earlier event, not by the last one";
  EXPECT_TRUE(ParseUdevRecord("G:uaccess\n").HasTag("uaccess")) << "udev before 247 writes only G:";
  EXPECT_EQ(ParseUdevRecord("E:ID_PATH=pci-0000:00:14.0\n").seat, "") << "no ID_SEAT: seat0";
  EXPECT_FALSE(ParseUdevRecord("").HasTag("uaccess"));
}

struct RuleCase {
  const char* name;
  std::string text;
  // Whether reading the file yields a rule for the device at all. If false, the loop skips the
  // remaining fields.
  bool named;
  bool matches;
  // Read independently of matches: the upper-case rows expect the tag to be found although the
  // rule does not match.
  bool uaccess;
  std::string group;
  std::string mismatch;  // part of the reason it never matches
};

TEST(UdevRules, WhatARuleFileDoesToTheHidrawNode) {
  // Upper-case IDs still count as naming the device, so that the mismatch can be reported. With
  // several lines one that matches is enough: the usb line fails, the hidraw line makes the whole
  // file match and brings the tag.
  const RuleCase cases[] = {
      {"Tredbox's rule", "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n",
       true, true, true, "", ""},
      {"a group rule", "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", GROUP=\"plugdev\", MODE=\"0660\"\n",
       true, true, false, "plugdev", ""},
      {"no subsystem: every device below the USB device", "ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n",
       true, true, true, "", ""},
      {"SUBSYSTEMS matches a parent", "SUBSYSTEMS==\"usb\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n",
       true, true, true, "", ""},
      {"upper-case vendor", "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1F2C\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n",
       true, false, true, "", "ATTRS{idVendor}==\"1F2C\" is upper-case hex: sysfs writes 1f2c"},
      {"upper-case product in ATTR", "ATTR{idVendor}==\"1f2c\", ATTR{idProduct}==\"0D3E\", TAG+=\"uaccess\"\n",
       true, false, true, "", "ATTR{idProduct}==\"0D3E\" is upper-case hex"},
      {"the USB device's subsystem", "SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", MODE=\"0666\"\n",
       true, false, false, "", "SUBSYSTEM==\"usb\" matches the usb device, not its hidraw node"},
      {"a line going on after a backslash", "SUBSYSTEM==\"hidraw\", \\\n  ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", \\\n  TAG+=\"uaccess\"\n",
       true, true, true, "", ""},
      {"one wrong line and one right one",
       "SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", MODE=\"0666\"\n"
       "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n",
       true, true, true, "", ""},
      {"only in a comment", "# ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n", false, false, false, "",
       ""},
      {"another device", "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"046d\", TAG+=\"uaccess\"\n", false, false, false, "", ""},
  };
  for (const RuleCase& c : cases) {
    const auto rule = ReadUdevRule("/etc/udev/rules.d/70-x.rules", c.text, "1f2c", "0d3e");
    ASSERT_EQ(rule.has_value(), c.named) << c.name;
    if (!rule) continue;
    // The name is the path's last part, without the folders.
    EXPECT_EQ(rule->name, "70-x.rules") << c.name;
    EXPECT_EQ(rule->Matches(), c.matches) << c.name;
    EXPECT_EQ(rule->uaccess, c.uaccess) << c.name;
    EXPECT_EQ(rule->group, c.group) << c.name;
    // An empty text leaves the reasons unchecked, as for the file with one wrong and one right
    // line.
    if (!c.mismatch.empty()) {
      // Guards front(), which is undefined on an empty list.
      ASSERT_FALSE(rule->mismatches.empty()) << c.name;
      EXPECT_NE(rule->mismatches.front().find(c.mismatch), std::string::npos) << c.name << ": " << rule->mismatches.front();
    }
  }
}

// Udev goes through rule files in the order of their names, and 73-seat-late.rules acts on the
// tag. Among names with 73, the letters decide: "73-tredbox" sorts after "73-seat-late" because t
// follows s, so its tag is too late.
TEST(UdevRules, TheUaccessTagMustComeBeforeTheSeatRules) {
  for (const auto& [name, late] : std::vector<std::pair<std::string, bool>>{
           {"70-tredbox.rules", false}, {"72-tredbox.rules", false}, {"73-seat-late.rules", false},
           {"73-tredbox.rules", true}, {"74-tredbox.rules", true}, {"99-tredbox.rules", true}}) {
    UdevRule rule;
    rule.name = name;
    rule.uaccess = true;
    EXPECT_EQ(rule.TagsTooLate(), late) << name;
    // Same name, only the tag taken away: without it, the file's place in the order does not
    // matter.
    rule.uaccess = false;
    EXPECT_FALSE(rule.TagsTooLate()) << name << " without the tag";
  }
}

TEST(UdevRules, FoldersInUdevsOrder) {
  // The order is part of the check, since a file in an earlier folder replaces one of the same
  // name in a later folder.
  EXPECT_EQ(UdevRuleFolders(), (std::vector<std::string>{"/etc/udev/rules.d", "/run/udev/rules.d",
                                                         "/usr/local/lib/udev/rules.d", "/usr/lib/udev/rules.d",
                                                         "/lib/udev/rules.d"}));
}

}  // namespace
}  // namespace tredbox::testing
