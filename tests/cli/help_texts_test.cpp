// The help texts name the ranges of the setting numbers as the table of setting ranges
// holds them; the manual page leaves them to the help, so it cannot tell another range.

#include "cli/help_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/number_text.h"
#include "model/setting_ranges.h"

namespace tredbox::cli {
namespace {

std::string Span(SettingNumber number) {
  const SettingRange& range = RangeOf(number);
  return std::to_string(range.low) + " to " + std::to_string(range.high);
}

std::string TenthsSpan(SettingNumber number) {
  const SettingRange& range = RangeOf(number);
  return TenthsText(range.low) + " to " + TenthsText(range.high);
}

// Where the help of set tells a number's range: the words before the range, and the
// range as the user types it.
struct RangeWording {
  SettingNumber number;
  std::string said;
};

std::vector<RangeWording> Wordings() {
  const bool timesAgree = Span(SettingNumber::OnTime) == Span(SettingNumber::IntervalTime);
  return {
      {SettingNumber::SpeedIndex, "DOTS and N: " + Span(SettingNumber::SpeedIndex) + "."},
      {SettingNumber::ContinuousSpeedIndex,
       "PER_SEC: outputs per second, " + TenthsSpan(SettingNumber::ContinuousSpeedIndex) + " (one decimal)"},
      {SettingNumber::AccelerationIndex, "--accel N: acceleration index " + Span(SettingNumber::AccelerationIndex) + ";"},
      {SettingNumber::NumberOfRepeats, "--repeats N: " + Span(SettingNumber::NumberOfRepeats) + " repetitions"},
      {SettingNumber::OnTime, (timesAgree ? "--on and --interval: " : "--on: ") + Span(SettingNumber::OnTime)},
      {SettingNumber::IntervalTime, "--interval: " + Span(SettingNumber::IntervalTime)},
      {SettingNumber::NumberOfOutputs, "; " + Span(SettingNumber::NumberOfOutputs) + " outputs."},
  };
}

TEST(SetHelp, TellsEveryRangeOfTheTable) {
  const std::string help = CommandHelp("set");
  for (const SettingRange& range : kSettingRanges) {
    bool told = false;
    for (const RangeWording& wording : Wordings()) {
      if (wording.number != range.number) continue;
      told = true;
      EXPECT_NE(help.find(wording.said), std::string::npos) << range.name << ": \"" << wording.said << "\" in\n" << help;
    }
    EXPECT_TRUE(told) << range.name << " has no wording here";
  }
}

TEST(ManualPage, LeavesTheRangesToTheHelp) {
  std::ifstream file(TREDBOX_SOURCE_DIR "/packaging/man/tredbox-cli.1");
  ASSERT_TRUE(file) << "packaging/man/tredbox-cli.1";
  std::stringstream text;
  text << file.rdbuf();
  const std::string page = text.str();
  EXPECT_NE(page.find("lists the settings"), std::string::npos);
  EXPECT_NE(page.find("their ranges"), std::string::npos);
  for (const SettingRange& range : kSettingRanges) {
    for (const std::string& span : {Span(range.number), TenthsSpan(range.number)})
      EXPECT_EQ(page.find(span), std::string::npos) << range.name << ": the page tells \"" << span << "\"";
  }
}

}  // namespace
}  // namespace tredbox::cli
