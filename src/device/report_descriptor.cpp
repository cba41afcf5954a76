/*
 * Works out a HID device's report lengths and usage page from its report descriptor, and reads
 * that descriptor from sysfs on Linux. ReadHidrawReportDescriptor turns a node name into the bytes
 * that ReportsOfDescriptor takes; neither calls the other, so the caller passes them on. The
 * parser walks the items once, adds up the bits of each report by direction and report ID, and
 * turns the sums into lengths at the end. ReportFormatOfDescriptor builds its result on that parse
 * and passes its failure on.
 */
#include "device/report_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>

namespace tredbox {

namespace {

enum ItemType : std::uint8_t { Main = 0, Global = 1, Local = 2 };
enum MainTag : std::uint8_t { Input = 0x8, Output = 0x9, Feature = 0xB, Collection = 0xA, EndCollection = 0xC };
enum GlobalTag : std::uint8_t { UsagePage = 0x0, ReportSize = 0x7, ReportId = 0x8, ReportCount = 0x9, Push = 0xA, Pop = 0xB };

// Values that stay in force from one main item to the next; Push saves and Pop restores them as a
// whole.
struct Globals {
  std::uint32_t usagePage = 0;
  std::uint32_t reportSize = 0;
  std::uint32_t reportCount = 0;
  std::uint32_t reportId = 0;
};

// The longest report of one direction in bytes, plus the report ID byte.
std::uint16_t LongestReport(const std::map<std::uint32_t, std::uint64_t>& bitsById) {
  std::uint64_t longest = 0;
  // Partial bytes count as whole ones: reports of 24 and 12 bits take 3 and 2 bytes, so the result
  // is 3 + 1 = 4.
  for (const auto& [id, bits] : bitsById) longest = std::max(longest, (bits + 7) / 8);
  // Without a report in this direction the result is 0, which keeps it apart from a report without
  // data, which gives 1.
  if (bitsById.empty()) return 0;
  return static_cast<std::uint16_t>(std::min<std::uint64_t>(longest + 1, 0xFFFF));
}

}  // namespace

// Gives nullopt for an item cut off by the end of the data, a report ID of 0, a Pop without a
// Push, and collections that do not balance. An empty descriptor is accepted and gives lengths of
// 0.
std::optional<DescriptorReports> ReportsOfDescriptor(const std::vector<std::uint8_t>& descriptor) {
  Globals globals;
  std::vector<Globals> pushed;
  std::map<std::uint32_t, std::uint64_t> inputBits, outputBits;
  bool numbered = false;
  bool topLevelSeen = false;
  std::uint16_t topLevelUsagePage = 0;
  int depth = 0;
  std::size_t at = 0;
  while (at < descriptor.size()) {
    const std::uint8_t prefix = descriptor[at++];
    if (prefix == 0xFE) {  // a long item: its size, its tag, its data; none counts here
      if (at + 2 > descriptor.size()) return std::nullopt;
      const std::size_t size = descriptor[at];
      at += 2;
      if (at + size > descriptor.size()) return std::nullopt;
      at += size;
      continue;
    }
    // The low two bits code the data size, where 3 means 4 bytes. Prefix 0x95 splits into size 1,
    // type 1 (Global) and tag 9 (ReportCount), so 95 40 sets the count to 64.
    const std::size_t size = (prefix & 3) == 3 ? 4 : prefix & 3;
    if (at + size > descriptor.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(descriptor[at + i]) << (8 * i);
    at += size;
    const auto type = static_cast<std::uint8_t>((prefix >> 2) & 3);
    const auto tag = static_cast<std::uint8_t>(prefix >> 4);
    if (type == Main) {
      // Widened before multiplying, since the product of two 32-bit values may not fit in 32 bits.
      const std::uint64_t bits = static_cast<std::uint64_t>(globals.reportSize) * globals.reportCount;
      // Several items can build up one report, so their bits add up under the current ID. Key 0
      // holds data that comes before a report ID is set, as an explicit 0 is refused.
      if (tag == Input) inputBits[globals.reportId] += bits;
      else if (tag == Output) outputBits[globals.reportId] += bits;
      else if (tag == Collection) {
        if (depth == 0 && !topLevelSeen) {
          topLevelSeen = true;
          topLevelUsagePage = static_cast<std::uint16_t>(globals.usagePage);
        }
        ++depth;
      } else if (tag == EndCollection) {
        if (depth == 0) return std::nullopt;
        --depth;
      }
    } else if (type == Global) {
      switch (tag) {
        case UsagePage: globals.usagePage = value; break;
        case ReportSize: globals.reportSize = value; break;
        case ReportCount: globals.reportCount = value; break;
        case ReportId:
          if (value == 0) return std::nullopt;
          globals.reportId = value;
          numbered = true;
          break;
        case Push: pushed.push_back(globals); break;
        case Pop:
          if (pushed.empty()) return std::nullopt;
          // This brings back the earlier report ID too, while numbered stays set.
          globals = pushed.back();
          pushed.pop_back();
          break;
        default: break;
      }
    }
  }
  if (depth != 0) return std::nullopt;
  DescriptorReports reports;
  reports.format.inputLength = LongestReport(inputBits);
  reports.format.outputLength = LongestReport(outputBits);
  reports.format.usagePage = topLevelUsagePage;
  reports.numbered = numbered;
  return reports;
}

std::optional<ReportFormat> ReportFormatOfDescriptor(const std::vector<std::uint8_t>& descriptor) {
  const auto reports = ReportsOfDescriptor(descriptor);
  if (!reports) return std::nullopt;
  ReportFormat format = reports->format;
  if (reports->numbered) {
    if (format.inputLength != 0) ++format.inputLength;
    if (format.outputLength != 0) ++format.outputLength;
  }
  return format;
}

std::optional<std::vector<std::uint8_t>> ReadHidrawReportDescriptor(const std::filesystem::path& root,
                                                                    const std::string& node, int& error) {
  const std::string name = std::filesystem::path(node).filename().string();
  // Accepts "/dev/hidraw3" but not "hidraw" or "hidraw3a", so only a plain node name goes into the
  // path below.
  if (name.rfind("hidraw", 0) != 0 || name.find_first_not_of("0123456789", 6) != std::string::npos ||
      name.size() == 6) {
    error = ENOENT;
    return std::nullopt;
  }
  const std::filesystem::path file = root / "sys/class/hidraw" / name / "device/report_descriptor";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = errno != 0 ? errno : ENOENT;
    return std::nullopt;
  }
  // One byte more than the limit is asked for, so that a file that is too large can be told from
  // one that just fits.
  std::vector<std::uint8_t> descriptor(kMaxReportDescriptorSize + 1);
  in.read(reinterpret_cast<char*>(descriptor.data()), static_cast<std::streamsize>(descriptor.size()));
  // A file shorter than the buffer sets the end and fail bits, which is the normal case, so only
  // bad() counts as a read error.
  if (in.bad()) {
    error = EIO;
    return std::nullopt;
  }
  descriptor.resize(static_cast<std::size_t>(in.gcount()));
  if (descriptor.size() > kMaxReportDescriptorSize) {
    error = EFBIG;
    return std::nullopt;
  }
  error = 0;
  return descriptor;
}

}  // namespace tredbox
