// Reads the facts of hidraw_access.h from a Linux system below a root folder.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "device/hidraw_access.h"
#include "device/lock_table.h"

namespace tredbox {

namespace fs = std::filesystem;

namespace {

// Gives empty text for a file that is missing or cannot be read, so callers treat that the same as
// an empty file. It reads to the end of the stream and does not rely on a reported file size.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  // Text of nothing but white space is already empty here, so the result is empty too. The casts
  // matter because isspace is undefined for a negative char.
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

// KEY=VALUE lines, as uevent files have them.
std::map<std::string, std::string> KeyValues(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    // Splits at the first equals sign, so a value may itself contain one. Lines without one are
    // dropped, and a key given twice keeps its last value.
    if (equals != std::string::npos) values[line.substr(0, equals)] = Trimmed(line.substr(equals + 1));
  }
  return values;
}

// Names in a folder, sorted; none when it cannot be read.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code forms keep an unreadable folder from throwing. An error partway through ends
  // the loop with the names found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    names.push_back(it->path().filename().string());
  // Folder order is unspecified, so sorting makes results repeatable. The order is by character,
  // not by number: "hidraw10" comes before "hidraw2".
  std::sort(names.begin(), names.end());
  return names;
}

// A link's target below `root` when it is absolute (a made-up tree keeps its links inside).
fs::path Resolve(const fs::path& root, const fs::path& link) {
  std::error_code error;
  if (!fs::is_symlink(link, error)) return link;
  const fs::path target = fs::read_symlink(link, error);
  if (error) return link;
  // relative_path drops the leading slash; joining an absolute path would replace `root`
  // altogether. With root /tmp/t, a target /sys/devices/x becomes /tmp/t/sys/devices/x. A relative
  // target starts from the link's own folder.
  const fs::path joined = target.is_absolute() ? root / target.relative_path() : link.parent_path() / target;
  // Removes the ".." parts, which the caller needs because parent_path only cuts text. The weak
  // form also accepts a path whose last parts do not exist.
  const fs::path resolved = fs::weakly_canonical(joined, error);
  return error ? joined : resolved;
}

// HID_ID=0003:00001F2C:00000D3E: bus, vendor, product.
bool ParseHidId(const std::string& id, std::uint16_t& vendor, std::uint16_t& product) {
  unsigned bus = 0, v = 0, p = 0;
  // Both outputs stay untouched unless all three numbers are read.
  if (std::sscanf(id.c_str(), "%x:%x:%x", &bus, &v, &p) != 3) return false;
  vendor = static_cast<std::uint16_t>(v);
  product = static_cast<std::uint16_t>(p);
  return true;
}

// The USB interface's bInterfaceNumber (hex), from the HID device's parent folder; or the
// "inputN" at the end of HID_PHYS.
int InterfaceNumber(const fs::path& root, const fs::path& hidDevice, const std::string& phys) {
  // The class entry's "device" is a link, so it is resolved before its parent is taken; otherwise
  // the parent would be the class entry itself and not the USB interface's folder.
  const fs::path device = Resolve(root, hidDevice);
  const std::string number = Trimmed(ReadText(device.parent_path() / "bInterfaceNumber"));
  if (!number.empty()) {
    char* end = nullptr;
    const long value = std::strtol(number.c_str(), &end, 16);
    // The whole text must be a hex number that fits one byte: "02" gives 2, "0a" gives 10.
    // Anything else falls through to HID_PHYS.
    if (end != nullptr && *end == '\0' && value >= 0 && value < 256) return static_cast<int>(value);
  }
  const auto input = phys.rfind("/input");
  if (input != std::string::npos) {
    // Skips the six characters of "/input": a HID_PHYS ending in "/input2" leaves "2". These
    // digits are read as decimal, unlike bInterfaceNumber.
    const std::string digits = phys.substr(input + 6);
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::stoi(digits);
  }
  return -1;
}

// When stat fails, the result keeps its defaults with `exists` false. stat follows links, so the
// facts are those of the node a link leads to.
NodeFile ReadNodeFile(const fs::path& node) {
  NodeFile file;
  struct stat status {};
  if (::stat(node.c_str(), &status) != 0) return file;
  file.exists = true;
  // Keeps the permission bits with set-id and sticky, and drops the file type.
  file.mode = status.st_mode & 07777;
  file.owner = status.st_uid;
  file.group = status.st_gid;
  std::string acl(4096, '\0');
  const ssize_t size = ::getxattr(node.c_str(), "system.posix_acl_access", acl.data(), acl.size());
  // An error or an empty attribute leaves `acl` empty, so the mode alone describes the file. That
  // also covers a file without an access list and one whose list exceeds the buffer.
  if (size > 0) {
    acl.resize(static_cast<std::size_t>(size));
    if (auto entries = ParsePosixAcl(acl)) file.acl = std::move(*entries);
  }
  return file;
}

}  // namespace

// Works in two passes: the lock's holder goes in first, so the scan of the process folders can
// skip it and list only processes that have the node open without the lock.
std::vector<NodeHolder> NodeHolders(const fs::path& root, const std::string& devicePath, const UserIdentity& user) {
  std::vector<NodeHolder> holders;
  const fs::path procRoot = root / "proc";
  // The lock table names the holder; the process table adds the other tools.
  if (const auto file = LockedFileIdOf(root / fs::path(devicePath).relative_path())) {
    const DeviceHolder locker = LockHolder(procRoot, *file, user.uid);
    if (locker.pid != 0 && locker.pid != user.pid)
      holders.push_back({locker.pid, locker.program, true, locker.otherUser});
  }
  for (const std::string& entry : Entries(procRoot)) {
    // Only process folders have all-digit names. At most nine digits keeps the value within a
    // long, even one of 32 bits, so stol cannot throw.
    if (entry.empty() || entry.size() > 9 ||
        !std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const long pid = std::stol(entry);
    // With no lock holder, front() is a process added earlier in this loop. Each pid has one
    // folder, so the test then skips nobody wrongly.
    if (pid == user.pid || (!holders.empty() && pid == holders.front().pid)) continue;
    const fs::path process = procRoot / entry;
    for (const std::string& fd : Entries(process / "fd")) {
      std::error_code error;
      const fs::path target = fs::read_symlink(process / "fd" / fd, error);
      // Descriptor links carry the name the running system uses, so the target is compared with
      // `devicePath` itself and not with a path below `root`.
      if (error || target != devicePath) continue;
      if (const auto running = RunningProcessHolder(procRoot, pid, user.uid))
        holders.push_back({pid, running->program, false, running->otherUser});
      // One entry per process, however many descriptors it has on the node.
      break;
    }
  }
  return holders;
}

namespace {

// The rules files that name the device, in udev's folders; a name in an earlier folder
// hides the same name in the later ones (a link to /dev/null there masks it: it reads as
// empty).
std::vector<UdevRule> DeviceRules(const fs::path& root, std::uint16_t vendor, std::uint16_t product) {
  char vendorText[8], productText[8];
  // Four lower-case digits with leading zeros, the form ReadUdevRule expects: 0x0D3E becomes
  // "0d3e".
  std::snprintf(vendorText, sizeof vendorText, "%04x", vendor);
  std::snprintf(productText, sizeof productText, "%04x", product);
  std::vector<UdevRule> found;
  std::set<std::string> seen;
  for (const std::string& folder : UdevRuleFolders()) {
    const fs::path here = root / fs::path(folder).relative_path();
    for (const std::string& name : Entries(here)) {
      // The length test comes first, since size() - 6 would wrap around for a shorter name.
      if (name.size() < 6 || name.compare(name.size() - 6, 6, ".rules") != 0) continue;
      // The name is recorded before the file is read, so a file that does not name the device
      // still hides its namesakes in later folders.
      if (!seen.insert(name).second) continue;
      if (auto rule = ReadUdevRule(folder + "/" + name, ReadText(here / name), vendorText, productText))
        found.push_back(std::move(*rule));
    }
  }
  // In the order udev runs them: by file name, whatever the folder.
  std::stable_sort(found.begin(), found.end(), [](const UdevRule& a, const UdevRule& b) { return a.name < b.name; });
  return found;
}

// "MAJOR=241" and "MINOR=3" of the class entry's uevent, as "241:3"; empty when not given.
std::string DeviceNumber(const std::map<std::string, std::string>& uevent) {
  const auto major = uevent.find("MAJOR");
  const auto minor = uevent.find("MINOR");
  if (major == uevent.end() || minor == uevent.end()) return {};
  const auto digits = [](const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // Both parts end up in a file name in ReadUdevRecord, so anything but digits gives the empty
  // result, which there means no record.
  if (!digits(major->second) || !digits(minor->second)) return {};
  return major->second + ":" + minor->second;
}

UdevRecord ReadUdevRecord(const fs::path& root, const std::string& deviceNumber) {
  if (deviceNumber.empty()) return {};
  // Device number "241:3" leads to run/udev/data/c241:3, the "c" standing for a character device.
  const fs::path file = root / "run/udev/data" / ("c" + deviceNumber);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return {};
  return ParseUdevRecord(ReadText(file));
}

}  // namespace

UserIdentity CurrentUser() {
  UserIdentity user;
  user.uid = ::geteuid();
  user.gid = ::getegid();
  // A size of zero only asks for the count. If the second call fails it returns -1, and the loop
  // below adds nothing.
  const int count = ::getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) user.groups.push_back(groups[static_cast<std::size_t>(i)]);
  }
  user.pid = ::getpid();
  struct passwd entry {};
  struct passwd* found = nullptr;
  // Holds the strings that `entry` points to, so it must outlive the uses of `found`. Without a
  // passwd entry, the name and the configured groups stay empty.
  std::vector<char> buffer(16384);
  if (::getpwuid_r(user.uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    user.name = found->pw_name;
    // The groups of the next login; a group added by usermod is there, not in getgroups.
    std::vector<gid_t> groups(64);
    for (int attempt = 0; attempt < 4; ++attempt) {
      int count = static_cast<int>(groups.size());
      if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0) {
        for (int i = 0; i < count; ++i) user.configuredGroups.push_back(groups[static_cast<std::size_t>(i)]);
        break;
      }
      // A failed getgrouplist leaves the needed number in `count`: with 100 groups the first try
      // fails at 64 and the next has room for 200. If all four tries fail, `configuredGroups`
      // stays empty.
      groups.resize(static_cast<std::size_t>(std::max(count, 1)) * 2);
    }
  }
  return user;
}

// Goes from each class entry to its HID ids, and only for matching ones on to the node, its
// holders and its seat. The rules are read once at the end, even when no node matched.
HidrawAccessFacts InspectHidrawAccess(const fs::path& root, const UserIdentity& user, const SeatRecords& seats,
                                      std::uint16_t vendor, std::uint16_t product) {
  HidrawAccessFacts facts;
  facts.logindRunning = seats.LogindRunning();
  const fs::path classFolder = root / "sys/class/hidraw";
  for (const std::string& name : Entries(classFolder)) {
    const fs::path entry = classFolder / name;
    const auto hid = KeyValues(ReadText(entry / "device/uevent"));
    HidrawNode node;
    const auto id = hid.find("HID_ID");
    if (id == hid.end() || !ParseHidId(id->second, node.vendor, node.product)) continue;
    if (node.vendor != vendor || node.product != product) continue;
    node.name = name;
    const auto own = KeyValues(ReadText(entry / "uevent"));
    const auto devName = own.find("DEVNAME");
    // DEVNAME comes without "/dev/"; the class entry's name serves when it is absent or empty.
    node.devicePath = "/dev/" + (devName != own.end() && !devName->second.empty() ? devName->second : name);
    const auto phys = hid.find("HID_PHYS");
    node.interfaceNumber = InterfaceNumber(root, entry / "device", phys == hid.end() ? std::string() : phys->second);
    node.file = ReadNodeFile(root / fs::path(node.devicePath).relative_path());
    node.canOpen = GrantsReadWrite(node.file, user);
    node.holders = NodeHolders(root, node.devicePath, user);
    node.deviceNumber = DeviceNumber(own);
    // The steps from here build on each other: the device number finds udev's record, the record
    // gives the seat, and the seat is what logind is asked about.
    node.udev = ReadUdevRecord(root, node.deviceNumber);
    node.seat = node.udev.seat.empty() ? std::string("seat0") : node.udev.seat;
    if (facts.logindRunning) node.seatUser = seats.ActiveUser(node.seat);
    facts.nodes.push_back(std::move(node));
  }
  facts.rules = DeviceRules(root, vendor, product);
  for (const UdevRule& rule : facts.rules) facts.ruleFiles.push_back(rule.file);
  return facts;
}

}  // namespace tredbox
