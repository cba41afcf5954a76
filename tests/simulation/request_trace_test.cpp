// The demo's request trace: one line per request the virtual foot switches took, and their
// state at the end.

#include "simulation/request_trace.h"

#include <gtest/gtest.h>

#include <string>

#include "simulation/virtual_hid_platform.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

TEST(Trace, OneLinePerRequestAndTheFinalState) {
  testing::TempDir dir;
  const auto file = dir.path() / "trace.jsonl";
  VirtualHidPlatform platform;
  platform.AddFootSwitch();
  VirtualFootSwitch& second = platform.AddFootSwitch();
  {
    RequestTrace trace(file);
    trace.Attach(platform);
    Report request{};
    request[1] = 148;
    request[2] = 1;
    request[3] = 7;
    second.TakeRequest(request);
    trace.WriteFinalState(platform);
  }
  const std::string text = testing::ReadFile(file);
  EXPECT_EQ(text.substr(0, text.find('\n')), R"({"device":2,"request":"0094010700000000000000000000000000"})");
  EXPECT_NE(text.find(R"({"device":2,"final":{"firmware":[1,0,0],"pedals":3,"records":[{"mode":0,)"), std::string::npos);
  EXPECT_NE(text.find(R"({"mode":7,"common":"00000000000000000000000000")"), std::string::npos);
}

}  // namespace
}  // namespace tredbox
