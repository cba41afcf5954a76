// The hardware IDs the survey of the foot switch's interfaces goes by.

#include "device/interface_survey.h"

#include <gtest/gtest.h>

namespace tredbox {
namespace {

TEST(InterfaceSurvey, HardwareIdsNameTheDeviceAndTheInterface) {
  EXPECT_TRUE(IsFootSwitchDeviceHardwareId("HID\\VID_1F2C&PID_0D3E&MI_00"));
  EXPECT_TRUE(IsFootSwitchDeviceHardwareId("hid\\vid_1f2c&pid_0d3e"));
  EXPECT_FALSE(IsFootSwitchDeviceHardwareId("HID\\VID_046D&PID_C52B&MI_02"));
  EXPECT_EQ(InterfaceNumberOf("HID\\VID_1F2C&PID_0D3E&MI_02&Col01"), 2);
  EXPECT_EQ(InterfaceNumberOf("HID\\VID_1F2C&PID_0D3E&MI_0A"), 10);
  EXPECT_EQ(InterfaceNumberOf("HID\\VID_1F2C&PID_0D3E"), -1);
  EXPECT_EQ(InterfaceNumberOf("HID\\VID_1F2C&PID_0D3E&MI_"), -1);
}

}  // namespace
}  // namespace tredbox
