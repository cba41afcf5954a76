/*
 * Checks how the results of a device search are put into words, for people and as JSON. Device
 * builds a found device in memory, and the tests pair it with a flag for whether it answered, then
 * hand the pair to DeviceListLine or DeviceListJson. Interfaces the search refused take another
 * path: they sit in a SearchResult, and PrintRefusedInterfaces writes them to a stream.
 */
#include "cli/device_list.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_texts.h"

namespace tredbox::cli {
namespace {

// Pedals and firmware are filled in even when an open error is given. A test that expects "?" or
// null therefore shows that the flag beside the device decides, not empty fields.
FoundDevice Device(int number, std::uint32_t writeError = 0, std::uint32_t readError = 0) {
  FoundDevice device;
  device.number = number;
  device.pedals = 3;
  device.firmware = {1, 2, 3};
  device.hardwareId = "HID\\VID_1F2C&PID_0D3E&MI_02";
  device.writeOpenError = writeError;
  device.readOpenError = readError;
  return device;
}

TEST(DeviceList, OneLinePerDevice) {
  EXPECT_EQ(DeviceListLine({Device(1), true}), "No.1  pedals 3  firmware 1.2.3  HID\\VID_1F2C&PID_0D3E&MI_02");
}

TEST(DeviceList, APermissionProblemIsMarkedWithWhatToDo) {
  // The second device could be opened for writing but not for reading; one denied open is enough
  // for the permission advice.
  for (const FoundDevice& device : {Device(2, status::AccessDenied, status::AccessDenied), Device(2, 0, status::AccessDenied)}) {
    const std::string line = DeviceListLine({device, false});
    EXPECT_EQ(line.rfind("No.2  pedals ?  firmware ?  HID", 0), 0u) << line;
    EXPECT_NE(line.find("no permission"), std::string::npos) << line;
    EXPECT_NE(line.find("udev rule"), std::string::npos) << line;
    EXPECT_NE(line.find("see the README's device access section"), std::string::npos) << line;
  }
  // An open that failed for another reason shows its code, here 2, and must not send the user
  // after permissions.
  const std::string other = DeviceListLine({Device(3, status::FileNotFound), false});
  EXPECT_EQ(other.find("permission"), std::string::npos) << other;
  EXPECT_NE(other.find("error 2"), std::string::npos) << other;
  // Both opens succeeded but nothing was read, so the line speaks of a missing answer instead of
  // an error.
  EXPECT_NE(DeviceListLine({Device(4), false}).find("did not answer"), std::string::npos);
}

TEST(DeviceList, APedalCountOutsideOneToThreeIsShownWithWhatTredboxHandles) {
  // 0 and 4 lie just outside the handled range, and 255 is the largest value the byte can hold.
  for (const std::uint8_t pedals : {std::uint8_t{0}, std::uint8_t{4}, std::uint8_t{255}}) {
    FoundDevice device = Device(1);
    device.pedals = pedals;
    // to_string turns the byte into digits, 4 into "4"; streaming a uint8_t would write a
    // character.
    const std::string count = std::to_string(pedals);
    EXPECT_EQ(DeviceListLine({device, true}), "No.1  pedals " + count + "  firmware 1.2.3  HID\\VID_1F2C&PID_0D3E&MI_02" +
                                                  "  [it reports " + count + " pedals; Tredbox handles 1 to 3]");
  }
  for (const std::uint8_t pedals : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{3}}) {
    FoundDevice device = Device(1);
    device.pedals = pedals;
    EXPECT_EQ(DeviceListLine({device, true}).find('['), std::string::npos);
  }
}

TEST(DeviceList, JsonLeavesOutWhatCouldNotBeRead) {
  const nlohmann::ordered_json list =
      DeviceListJson({{Device(1), true}, {Device(2, status::AccessDenied, status::AccessDenied), false}});
  // The text is compared whole, so the order of the keys counts; ordered_json keeps them as
  // inserted. Values that could not be read are null instead of missing, and open_error appears
  // just for the device that has one.
  EXPECT_EQ(list.dump(),
            R"([{"device":1,"pedals":3,"firmware":[1,2,3],"hardware_id":"HID\\VID_1F2C&PID_0D3E&MI_02"},)"
            R"({"device":2,"pedals":null,"firmware":null,"hardware_id":"HID\\VID_1F2C&PID_0D3E&MI_02",)"
            R"("open_error":{"code":5,"permission_denied":true}}])");
  // An empty list must still be an array; a default-constructed JSON value would print as null.
  EXPECT_EQ(DeviceListJson({}).dump(), "[]");
}

// An interface whose driver gives other report lengths is named with its lengths, one
// line each, whatever else the search found.
TEST(DeviceList, ARefusedInterfaceIsNamedWithItsLengths) {
  // The usable device is there to show that it adds nothing to the output.
  SearchResult result;
  result.devices.push_back(Device(1));
  ReportFormat keyboard;
  keyboard.inputLength = 9;
  keyboard.outputLength = 2;
  keyboard.usagePage = 1;
  result.refused.push_back({"HID\\VID_1F2C&PID_0D3E&MI_02&Col02", "\\\\?\\hid#vid_1f2c&pid_0d3e&mi_02&col02#1", keyboard});
  std::ostringstream err;
  PrintRefusedInterfaces(err, result);
  EXPECT_EQ(err.str(),
            "tredbox-cli: the HID interface HID\\VID_1F2C&PID_0D3E&MI_02&Col02 (\\\\?\\hid#vid_1f2c&pid_0d3e&mi_02&col02#1) "
            "has 9-byte input and 2-byte output reports (usage page 1), not a foot switch's 17 and 17; it is not used\n");
}

}  // namespace
}  // namespace tredbox::cli
