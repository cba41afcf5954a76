/*
 * Checks how raw HID report descriptors become report lengths, a usage page and a verdict on
 * whether they fit the foot switch, and how a descriptor is fetched for a hidraw node. Small
 * byte-array builders make one valid vendor descriptor, and the tests splice, truncate or
 * overwrite it to get their variants. The parsing tests work on memory alone. The last one builds
 * a sysfs-like tree in a temporary directory and passes its root to the reader, so no device is
 * needed.
 */
#include "device/report_descriptor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "support/temp_dir.h"

namespace tredbox {
namespace {

using Bytes = std::vector<std::uint8_t>;

// `d` with `more` put before its byte `at` (built byte by byte: GCC 12's -O3 warns wrongly
// about vector::insert of a short range).
Bytes Spliced(const Bytes& d, std::size_t at, const Bytes& more) {
  // `at` must not exceed d.size(), since the first loop indexes `d` unchecked; at == d.size()
  // appends.
  Bytes out;
  out.reserve(d.size() + more.size());
  for (std::size_t i = 0; i < at; ++i) out.push_back(d[i]);
  for (const std::uint8_t b : more) out.push_back(b);
  for (std::size_t i = at; i < d.size(); ++i) out.push_back(d[i]);
  return out;
}

// A vendor-page collection with an input and an output report of `in` and `out` bytes,
// the report ID `id` (0: none) before them.
Bytes VendorDescriptor(std::uint8_t in, std::uint8_t out, std::uint8_t id = 0) {
  // Callers rely on these offsets: byte 7 is the first after the collection opens and the last
  // byte is the 0xC0 that closes it. Report size is 8 bits, so the counts `in` and `out` are
  // bytes.
  const Bytes d{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x09, 0x02, 0x15, 0x00, 0x26, 0xFF, 0x00,
                0x75, 0x08, 0x95, in,   0x81, 0x02, 0x09, 0x03, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75,
                0x08, 0x95, out,  0x91, 0x02, 0xC0};
  // The ID value lands at index 8, which the report ID 0 case overwrites.
  return id == 0 ? d : Spliced(d, 7, {0x85, id});
}

// The boot keyboard of a foot switch's interface 0: 8 bytes in, 5 LED bits and 3 padding out.
const Bytes kBootKeyboard{0x05, 0x01, 0x09, 0x06, 0xa1, 0x01, 0x05, 0x07, 0x19, 0xe0, 0x29, 0xe7, 0x15, 0x00, 0x25,
                          0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02, 0x95, 0x01, 0x75, 0x08, 0x81, 0x03, 0x95, 0x05,
                          0x75, 0x01, 0x05, 0x08, 0x19, 0x01, 0x29, 0x05, 0x91, 0x02, 0x95, 0x01, 0x75, 0x03, 0x91,
                          0x03, 0x95, 0x06, 0x75, 0x08, 0x15, 0x00, 0x25, 0x65, 0x05, 0x07, 0x19, 0x00, 0x29, 0x65,
                          0x81, 0x00, 0xc0};

// Expected lengths include one leading byte for the report ID even when the descriptor has none:
// 16 data bytes give 17. A direction without reports gives 0.
struct Case {
  const char* name;
  Bytes descriptor;
  std::uint16_t input, output, usagePage;
  bool numbered, footSwitch;
};

TEST(ReportsOfDescriptor, CountsAsWindowsDoesAndOnlyTheFootSwitchsFormatPasses) {
  const Bytes oneByEight = VendorDescriptor(8, 16);  // a second 8-byte input item in the same report
  // Inserted before the closing 0xC0, so the item is still inside the collection: 8 + 8 data bytes
  // + 1 = 17.
  const Bytes twoInputItems = Spliced(oneByEight, oneByEight.size() - 1, {0x75, 0x08, 0x95, 0x08, 0x81, 0x02});
  // a pushed report size of 1 bit, popped before the reports
  const Bytes pushPop = Spliced(VendorDescriptor(16, 16), 7, {0xA4, 0x75, 0x01, 0xB4});
  // 0xFE starts a long item; the 0x02 after it is the data size, covering 0xAA and 0xBB.
  const Bytes longItem = Spliced(VendorDescriptor(16, 16), 0, {0xFE, 0x02, 0x10, 0xAA, 0xBB});
  const Bytes oneId = VendorDescriptor(16, 16, 1);  // report 2 longer on input
  // Lengths are kept per report ID: report 1 has 16 input bytes and report 2 has 0x20 = 32, so the
  // result is 32 + 1 = 33, not the sum of both.
  const Bytes twoIds = Spliced(oneId, oneId.size() - 1, {0x85, 0x02, 0x75, 0x08, 0x95, 0x20, 0x81, 0x02});
  const Case cases[] = {
      {"the foot switch", VendorDescriptor(16, 16), 17, 17, 0xFF00, false, true},
      {"8-byte reports", VendorDescriptor(8, 8), 9, 9, 0xFF00, false, false},
      {"longer input", VendorDescriptor(32, 16), 33, 17, 0xFF00, false, false},
      {"shorter output", VendorDescriptor(16, 15), 17, 16, 0xFF00, false, false},
      {"16 bytes with a report ID", VendorDescriptor(16, 16, 1), 17, 17, 0xFF00, true, false},
      {"items summed within a report", twoInputItems, 17, 17, 0xFF00, false, true},
      {"push and pop", pushPop, 17, 17, 0xFF00, false, true},
      {"a long item skipped", longItem, 17, 17, 0xFF00, false, true},
      {"the longest numbered report", twoIds, 33, 17, 0xFF00, true, false},
      {"a boot keyboard", kBootKeyboard, 9, 2, 0x0001, false, false},
      {"no reports at all", {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0xC0}, 0, 0, 0xFF00, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reports = ReportsOfDescriptor(c.descriptor);
    // Fatal, because the value is dereferenced next; a failure here also ends the remaining rows.
    ASSERT_TRUE(reports.has_value());
    EXPECT_EQ(reports->format.inputLength, c.input);
    EXPECT_EQ(reports->format.outputLength, c.output);
    // The boot keyboard switches to pages 7 and 8 inside its collection, yet page 1, in force when
    // the collection opens, is expected.
    EXPECT_EQ(reports->format.usagePage, c.usagePage);
    EXPECT_EQ(reports->numbered, c.numbered);
    const auto moved = ReportFormatOfDescriptor(c.descriptor);
    ASSERT_TRUE(moved.has_value());
    // The numbered 16-byte case has 17 above but 18 in this format, so it no longer matches the
    // foot switch's 17.
    EXPECT_EQ(IsFootSwitchReportFormat(*moved), c.footSwitch);
    // hidraw's lengths count a numbered report's ID byte once more.
    EXPECT_EQ(moved->inputLength, c.input + (c.numbered && c.input != 0 ? 1 : 0));
  }
}

TEST(ReportsOfDescriptor, BytesThatAreNoDescriptorAreNotRead) {
  const Bytes good = VendorDescriptor(16, 16);
  // Each row breaks one rule. The first keeps 0x06 and one byte, though that prefix announces two
  // data bytes; the last long item announces five and has one.
  const std::pair<const char*, Bytes> cases[] = {
      {"an item cut short", Bytes(good.begin(), good.begin() + 2)},
      {"a collection never closed", Bytes(good.begin(), good.end() - 1)},
      {"a collection closed twice", [&] { Bytes d = good; d.push_back(0xC0); return d; }()},
      {"report ID 0", [&] { Bytes d = VendorDescriptor(16, 16, 1); d[8] = 0; return d; }()},
      {"a pop without a push", {0xB4}},
      {"a long item cut short", {0xFE, 0x05, 0x10, 0x00}},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(ReportsOfDescriptor(bytes).has_value()) << name;
  // Empty input is a valid descriptor without reports: no item is cut short and no collection is
  // left open.
  EXPECT_TRUE(ReportsOfDescriptor({}).has_value());
}

TEST(ReadHidrawReportDescriptor, ReadsTheNodesDescriptorFromSysfsBoundedAndNamedStrictly) {
  testing::TempDir root;
  const auto device = root.path() / "sys/devices/usb1/1-1:1.2";
  std::filesystem::create_directories(device);
  std::filesystem::create_directories(root.path() / "sys/class/hidraw/hidraw2");
  std::error_code linkError;
  // The error_code overload keeps a failed link from throwing, so the test can skip instead.
  std::filesystem::create_directory_symlink(device, root.path() / "sys/class/hidraw/hidraw2/device", linkError);
  // sysfs is Linux's; a file system that makes no links (Wine's) has none to read.
  if (linkError) GTEST_SKIP() << "no link can be made here: " << linkError.message();
  const Bytes expected = VendorDescriptor(16, 16);
  testing::WriteFile(device / "report_descriptor", std::string(expected.begin(), expected.end()));

  // Starts at a value that is neither 0 nor an errno code, so the 0 below proves that success
  // writes it.
  int error = -1;
  EXPECT_EQ(ReadHidrawReportDescriptor(root.path(), "/dev/hidraw2", error), expected);
  EXPECT_EQ(error, 0);

  // The first name is well formed but has no entry in the tree; the others are not "hidraw" plus
  // digits. Both kinds give ENOENT.
  for (const char* node : {"/dev/hidraw7", "/dev/hidraw", "/dev/hidraw2/../hidraw2x", "/dev/sda"}) {
    EXPECT_FALSE(ReadHidrawReportDescriptor(root.path(), node, error).has_value()) << node;
    EXPECT_EQ(error, ENOENT) << node;
  }

  // One byte over the limit is refused with EFBIG rather than cut to size; exactly the limit is
  // still read.
  testing::WriteFile(device / "report_descriptor", std::string(kMaxReportDescriptorSize + 1, '\x01'));
  EXPECT_FALSE(ReadHidrawReportDescriptor(root.path(), "/dev/hidraw2", error).has_value());
  EXPECT_EQ(error, EFBIG);
  testing::WriteFile(device / "report_descriptor", std::string(kMaxReportDescriptorSize, '\x01'));
  EXPECT_TRUE(ReadHidrawReportDescriptor(root.path(), "/dev/hidraw2", error).has_value());
}

}  // namespace
}  // namespace tredbox
