// The doctor's survey through the Windows platform: SetupAPI's part stood in for by a
// list of interfaces whose paths name nothing, the opening and the report lengths real
// (CreateFileW, HidD_GetPreparsedData), so each interface shows the system's own codes.
// A real foot switch's lengths and answers are not reachable without one.

#include <gtest/gtest.h>

#include "device/device_link.h"
#include "device/device_operations.h"
#include "device/interface_survey.h"
#include "device/win32_hid_platform.h"
#include "device/win32_report_lengths.h"

namespace tredbox {
namespace {

class MissingInterfaces final : public HidInterfaceList {
 public:
  explicit MissingInterfaces(std::vector<std::vector<std::string>> ids) : ids_(std::move(ids)) {}
  void Begin() override {}
  bool Enumerate(int index, std::uint32_t& lastError) override {
    lastError = index < static_cast<int>(ids_.size()) ? 0 : status::NoMoreItems;
    return lastError == 0;
  }
  std::optional<std::vector<std::string>> HardwareIds(int index) override {
    return ids_[static_cast<std::size_t>(index)];
  }
  std::optional<std::string> DevicePath(int index) override {
    return "\\\\?\\hid#vid_1f2c&pid_0d3e#gone-" + std::to_string(index) + "#{4d1e55b2-f16f-11cf-88cb-001111000030}";
  }
  void End() override {}

 private:
  std::vector<std::vector<std::string>> ids_;
};

class SilentLog final : public DeviceLog {
 public:
  void WriteLog(std::string_view) const override {}
  bool LogsReplies() const override { return false; }
};

class NoObserver final : public ExchangeObserver {
 public:
  void ExchangeFailed(const ExchangeFailure&) override {}
};

TEST(Win32InterfaceSurvey, EveryInterfaceWithItsHardwareIdsAndTheSystemsCodes) {
  Win32HidPlatform platform(std::make_unique<MissingInterfaces>(std::vector<std::vector<std::string>>{
      {"HID\\VID_1F2C&PID_0D3E&REV_0100&MI_00", "HID\\VID_1F2C&PID_0D3E&MI_00", "HID_DEVICE_SYSTEM_KEYBOARD"},
      {"HID\\VID_046D&PID_C52B&MI_00"},
      {"HID\\VID_1F2C&PID_0D3E&REV_0100&MI_02", "HID\\VID_1F2C&PID_0D3E&MI_02"}}));
  DeviceTables tables;
  SilentLog log;
  NoObserver observer;
  DeviceLink link(tables, platform, log, observer, std::chrono::milliseconds(0));
  DeviceOperations operations(link);
  SurveyOptions options;
  options.reportLengths = ReadReportLengths;

  const InterfaceSurvey survey = SurveyInterfaces(operations, options);
  ASSERT_EQ(survey.interfaces.size(), 2u) << "another device's interface is not listed";
  EXPECT_EQ(survey.interfaces[0].hardwareIds.size(), 3u);
  EXPECT_EQ(survey.interfaces[0].interfaceNumber, 0);
  EXPECT_FALSE(survey.interfaces[0].footSwitch);
  EXPECT_TRUE(survey.interfaces[1].footSwitch);
  for (const SurveyedInterface& found : survey.interfaces) {
    EXPECT_TRUE(found.openTried);
    // ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND, as the system reports it.
    EXPECT_TRUE(found.writeOpenError == 2 || found.writeOpenError == 3) << found.writeOpenError;
    EXPECT_EQ(found.readOpenError, found.writeOpenError);
    EXPECT_TRUE(found.reportLengthsTried);
    EXPECT_FALSE(found.reportLengths.has_value());
    EXPECT_EQ(found.reportLengthsError, found.writeOpenError);
    EXPECT_FALSE(found.identificationTried) << "nothing is sent on handles that did not open";
  }
}

}  // namespace
}  // namespace tredbox
