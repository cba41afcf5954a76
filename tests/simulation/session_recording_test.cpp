// Recording calls at the HID seam: a header naming the program, then every call with its
// time, the foot switches' bytes and no other interface's.

#include "simulation/session_recording.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "formats/hex_text.h"
#include "simulation/virtual_hid_platform.h"
#include "support/recorded_session.h"
#include "support/temp_dir.h"

namespace tredbox::testing {
namespace {

TEST(SessionRecorder, WritesAHeaderAndOnlyTheFootSwitchesBytes) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  const std::vector<nlohmann::json> lines = Lines(file);
  // An assertion that ends the test, because lines[0] and lines.back() below are undefined on an
  // empty vector.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["format"], "tredbox-recording");
  EXPECT_EQ(lines[0]["version"], kRecordingVersion);
  EXPECT_EQ(lines[0]["program"], "tredbox-cli");
  EXPECT_EQ(lines[0]["program_version"], "9.9.9");
  EXPECT_TRUE(lines[0]["platform"].is_string());
  // Every call is timed; the last line says the program stopped there.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(lines[i]["us"].is_number()) << lines[i];
  }
  // The whole object is compared, so the closing line may hold no other key, not even "us"; that
  // is why the loop above stops one line short.
  EXPECT_EQ(lines.back(), nlohmann::json({{"call", "end"}}));
  // The raw text is searched instead of the parsed lines, so a string is found under whichever key
  // it was written.
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("hidraw-private-mouse"), std::string::npos);
  // The other interface's hardware ID is still recorded; only its path must not appear.
  EXPECT_NE(text.find("VID_046D&PID_C52B&MI_00"), std::string::npos);
  EXPECT_NE(text.find(ToHex(Request(160, 1))), std::string::npos);
}

TEST(SessionRecorder, KeepsNoBytesOfAnInterfaceThatIsNoFootSwitch) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  VirtualHidPlatform platform;
  platform.AddOtherInterface({"HID\\VID_046D&PID_C52B&MI_00"}, "mouse");
  {
    // The block destroys the recorder before the file is read back.
    SessionRecorder recorder(platform, file, {"tredbox", "1", "virtual"});
    recorder.BeginEnumeration();
    std::uint32_t error = 0;
    ASSERT_TRUE(recorder.EnumerateInterface(0, error));
    recorder.HardwareIds(0);
    recorder.DevicePath(0);
    recorder.EndEnumeration();
    const Handle handle = recorder.Open("mouse", Access::Write, error);
    recorder.StartWrite(handle, Request(144, 0x55));
  }
  const auto lines = Lines(file);
  // With fewer than two lines the unsigned size() - 2 below would wrap around.
  ASSERT_GE(lines.size(), 2u);
  // One line follows the write, so with 8 lines it is lines[6].
  const nlohmann::json& write = lines[lines.size() - 2];
  ASSERT_EQ(write["call"], "write");
  EXPECT_FALSE(write.contains("request")) << write;
  // Only the type is checked: the result is kept without the bytes, whichever code it is.
  EXPECT_EQ(write["code"].is_number(), true);
}

}  // namespace
}  // namespace tredbox::testing
