// tredbox-cli doctor without the terminal: the interfaces of the foot switch's device
// through a HID platform, and, on made-up Linux systems laid out in a temporary folder
// (/sys, /dev, /proc, the udev rule folders and udev's records of the nodes, with
// logind's answers made up beside them), the cause and the fix the doctor names for each
// case.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include <fstream>
#include <map>

#include "cli/doctor_examination.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "support/access_lists.h"
#include "cli/device_list.h"
#include "support/link_fixture.h"
#include "support/temp_dir.h"
#include "support/this_process_holder.h"

namespace tredbox::testing {
namespace {

namespace fs = std::filesystem;
using cli::DoctorReport;
using cli::InterfaceState;

// ---- the platform's part, as on Windows (no node facts) ----

struct DoctorFixture : LinkFixture {
  DeviceOperations operations{link};

  // With the default system no node facts are given, so the findings rest on what the virtual
  // platform answers. The Linux tests pass a system with a user and facts instead.
  DoctorReport Examine(const cli::DoctorSystem& system = {}) {
    return cli::ExamineFootSwitches(operations, system, false, 0);
  }
  // Adds interfaces 0 and 1 of the device. Tests that read findings by index call this before
  // adding a foot switch, which puts the settings interface at index 2. The paths matter on the
  // made-up Linux systems, where they must equal the nodes' paths so that the facts can be matched
  // to the interfaces.
  void AddKeyboardAndMouse(const std::string& keyboardPath = {}, const std::string& mousePath = {}) {
    platform.AddOtherInterface({"HID\\VID_1F2C&PID_0D3E&MI_00"}, keyboardPath);
    platform.AddOtherInterface({"HID\\VID_1F2C&PID_0D3E&MI_01"}, mousePath);
  }
};

// Returns the first finding marked as the foot switch, or null when there is none. The pointer
// points into the report, so the report must outlive it.
const cli::DoctorFinding* SettingsInterface(const DoctorReport& report) {
  for (const cli::DoctorFinding& finding : report.findings)
    if (finding.footSwitch) return &finding;
  return nullptr;
}

TEST(DoctorOnThePlatform, ReportsEveryInterfaceOfTheDeviceAndWhetherTheFootSwitchAnswers) {
  DoctorFixture fixture;
  fixture.platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"});  // another device: not listed
  fixture.AddKeyboardAndMouse();
  VirtualFootSwitchConfig config;
  config.firmware = {1, 2, 3};
  config.pedals = 2;
  VirtualFootSwitch& device = fixture.platform.AddFootSwitch(config);

  cli::DoctorSystem system;
  std::vector<std::string> asked;
  // Stands in for the system's query of report lengths and notes each path it is asked for. It
  // leaves the error untouched and returns the same lengths for any path, so the 17, 17 and 0
  // checked below can only come from here.
  system.reportLengths = [&asked](const std::string& path, std::uint32_t&) {
    asked.push_back(path);
    return std::optional<ReportLengths>(ReportLengths{17, 17, 0});
  };
  const DoctorReport report = fixture.Examine(system);

  // Keyboard, mouse and settings interface make three. The check is an ASSERT because the lines
  // below index into the findings, and a shorter list would be read past its end.
  ASSERT_EQ(report.findings.size(), 3u);
  EXPECT_EQ(report.findings[0].state, InterfaceState::OtherInterface);
  EXPECT_EQ(report.findings[0].interfaceNumber, 0);
  EXPECT_EQ(report.findings[1].state, InterfaceState::OtherInterface);
  const cli::DoctorFinding& settings = report.findings[2];
  EXPECT_TRUE(settings.footSwitch);
  EXPECT_EQ(settings.state, InterfaceState::Usable);
  EXPECT_EQ(report.usable, 1);
  EXPECT_EQ(asked.size(), 3u) << "report lengths of every interface";
  // The identification, and nothing else, went to the foot switch.
  ASSERT_EQ(device.Requests().size(), 2u);
  // Byte 1 of a request carries the command. The order is checked too: the firmware version is
  // read before the number of pedals.
  EXPECT_EQ(device.Requests()[0][1], ReadFirmwareVersion);
  EXPECT_EQ(device.Requests()[1][1], ReadNumberOfPedals);
  EXPECT_EQ(fixture.platform.OpenHandleCount(), 0) << "every handle the doctor opened is closed";

  std::ostringstream text;
  cli::PrintDoctorReport(text, report);
  EXPECT_NE(text.str().find("answer: firmware 1.2.3, 2 pedals"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("report lengths: input 17, output 17, feature 0 bytes\n"), std::string::npos);
  EXPECT_NE(text.str().find("usable: foot switch No.1"), std::string::npos);
  EXPECT_NE(text.str().find("1 foot switch is usable."), std::string::npos);

  const auto json = cli::DoctorReportJson(report);
  EXPECT_EQ(json["usable"], 1);
  EXPECT_EQ(json["interfaces"][2]["answer"]["firmware"], nlohmann::ordered_json({1, 2, 3}));
  EXPECT_EQ(json["interfaces"][2]["answer"]["pedals"], 2);
  // The value is the error of opening for writing, and 0 stands for an open that succeeded. A
  // refused open would carry a code such as the 5 or 2 in the cases further down.
  EXPECT_EQ(json["interfaces"][2]["open"]["write"], 0);
  EXPECT_EQ(json["interfaces"][2]["report_lengths"]["input"], 17);
  EXPECT_EQ(json["interfaces"][0]["state"], "other-interface");
}

// One way in which the foot switch can be kept from use. arrange runs before the device is added,
// so it can change the configuration and prepare failures for its path. problemHas and fixHas are
// parts that must occur in the finding's texts, not the whole texts; an empty part is found in any
// text.
struct PlatformCase {
  const char* name;
  std::function<void(VirtualHidPlatform&, VirtualFootSwitchConfig&)> arrange;
  InterfaceState state;
  std::string problemHas;
  std::string fixHas;
};

#ifdef _WIN32
// The expected advice for a refused open depends on the platform the tests are built for, while
// the problem text with error 5 is the same on both.
const char* const kDeniedFix = "another program may have it open without sharing it";
#else
const char* const kDeniedFix = "see Device access in the README";
#endif

TEST(DoctorOnThePlatform, NamesWhatStopsTheFootSwitch) {
  const PlatformCase cases[] = {
      {"denied by the system",
       [](VirtualHidPlatform& platform, VirtualFootSwitchConfig& config) {
         // Failures are looked up by path, so the path is fixed in the configuration first and the
         // same string is used for FailOpen. Here opening for writing is what fails; in the next
         // case it is opening for reading. Both must end as OpenFailed.
         config.path = "\\\\?\\hid#vid_1f2c&pid_0d3e&mi_02";
         platform.FailOpen(config.path, Access::Write, status::AccessDenied);
       },
       InterfaceState::OpenFailed, "it could not be opened (error 5, access denied)", kDeniedFix},
      {"gone while opened",
       [](VirtualHidPlatform& platform, VirtualFootSwitchConfig& config) {
         config.path = "gone";
         platform.FailOpen(config.path, Access::Read, status::FileNotFound);
       },
       InterfaceState::OpenFailed, "(error 2, not found)", "plug it in again"},
      {"held by another program",
       [](VirtualHidPlatform& platform, VirtualFootSwitchConfig& config) {
         // The other program: a platform of its own on the same lock folder, holding it.
         static const testing::TempDir locks;
         // Static, because the hold must last after arrange returns, until the doctor has examined
         // the device. The lock folder is declared first and so is destroyed after the platform
         // that uses it.
         static VirtualHidPlatform other;
         // The other platform must join the lock folder before its open, since it is that open
         // which takes the hold.
         other.HoldAcrossProcesses(locks.path(), {4321, "tredbox"});
         config.path = "virtual:/held";
         other.AddFootSwitch(config);
         std::uint32_t error = 0;
         // Only the hold taken by this open matters, so its result is dropped. If no hold were
         // taken, the case would fail on its expected state.
         static_cast<void>(other.Open(config.path, Access::Write, error));
         // The platform under test joins the same folder under another identity, so its own open
         // meets the hold of the first one.
         platform.HoldAcrossProcesses(locks.path(), {1, "tredbox-cli"});
       },
       // The lock is this test process's own: the system names it.
       InterfaceState::HeldByOther,
       "another program holds it: " + cli::HolderText(ThisProcessAsHolder({4321, "tredbox"})) + "; nothing was sent",
       "close that program"},
      {"no reply",
       [](VirtualHidPlatform&, VirtualFootSwitchConfig& config) { config.fault.kind = VirtualFault::Kind::NoReply; },
       InterfaceState::NoAnswer, "read firmware version (144) got no reply", "another USB port or cable"},
      {"firmware 2",
       [](VirtualHidPlatform&, VirtualFootSwitchConfig& config) { config.firmware = {2, 0, 0}; },
       InterfaceState::UnsupportedFirmware, "firmware 2.0.0; Tredbox supports major version 1 only", ""},
      {"four pedals",
       [](VirtualHidPlatform&, VirtualFootSwitchConfig& config) { config.pedals = 4; },
       InterfaceState::UnhandledPedalCount,
       "it reports 4 pedals; Tredbox handles foot switches of 1 to 3 pedals, so it leaves this one alone", ""},
      {"no pedals",
       [](VirtualHidPlatform&, VirtualFootSwitchConfig& config) { config.pedals = 0; },
       InterfaceState::UnhandledPedalCount, "it reports 0 pedals", ""},
  };
  // A fresh fixture for each case keeps devices, prepared failures and holds on the platform from
  // reaching the next one.
  for (const PlatformCase& c : cases) {
    DoctorFixture fixture;
    VirtualFootSwitchConfig config;
    c.arrange(fixture.platform, config);
    fixture.platform.AddFootSwitch(config);
    const DoctorReport report = fixture.Examine();
    // These cases add no keyboard or mouse, so the settings interface is looked up by its mark and
    // not by an index.
    const cli::DoctorFinding* settings = SettingsInterface(report);
    ASSERT_NE(settings, nullptr) << c.name;
    EXPECT_EQ(settings->state, c.state) << c.name;
    EXPECT_NE(settings->problem.find(c.problemHas), std::string::npos) << c.name << ": " << settings->problem;
    EXPECT_NE(settings->fix.find(c.fixHas), std::string::npos) << c.name << ": " << settings->fix;
    EXPECT_EQ(report.usable, 0) << c.name;
  }
}

// "usable: foot switch No.N" is the N that list shows and --device N takes: every settings
// interface the search counts has its number, usable or not.
TEST(DoctorOnThePlatform, NumbersTheFootSwitchesAsTheSearchDoes) {
  DoctorFixture fixture;
  fixture.AddKeyboardAndMouse();
  // Adds a foot switch under a path of its own, by which the search's numbers and the doctor's
  // findings are compared later.
  const auto add = [&fixture](const std::string& path, int pedals) {
    VirtualFootSwitchConfig config;
    config.path = path;
    config.pedals = static_cast<std::uint8_t>(pedals);
    fixture.platform.AddFootSwitch(config);
  };
  // Three foot switches, of which only the last is usable: the first cannot be opened for writing
  // and the second reports 4 pedals. Both must still take a number, or the third would be numbered
  // differently from the search.
  add("gone", 3);
  fixture.platform.FailOpen("gone", Access::Write, status::FileNotFound);
  add("four", 4);
  add("good", 2);

  std::map<std::string, int> searched;
  {
    // The inner block ends the search before the doctor starts on the same operations. Only the
    // numbers, keyed by path, are kept.
    DeviceSearch search(fixture.operations);
    for (const FoundDevice& found : search.Search().devices) searched[found.path] = found.number;
  }
  ASSERT_EQ(searched.size(), 3u);

  const DoctorReport report = fixture.Examine();
  for (const cli::DoctorFinding& finding : report.findings) {
    if (!finding.footSwitch) continue;
    // Stops before the optional is read when a settings interface was not surveyed.
    ASSERT_TRUE(finding.surveyed.has_value());
    // at() throws for a path the search did not report, so an interface known only to the doctor
    // cannot pass unnoticed.
    EXPECT_EQ(finding.surveyed->number, searched.at(finding.path)) << finding.path;
  }
  EXPECT_EQ(report.usable, 1);
  std::ostringstream text;
  cli::PrintDoctorReport(text, report);
  // The line break after the number is part of the text looked for. Without it, No.1 would also be
  // found in No.12.
  EXPECT_NE(text.str().find("usable: foot switch No." + std::to_string(searched.at("good")) + "\n"),
            std::string::npos)
      << text.str();
  // Index 4 is the foot switch "good": keyboard and mouse are 0 and 1, "gone" is 2 and "four" is
  // 3.
  EXPECT_EQ(cli::DoctorReportJson(report)["interfaces"][4]["device"], searched.at("good"));
}

TEST(DoctorOnThePlatform, SaysWhenNoInterfaceOrOnlyTheKeyboardAndMouseArePresent) {
  DoctorFixture none;
  none.platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"});
  const DoctorReport empty = none.Examine();
  EXPECT_TRUE(empty.findings.empty());
  EXPECT_NE(empty.summary.find("No HID interface of the foot switch (USB 1f2c:0d3e) is present"), std::string::npos);

  // With interfaces 0 and 1 present the report is no longer empty, but neither counts as usable,
  // and the summary must tell this apart from a device that is absent altogether.
  DoctorFixture partial;
  partial.AddKeyboardAndMouse();
  const DoctorReport report = partial.Examine();
  ASSERT_EQ(report.findings.size(), 2u);
  EXPECT_EQ(report.usable, 0);
  EXPECT_NE(report.summary.find("Only the foot switch's keyboard and mouse interfaces are present"),
            std::string::npos);
}

#ifndef _WIN32
// ---- made-up Linux systems ----

constexpr std::uint32_t kUser = 4242;
constexpr std::uint32_t kUserGroup = 4242;
// The number shows up in an expected text, "uid 4243". The process cases write the same user as
// kUser + 1.
constexpr std::uint32_t kOtherUser = 4243;

// Creates the folders above the file as needed and replaces a file that is already there. The
// stream is a temporary, so the text is written and the file closed when the statement ends,
// before the next step reads or links it.
void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// logind's answers: whether it runs, and the user of each seat's active session.
struct MadeUpSeats : SeatRecords {
  bool running = true;
  // Keyed by the seat's name. A seat without an entry has no active session, which is a different
  // answer from logind not running.
  std::map<std::string, std::uint32_t> active;
  bool LogindRunning() const override { return running; }
  std::optional<std::uint32_t> ActiveUser(const std::string& seat) const override {
    const auto found = active.find(seat);
    return found == active.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
  }
};

// Lays out a small Linux system as real files below a temporary folder, which InspectHidrawAccess
// then reads with Root() in place of "/". Only logind's answers are kept in memory. AddNode comes
// first for a node: the access list, the group and the lock are set on or read from the file it
// makes.
class MadeUpSystem {
 public:
  const fs::path& Root() const { return dir_.path(); }
  // Copies the groups as they are at the call, so it must be called after SetGroups. 99999 is the
  // process id of the doctor itself, which the usable cases also enter under /proc. groups are
  // those the login carries, configuredGroups those the account is entered in.
  UserIdentity User() const {
    UserIdentity user{kUser, kUserGroup, {}, 99999, "ann", {}};
    user.groups = groups_;
    user.configuredGroups = configuredGroups_;
    return user;
  }
  MadeUpSeats seats;

  // A hidraw node of the device, as the kernel lays it out: the class entry links to the
  // HID device below the USB interface that has bInterfaceNumber; its device number is
  // 241 and the node's number.
  void AddNode(const std::string& name, int interfaceNumber, std::uint32_t mode = 0600,
               const std::string& hidId = "0003:00001F2C:00000D3E") {
    // For interface 2 this gives the folder 1-1:1.2 and below it the HID device
    // 0003:1F2C:0D3E.0003, whose last part is the interface number plus one.
    const fs::path usbInterface =
        Root() / "sys/devices/pci0000:00/usb1/1-1" / ("1-1:1." + std::to_string(interfaceNumber));
    const fs::path hidDevice = usbInterface / ("0003:1F2C:0D3E.000" + std::to_string(interfaceNumber + 1));
    // sysfs writes the interface number as two hex digits and a line break, so interface 2 becomes
    // "02" and a line break.
    char number[8];
    std::snprintf(number, sizeof number, "%02x\n", interfaceNumber);
    WriteText(usbInterface / "bInterfaceNumber", number);
    // HID_ID tells whose device the node is, and a caller can give another one. HID_PHYS ends in
    // input and the interface number, the second source for that number when bInterfaceNumber is
    // gone.
    WriteText(hidDevice / "uevent", "DRIVER=hid-generic\nHID_ID=" + hidId + "\nHID_NAME=VELKIN Tredbox\nHID_PHYS=usb-0000:00:14.0-1/input" +
                                        std::to_string(interfaceNumber) + "\n");
    const fs::path classEntry = hidDevice / "hidraw" / name;
    WriteText(classEntry / "uevent", "MAJOR=241\nMINOR=" + Minor(name) + "\nDEVNAME=" + name + "\n");
    // A relative link, here "../..", which leads from the class entry back to the HID device. The
    // class entry must exist by now; writing its uevent file just before created it.
    fs::create_directory_symlink(fs::relative(hidDevice, classEntry), classEntry / "device");
    fs::create_directories(Root() / "sys/class/hidraw");
    // The link under /sys/class/hidraw is how a reader gets from a node's name to its device.
    // Being relative, it stays within the temporary folder, where an absolute /sys path would lead
    // to the real system.
    fs::create_directory_symlink(fs::relative(classEntry, Root() / "sys/class/hidraw"),
                                 Root() / "sys/class/hidraw" / name);
    // An ordinary empty file stands for the device node, since making a real one needs root. Its
    // owner, mode, group and access list can be examined all the same.
    WriteText(Root() / "dev" / name, "");
    // Set after the file exists, so that the mode is exactly the one asked for, whatever umask the
    // tests run under.
    fs::permissions(Root() / "dev" / name, static_cast<fs::perms>(mode));
  }
  // udev's record of the node, /run/udev/data/c241:N.
  void AddUdevRecord(const std::string& name, const std::string& text) {
    // 241 must stay the MAJOR that AddNode writes: hidraw3 has its record in c241:3. A node for
    // which this is not called has no record, which the doctor reports differently from a record
    // without the tag.
    WriteText(Root() / "run/udev/data" / ("c241:" + Minor(name)), text);
  }
  // udev's uaccess: the access list hands the node to `user`.
  void GrantByAccessList(const std::string& name, std::uint32_t user) {
    // The list is written in the binary form the kernel takes for this attribute, so the file gets
    // a real access list and nothing about it has to be made up in the reader.
    const std::string bytes = AclBytes(UaccessList(user));
    // An ASSERT leaves only this helper, not the test that called it, and it requires a function
    // returning void.
    ASSERT_EQ(::setxattr((Root() / "dev" / name).c_str(), "system.posix_acl_access", bytes.data(), bytes.size(), 0), 0)
        << "the temporary folder's file system keeps no access lists";
  }
  // A group rule applied: the node belongs to a group (46, or the test's own when it may
  // not give files away) with read and write. Returns the group.
  std::uint32_t GiveToGroup(const std::string& name) {
    const fs::path node = Root() / "dev" / name;
    // An owner of -1 leaves the owner as it is. Without the right to change to group 46 the call
    // fails and the file keeps the group it was created with, which is why the result is ignored
    // and the group read back below.
    static_cast<void>(::chown(node.c_str(), static_cast<uid_t>(-1), 46));
    fs::permissions(node, static_cast<fs::perms>(0660));
    struct stat status {};
    // Reads the group the node really has now, so callers can put that same number into the user's
    // groups.
    EXPECT_EQ(::stat(node.c_str(), &status), 0);
    EXPECT_NE(status.st_gid, 0u) << "a node of group 0 shows no group rule";
    return status.st_gid;
  }
  // The first list is what the running login carries, the second what the account is entered in. A
  // group found only in the second is the case of a user who has not logged in again since being
  // added. Both are empty until this is called.
  void SetGroups(std::vector<std::uint32_t> now, std::vector<std::uint32_t> configured) {
    groups_ = std::move(now);
    configuredGroups_ = std::move(configured);
  }
  void AddRule(const std::string& folder, const std::string& name, const std::string& text) {
    // relative_path() takes off the leading slash. Joining Root() with an absolute path such as
    // /etc/udev/rules.d would drop Root() and write to the real system.
    WriteText(Root() / fs::path(folder).relative_path() / name, text);
  }
  // udev's way of switching off a rule file: a link to /dev/null under the same name, in a folder
  // that comes before the one with the rule.
  void MaskRule(const std::string& folder, const std::string& name) {
    fs::create_directories(Root() / fs::path(folder).relative_path());
    fs::create_symlink("/dev/null", Root() / fs::path(folder).relative_path() / name);
  }
  // A process with `files` open; its user is told when `uid` is given.
  void AddProcess(long pid, const std::string& comm, const std::vector<std::string>& files,
                  std::optional<std::uint32_t> uid = std::nullopt) {
    const fs::path process = Root() / "proc" / std::to_string(pid);
    WriteText(process / "comm", comm + "\n");
    // Without a uid there is no status file, so the process's user stays unknown to the reader.
    if (uid) {
      const std::string id = std::to_string(*uid);
      // The kernel lists four ids on the Uid line: real, effective, saved and file system. All
      // four are the same here.
      WriteText(process / "status", "Name:\t" + comm + "\nUid:\t" + id + "\t" + id + "\t" + id + "\t" + id + "\n");
    }
    // Made even when no files are given, so such a process has an empty list of descriptors.
    fs::create_directories(process / "fd");
    int fd = 0;
    // Descriptors are numbered from 0 in the order given. The links keep the path as written,
    // /dev/hidraw3 without Root(), as a real /proc shows it; a symbolic link does not need its
    // target to exist.
    for (const std::string& file : files) fs::create_symlink(file, process / "fd" / std::to_string(fd++));
  }
  // The kernel's lock table names `pid` as holding a flock on the node `name`.
  void AddLock(long pid, const std::string& name) {
    // The lock table names a file by its device and inode and not by its path, so the numbers are
    // taken from the file that stands for the node.
    struct stat node {};
    ASSERT_EQ(::stat((Root() / "dev" / name).c_str(), &node), 0);
    char line[128];
    // For the first lock, held by process 4321, the line starts "1: FLOCK  ADVISORY  WRITE 4321",
    // followed by the device's major and minor number in hex and the inode in decimal.
    std::snprintf(line, sizeof line, "%d: FLOCK  ADVISORY  WRITE %ld %02x:%02x:%llu 0 EOF\n", ++locks_, pid,
                  ::major(node.st_dev), ::minor(node.st_dev), static_cast<unsigned long long>(node.st_ino));
    std::ofstream(Root() / "proc/locks", std::ios::app) << line;
  }

 private:
  // Takes everything from the first digit on: hidraw3 gives 3 and hidraw12 gives 12. A name
  // without a digit makes substr throw.
  static std::string Minor(const std::string& name) { return name.substr(name.find_first_of("0123456789")); }
  TempDir dir_;
  std::vector<std::uint32_t> groups_;
  std::vector<std::uint32_t> configuredGroups_;
  // The number of the last lock line. It is raised before use, so the first line is number 1, as
  // in the kernel's table.
  int locks_ = 0;
};

// Matches the hidraw node with both ids in the lower-case hex of sysfs and sets the uaccess tag.
// The cases with a faulty rule each change one of these parts, or only the file's name.
const char* const kOurRule =
    "# Tredbox\nSUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n";
// Grants by group instead of by seat: it sets no tag, so access depends on the user's groups and
// not on an active session.
const char* const kGroupRule =
    "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", GROUP=\"plugdev\", MODE=\"0660\"\n";
// What udev keeps of a node its uaccess rule was applied to (on seat0 unless named).
std::string TaggedRecord(const std::string& seat = {}) {
  // A seat of "seat1" adds the line E:ID_SEAT=seat1. Without that property the node belongs to
  // seat0. The tags stand under both G: and Q:, yet the reader must list each tag once, as
  // FactsOfTheNodes checks.
  return "I:1733\nE:ID_PATH=pci-0000:00:14.0-usb-0:1:1.2\n" + (seat.empty() ? std::string() : "E:ID_SEAT=" + seat + "\n") +
         "G:seat\nG:uaccess\nQ:seat\nQ:uaccess\nV:1\n";
}
// A record that exists but carries neither tags nor a seat: udev has seen the node, and no uaccess
// rule was applied to it.
const char* const kUntaggedRecord = "I:1733\nE:ID_PATH=pci-0000:00:14.0-usb-0:1:1.2\nV:1\n";

// One made-up system and what the doctor must say of its settings interface. The texts are parts
// that must occur in the finding's problem and fix.
struct SystemCase {
  const char* name;
  std::function<void(MadeUpSystem&)> arrange;
  bool openDenied;  // the platform's open fails with access denied, as it would on that system
  InterfaceState state;
  std::vector<std::string> problemHas;
  std::vector<std::string> fixHas;
  bool replug;  // the fix says to plug the foot switch in again
  // 2 where the foot switch is usable, for the firmware version and the number of pedals. 0
  // elsewhere: a foot switch that is refused or held must not be sent anything.
  std::size_t requestsSent;
  // Texts the fix must not contain. The default lets the cases that do not need it leave it out.
  std::vector<std::string> fixLacks = {};
};

// The usual starting point: interfaces 0, 1 and 2 on hidraw1, hidraw2 and hidraw3, with mode 0600,
// and the user active on seat0. The cases then change what they are about, so this must be called
// first in arrange.
void StandardNodes(MadeUpSystem& system) {
  system.AddNode("hidraw1", 0);
  system.AddNode("hidraw2", 1);
  system.AddNode("hidraw3", 2);
  system.seats.active["seat0"] = kUser;
}

// Every answer of the doctor's table, each from udev's record, the rules, the groups and
// logind's seats as the made-up system has them.
TEST(DoctorOnAMadeUpLinuxSystem, NamesTheCauseAndTheFix) {
  const SystemCase cases[] = {
      {"no rule",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         // A rule for another vendor, so there is a rule file to read and the answer cannot come
         // from empty folders alone.
         s.AddRule("/usr/lib/udev/rules.d", "60-other.rules", "SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"046d\"\n");
         s.AddUdevRecord("hidraw3", kUntaggedRecord);
       },
       true, InterfaceState::NoRule,
       {"you may not open /dev/hidraw3 for reading and writing (owner", "mode 0600, no access list for you",
        "no udev rule for the foot switch is installed",
        "/etc/udev/rules.d, /run/udev/rules.d, /usr/local/lib/udev/rules.d, /usr/lib/udev/rules.d and "
        "/lib/udev/rules.d"},
       {"packaging/udev/70-tredbox.rules /etc/udev/rules.d/", "udevadm control --reload && udevadm trigger"}, true, 0},
      {"rule only in a comment",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         // Both ids are on the line, but behind a #, so a plain search for the ids would wrongly
         // take this as a rule.
         s.AddRule("/etc/udev/rules.d", "70-tredbox.rules", "# ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\"\n");
       },
       true, InterfaceState::NoRule, {"no udev rule"}, {"70-tredbox.rules"}, true, 0},
      {"rule masked in /etc",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         // The file in /etc comes before the one of the same name in /usr/lib and hides it, so no
         // rule is left although a matching one is installed.
         s.MaskRule("/etc/udev/rules.d", "70-tredbox.rules");
       },
       true, InterfaceState::NoRule, {"no udev rule"}, {}, true, 0},
      {"rule masked in /usr/local/lib",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         // The same hiding one step down the order of folders: /usr/local/lib comes before
         // /usr/lib.
         s.MaskRule("/usr/local/lib/udev/rules.d", "70-tredbox.rules");
       },
       true, InterfaceState::NoRule, {"no udev rule"}, {}, true, 0},
      {"rule applied",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/local/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());
         s.GrantByAccessList("hidraw3", kUser);
         // 99999 is the process id that User() reports. The doctor has the node open itself while
         // it examines it and must not name itself as a holder.
         s.AddProcess(99999, "tredbox-cli", {"/dev/hidraw3"});  // this process itself
       },
       false, InterfaceState::Usable, {}, {}, false, 2},
      {"upper-case vendor",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/etc/udev/rules.d", "70-tredbox.rules",
                   "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1F2C\", ATTRS{idProduct}==\"0d3e\", TAG+=\"uaccess\"\n");
         s.AddUdevRecord("hidraw3", kUntaggedRecord);
       },
       true, InterfaceState::RuleNotMatching,
       {"the udev rule /etc/udev/rules.d/70-tredbox.rules names the foot switch but never matches its hidraw node",
        "ATTRS{idVendor}==\"1F2C\" is upper-case hex: sysfs writes 1f2c, and udev compares exactly"},
       {"in lower case"}, false, 0},
      {"upper-case product",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/etc/udev/rules.d", "70-tredbox.rules",
                   "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0D3E\", TAG+=\"uaccess\"\n");
       },
       true, InterfaceState::RuleNotMatching, {"ATTRS{idProduct}==\"0D3E\" is upper-case hex"}, {"in lower case"},
       false, 0},
      {"a rule for the USB device",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         // The ids are right, but the rule is for the usb subsystem, so its MODE goes to the USB
         // device's node and leaves the hidraw node as it was.
         s.AddRule("/etc/udev/rules.d", "70-tredbox.rules",
                   "SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"1f2c\", ATTRS{idProduct}==\"0d3e\", MODE=\"0666\"\n");
         s.AddUdevRecord("hidraw3", kUntaggedRecord);
       },
       true, InterfaceState::RuleNotMatching, {"SUBSYSTEM==\"usb\" matches the usb device, not its hidraw node"},
       {"SUBSYSTEM==\"hidraw\""}, false, 0},
      {"tag set too late",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         // The content is the same as in the working cases; only the name differs. Rule files run
         // in the order of their names, and 99- comes after the 73-seat-late.rules that acts on
         // the tag.
         s.AddRule("/etc/udev/rules.d", "99-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());  // tagged, but after the uaccess builtin ran
       },
       true, InterfaceState::TagTooLate,
       {"/etc/udev/rules.d/99-tredbox.rules sets the uaccess tag, but its name sorts after 73-seat-late.rules"},
       {"mv /etc/udev/rules.d/99-tredbox.rules /etc/udev/rules.d/70-tredbox.rules"}, false, 0},
      {"no active session on that seat",
       [](MadeUpSystem& s) {
         StandardNodes(s);  // the user has seat0's active session
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         // The made-up logind knows an active session on seat0 only, so asking it for seat1 gives
         // no user. Being active on another seat must not count.
         s.AddUdevRecord("hidraw3", TaggedRecord("seat1"));
       },
       true, InterfaceState::NotAtSeat,
       {"udev tagged the node for seat1 (uaccess, by /usr/lib/udev/rules.d/70-tredbox.rules)",
        "no session is active on seat1", "no uaccess"},
       {"log in at the computer itself (seat1)", "GROUP=\"plugdev\", MODE=\"0660\"", "usermod -aG plugdev ann"}, false,
       0},
      {"another user's session on the seat",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         // Replaces the user that StandardNodes entered, so the seat has an active session, but of
         // somebody else.
         s.seats.active["seat0"] = kOtherUser;
         s.AddRule("/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());
       },
       true, InterfaceState::NotAtSeat, {"the active session on seat0 is another user's (uid 4243)"},
       {"log in at the computer itself (seat0)"}, false, 0},
      {"group not yet in this login",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/etc/udev/rules.d", "71-tredbox-group.rules", kGroupRule);
         s.AddUdevRecord("hidraw3", kUntaggedRecord);
         const std::uint32_t group = s.GiveToGroup("hidraw3");
         // The node's group is among the configured groups and not among those of the login, so
         // the remedy is a new login and not usermod.
         s.SetGroups({}, {kUserGroup, group});
       },
       true, InterfaceState::GroupNotInLogin,
       {"may read and write it, and your user is in that group, but this login does not carry the group yet"},
       {"log out and log in again"}, false, 0},
      {"group rule applied, user not in the group",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/etc/udev/rules.d", "71-tredbox-group.rules", kGroupRule);
         // The returned group is not needed: SetGroups is not called, so the user is in no group
         // at all and must first be added to one.
         s.GiveToGroup("hidraw3");
       },
       true, InterfaceState::NotInGroup,
       {"the udev rule /etc/udev/rules.d/71-tredbox-group.rules gives it to the group plugdev, and your user is not "
        "in that group"},
       {"usermod -aG plugdev ann, then log out and log in again"}, false, 0},
      {"logind not running",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         // The seat's entry from StandardNodes is still there. With logind not running the doctor
         // must report that and not go by the entry.
         s.seats.running = false;
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());
       },
       true, InterfaceState::LogindAbsent, {"logind, which keeps the sessions, does not run on this system"},
       {"71-tredbox-group.rules", "usermod -aG plugdev ann"}, false, 0},
      {"rule matches, not applied",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         // The rule would match, but the record has no tag, so it cannot have been applied when
         // the node appeared. Plugging in again makes udev go through the rules anew.
         s.AddUdevRecord("hidraw3", kUntaggedRecord);
       },
       true, InterfaceState::RuleNotApplied,
       {"although the udev rule /usr/lib/udev/rules.d/70-tredbox.rules matches it",
        "udev's record of the node (/run/udev/data/c241:3) has no uaccess tag",
        "plugged in before the rule was installed"},
       {"unplug the foot switch and plug it in again", "udevadm control --reload && udevadm trigger"}, true, 0},
      {"rule in /usr/local/lib, no record of the node",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/local/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
       },
       true, InterfaceState::RuleNotApplied,
       {"the udev rule /usr/local/lib/udev/rules.d/70-tredbox.rules matches it", "udev has no record of the node"},
       {"plug it in again"}, true, 0},
      {"held by another",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());
         s.GrantByAccessList("hidraw3", kUser);
         // Two descriptors on the same node, but the expected text names the process once.
         s.AddProcess(4321, "tredbox", {"/dev/null", "/dev/hidraw3", "/dev/hidraw3"});
         s.AddLock(4321, "hidraw3");
         // A process that has other files open must not be named.
         s.AddProcess(4400, "bash", {"/dev/pts/0"});
       },
       false, InterfaceState::HeldByOther, {"another program holds it: tredbox (pid 4321); nothing was sent"},
       {"close that program", "kill 4321"}, false, 0},
      {"held by another user's program, and open in a tool without the hold",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());
         s.GrantByAccessList("hidraw3", kUser);
         s.AddProcess(3000, "chrome", {"/dev/hidraw3"}, kUser);  // a WebHID page
         // With no descriptors listed, only the lock table can show this process. Its user differs
         // from kUser, so the fix must not offer to end it, while process 3000 belongs to the user
         // and may be ended.
         s.AddProcess(4321, "tredbox", {}, kUser + 1);  // another user's: its descriptors are not shown
         s.AddLock(4321, "hidraw3");
       },
       false, InterfaceState::HeldByOther,
       {"another program holds it: tredbox (pid 4321, another user's); also open without that hold in chrome "
        "(pid 3000); nothing was sent"},
       {"kill 3000"}, false, 0, {"4321"}},
      {"open in a tool, the lock table naming an ended process",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());
         s.GrantByAccessList("hidraw3", kUser);
         s.AddLock(4999, "hidraw3");
         // The process belongs to another user, so the fix is to wait until that user closes it,
         // without a kill command.
         s.AddProcess(3000, "chrome", {"/dev/hidraw3"}, kUser + 1);
       },
       false, InterfaceState::HeldByOther,
       {"another tool has it open, without the hold Tredbox takes: chrome (pid 3000, another user's); nothing was "
        "sent"},
       {"another user's program: the foot switch is free once that user closes it"}, false, 0, {"kill", "4999"}},
      {"usable",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         s.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);
         s.AddUdevRecord("hidraw3", TaggedRecord());
         s.GrantByAccessList("hidraw3", kUser);
         s.AddProcess(99999, "tredbox-cli", {"/dev/hidraw3"});  // this process itself
       },
       false, InterfaceState::Usable, {}, {}, false, 2},
      {"node missing",
       [](MadeUpSystem& s) {
         StandardNodes(s);
         // Only the file under /dev goes. The entries under /sys stay, so the kernel still knows
         // the device and the doctor can tell a missing node from a missing interface.
         fs::remove(s.Root() / "dev/hidraw3");
       },
       true, InterfaceState::NodeMissing, {"/dev/hidraw3 does not exist"}, {"systemd-udevd"}, true, 0},
  };
  for (const SystemCase& c : cases) {
    MadeUpSystem system;
    // Must run before User() and InspectHidrawAccess below, since both read what it arranged.
    c.arrange(system);
    DoctorFixture fixture;
    // These paths and the one of the foot switch below equal the nodes of StandardNodes, which
    // ties the platform's interfaces to the facts read from the folder.
    fixture.AddKeyboardAndMouse("/dev/hidraw1", "/dev/hidraw2");
    VirtualFootSwitchConfig config;
    config.path = "/dev/hidraw3";
    VirtualFootSwitch& device = fixture.platform.AddFootSwitch(config);
    // The virtual platform does not look at the modes and lists of the made-up files, so the
    // refusal is arranged by hand. All three nodes are refused for both kinds of access, and the
    // other two must still be reported as OtherInterface.
    if (c.openDenied) {
      for (const char* path : {"/dev/hidraw1", "/dev/hidraw2", "/dev/hidraw3"}) {
        fixture.platform.FailOpen(path, Access::Write, status::AccessDenied);
        fixture.platform.FailOpen(path, Access::Read, status::AccessDenied);
      }
    }
    cli::DoctorSystem facts;
    facts.user = system.User();
    // Worked out for the user given here and not for the one running the tests. The user must be
    // set on the line above, because the optional is read without a check.
    facts.facts = InspectHidrawAccess(system.Root(), *facts.user, system.seats, 0x1F2C, 0x0D3E);
    const DoctorReport report = fixture.Examine(facts);

    ASSERT_EQ(report.findings.size(), 3u) << c.name;
    EXPECT_EQ(report.findings[0].path, "/dev/hidraw1") << c.name;
    EXPECT_EQ(report.findings[0].interfaceNumber, 0) << c.name;
    EXPECT_EQ(report.findings[0].state, InterfaceState::OtherInterface) << c.name;
    EXPECT_EQ(report.findings[1].interfaceNumber, 1) << c.name;
    EXPECT_EQ(report.findings[1].state, InterfaceState::OtherInterface) << c.name;
    const cli::DoctorFinding& settings = report.findings[2];
    EXPECT_EQ(settings.path, "/dev/hidraw3") << c.name;
    EXPECT_EQ(settings.interfaceNumber, 2) << c.name;
    EXPECT_EQ(settings.state, c.state) << c.name << ": " << settings.problem;
    for (const std::string& text : c.problemHas)
      EXPECT_NE(settings.problem.find(text), std::string::npos) << c.name << ": " << settings.problem;
    for (const std::string& text : c.fixHas)
      EXPECT_NE(settings.fix.find(text), std::string::npos) << c.name << ": " << settings.fix;
    // Checked in both directions: where replug is false, the advice to plug in again must be
    // absent, because it would not help.
    EXPECT_EQ(settings.fix.find("plug it in again") != std::string::npos, c.replug) << c.name << ": " << settings.fix;
    for (const std::string& text : c.fixLacks)
      EXPECT_EQ(settings.fix.find(text), std::string::npos) << c.name << ": " << settings.fix;
    EXPECT_EQ(report.usable, c.state == InterfaceState::Usable ? 1 : 0) << c.name;
    EXPECT_EQ(device.Requests().size(), c.requestsSent) << c.name;

    // The text and the JSON say the same.
    std::ostringstream text;
    cli::PrintDoctorReport(text, report);
    const auto json = cli::DoctorReportJson(report);
    EXPECT_EQ(json["interfaces"][2]["state"], cli::InterfaceStateName(c.state)) << c.name;
    if (c.state == InterfaceState::Usable) {
      EXPECT_NE(text.str().find("usable: foot switch No.1"), std::string::npos) << c.name << "\n" << text.str();
      EXPECT_FALSE(json["interfaces"][2].contains("problem")) << c.name;
    } else {
      EXPECT_NE(text.str().find("not usable: " + settings.problem + "\n"), std::string::npos) << c.name;
      EXPECT_EQ(json["interfaces"][2]["problem"], settings.problem) << c.name;
      // value() gives an empty text when the key is absent, so a finding without a fix passes
      // whether the JSON leaves the key out or not.
      EXPECT_EQ(json["interfaces"][2].value("fix", ""), settings.fix) << c.name;
    }
    EXPECT_NE(text.str().find("expected: Tredbox does not use this interface"), std::string::npos) << c.name;
  }
}

TEST(DoctorOnAMadeUpLinuxSystem, OnlyTheKeyboardAndMouseNodes) {
  MadeUpSystem system;
  system.AddNode("hidraw1", 0);
  system.AddNode("hidraw2", 1);
  system.AddNode("hidraw0", 0, 0600, "0003:0000046D:0000C52B");  // another device's node: not ours
  DoctorFixture fixture;
  fixture.AddKeyboardAndMouse("/dev/hidraw1", "/dev/hidraw2");
  cli::DoctorSystem facts;
  facts.user = system.User();
  facts.facts = InspectHidrawAccess(system.Root(), *facts.user, system.seats, 0x1F2C, 0x0D3E);
  const DoctorReport report = fixture.Examine(facts);
  // No settings interface was added to the platform, so only the keyboard and the mouse can be
  // found.
  ASSERT_EQ(report.findings.size(), 2u);
  for (const cli::DoctorFinding& finding : report.findings) {
    EXPECT_EQ(finding.state, InterfaceState::OtherInterface);
    // What is missing is told in the summary. The two interfaces present are as they should be and
    // carry no problem of their own.
    EXPECT_TRUE(finding.problem.empty());
  }
  EXPECT_EQ(report.usable, 0);
  EXPECT_NE(report.summary.find("not its settings interface (interface 2)"), std::string::npos) << report.summary;
}

TEST(DoctorOnAMadeUpLinuxSystem, FactsOfTheNodes) {
  MadeUpSystem system;
  system.AddNode("hidraw7", 2, 0660);
  // Without the USB interface's number the HID device's physical path gives it.
  fs::remove(system.Root() / "sys/devices/pci0000:00/usb1/1-1/1-1:1.2/bInterfaceNumber");
  system.AddRule("/etc/udev/rules.d", "70-tredbox.rules", kOurRule);
  // Only the first file of a name counts, so ruleFiles below must hold the path in /etc alone.
  system.AddRule("/usr/lib/udev/rules.d", "70-tredbox.rules", kOurRule);  // hidden by the one in /etc
  // Only seat1 has an active user. Asking for seat0 instead of the node's own seat would give
  // none, and the check of seatUser would fail.
  system.seats.active["seat1"] = kUser;
  system.AddUdevRecord("hidraw7", TaggedRecord("seat1"));
  const HidrawAccessFacts facts = InspectHidrawAccess(system.Root(), system.User(), system.seats, 0x1F2C, 0x0D3E);
  ASSERT_EQ(facts.nodes.size(), 1u);
  const HidrawNode& node = facts.nodes[0];
  EXPECT_EQ(node.name, "hidraw7");
  EXPECT_EQ(node.devicePath, "/dev/hidraw7");
  EXPECT_EQ(node.interfaceNumber, 2);
  EXPECT_TRUE(node.file.exists);
  EXPECT_EQ(node.file.mode, 0660u);
  // Mode 0660 gives the group access, but the made-up user is not in the file's group. This is the
  // counterpart of the last check, where the group is added.
  EXPECT_FALSE(node.canOpen);
  EXPECT_EQ(facts.ruleFiles, std::vector<std::string>{"/etc/udev/rules.d/70-tredbox.rules"});
  // Put together from MAJOR and MINOR of the class entry's uevent. It also leads to udev's record,
  // c241:7.
  EXPECT_EQ(node.deviceNumber, "241:7");
  EXPECT_TRUE(node.udev.exists);
  EXPECT_EQ(node.udev.tags, (std::vector<std::string>{"seat", "uaccess"}));
  EXPECT_EQ(node.seat, "seat1") << "the node's ID_SEAT";
  EXPECT_EQ(node.seatUser, std::optional<std::uint32_t>(kUser)) << "logind asked for the node's seat";
  EXPECT_TRUE(facts.logindRunning);

  // The same user, now in the node's group.
  UserIdentity member = system.User();
  // The node's file was created by this process and so normally has its effective group. With that
  // group the 0660 of the node lets the user in, with the node itself unchanged.
  member.groups.push_back(static_cast<std::uint32_t>(::getegid()));
  EXPECT_TRUE(InspectHidrawAccess(system.Root(), member, system.seats, 0x1F2C, 0x0D3E).nodes.at(0).canOpen);
}
#endif

}  // namespace
}  // namespace tredbox::testing
