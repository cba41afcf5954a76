// The report lengths the doctor asks the HID class driver for, on what Windows (or Wine)
// has without a foot switch: a path that names nothing, and a file that is no HID device.
// A real interface's lengths are not reachable here.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "device/win32_report_lengths.h"

namespace tredbox {
namespace {

TEST(ReportLengths, AMissingInterfaceGivesTheSystemsCode) {
  std::uint32_t error = 0;
  const auto lengths = ReadReportLengths(
      "\\\\?\\hid#vid_1f2c&pid_0d3e&mi_02#no-such-device#{4d1e55b2-f16f-11cf-88cb-001111000030}", error);
  EXPECT_FALSE(lengths.has_value());
  // ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND, as the system reports it.
  EXPECT_TRUE(error == 2 || error == 3) << error;
}

TEST(ReportLengths, AFileThatIsNoHidDeviceHasNone) {
  char folder[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, folder), 0u);
  const std::string file = std::string(folder) + "tredbox-report-lengths-test.txt";
  FILE* out = std::fopen(file.c_str(), "w");
  ASSERT_NE(out, nullptr);
  std::fputs("not a device", out);
  std::fclose(out);
  std::uint32_t error = 0;
  const auto lengths = ReadReportLengths(file, error);
  DeleteFileA(file.c_str());
  EXPECT_FALSE(lengths.has_value());
  EXPECT_NE(error, 0u) << "the preparsed data's failure has a code";
}

}  // namespace
}  // namespace tredbox
