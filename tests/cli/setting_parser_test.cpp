#include "cli/setting_parser.h"

#include <gtest/gtest.h>

#include "support/words.h"

namespace tredbox::cli {
namespace {

using testing::Words;

PedalSetting Parsed(const std::vector<std::string>& tokens) {
  const ParsedSetting parsed = ParseSetting(tokens);
  EXPECT_TRUE(parsed.setting) << parsed.error;
  return parsed.setting.value_or(PedalSetting{});
}

// Every accepted SETTING, as the value of its mode.
struct ParseCase {
  const char* setting;
  PedalSetting value;
};

class AcceptedSettings : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AcceptedSettings, GiveTheSettingOfTheirMode) { EXPECT_EQ(Parsed(Words(GetParam().setting)), GetParam().value); }

// RateSetting fields: speed index, accelerated, acceleration index, repeats.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceptedSettings,
    ::testing::Values(ParseCase{"key a", KeyOutputSetting{0, 4}}, ParseCase{"key A", KeyOutputSetting{0, 4}},
                      ParseCase{"key ctrl+c", KeyOutputSetting{1, 6}},
                      ParseCase{"key lctrl+rctrl+a", KeyOutputSetting{17, 4}},
                      ParseCase{"key shift+alt+win", KeyOutputSetting{14, 0}},
                      ParseCase{"key rshift+ralt+rwin", KeyOutputSetting{224, 0}},
                      ParseCase{"key ctrl", KeyOutputSetting{1, 0}}, ParseCase{"key f24", KeyOutputSetting{0, 115}},
                      ParseCase{"key f12", KeyOutputSetting{0, 69}}, ParseCase{"key 0", KeyOutputSetting{0, 39}},
                      ParseCase{"key 1", KeyOutputSetting{0, 30}}, ParseCase{"key enter", KeyOutputSetting{0, 40}},
                      ParseCase{"key usage:231", KeyOutputSetting{0, 231}},
                      ParseCase{"key pagedown", KeyOutputSetting{0, 78}},
                      ParseCase{"key alt+right", KeyOutputSetting{4, 79}},
                      ParseCase{"repeatkey shift+space --speed 1", ContinuousKeyOutputSetting{2, 44, {10, true, 100, 0}}},
                      ParseCase{"repeatkey ctrl --speed 1", ContinuousKeyOutputSetting{1, 0, {10, true, 100, 0}}}));

INSTANTIATE_TEST_SUITE_P(
    Rates, AcceptedSettings,
    ::testing::Values(
        ParseCase{"move right --speed 1", PointerMoveSetting{{1, 0}, {1, true, 500, 0}}},
        ParseCase{"move right --speed 10000 --accel 10000", PointerMoveSetting{{1, 0}, {10000, true, 10000, 0}}},
        ParseCase{"wheel forward --speed 10 --no-accel --repeats 65535", WheelRotationSetting{1, {10, false, 500, 65535}}},
        ParseCase{"repeatkey a --speed 0.1", ContinuousKeyOutputSetting{0, 4, {1, true, 100, 0}}},
        ParseCase{"repeatkey a --speed 2.5 --repeats 5", ContinuousKeyOutputSetting{0, 4, {25, true, 100, 5}}},
        ParseCase{"repeatclick left --speed=500.0 --accel=1", ContinuousClickSetting{1, {5000, true, 1, 0}}},
        ParseCase{"repeatclick left --speed 500", ContinuousClickSetting{1, {5000, true, 100, 0}}},
        ParseCase{"repeatclick left --speed 12 --repeats=1", ContinuousClickSetting{1, {120, true, 100, 1}}}));

INSTANTIATE_TEST_SUITE_P(
    Clicks, AcceptedSettings,
    ::testing::Values(ParseCase{"click left", ClickSetting{1}}, ParseCase{"click center+right", ClickSetting{6}},
                      ParseCase{"click left+right+middle", ClickSetting{7}},
                      ParseCase{"doubleclick centre", DoubleClickSetting{4}},
                      ParseCase{"modclick shift right", ModifierPlusClickSetting{2, 2}},
                      ParseCase{"moddoubleclick ctrl+rshift right", ModifierPlusDoubleClickSetting{33, 2}}));

INSTANTIATE_TEST_SUITE_P(
    Directions, AcceptedSettings,
    ::testing::Values(ParseCase{"move right --speed 5", PointerMoveSetting{{1, 0}, {5, true, 500, 0}}},
                      ParseCase{"move left --speed 5", PointerMoveSetting{{255, 0}, {5, true, 500, 0}}},
                      ParseCase{"move up --speed 5", PointerMoveSetting{{0, 255}, {5, true, 500, 0}}},
                      ParseCase{"move down --speed 5", PointerMoveSetting{{0, 1}, {5, true, 500, 0}}},
                      ParseCase{"move up-right --speed 5", PointerMoveSetting{{1, 255}, {5, true, 500, 0}}},
                      ParseCase{"move up-left --speed 5", PointerMoveSetting{{255, 255}, {5, true, 500, 0}}},
                      ParseCase{"move down-right --speed 5", PointerMoveSetting{{1, 1}, {5, true, 500, 0}}},
                      ParseCase{"move down-left --speed 5", PointerMoveSetting{{255, 1}, {5, true, 500, 0}}},
                      ParseCase{"wheel backward --speed 5", WheelRotationSetting{255, {5, true, 500, 0}}},
                      ParseCase{"wheel forward --speed 5", WheelRotationSetting{1, {5, true, 500, 0}}}));

TEST(SettingParser, KeySeriesReadsEveryOutput) {
  const PedalSetting setting =
      Parsed({"keys", "ctrl+a+b, c,none, shift+usage:100", "--on", "300", "--interval=4095", "--repeats", "3",
              "--unit", "series"});
  PluralKeyOutputSetting expected;
  expected.Outputs = {OutputEntry{1, {4, 5}}, OutputEntry{0, {6}}, OutputEntry{0, {0}}, OutputEntry{2, {100}}};
  expected.OnTime = 300;
  expected.IntervalTime = 4095;
  expected.NumberOfRepeats = 3;
  expected.Series = true;
  EXPECT_EQ(setting, PedalSetting{expected});
}

TEST(SettingParser, KeySeriesDefaultsAreTheDialogs) {
  // Unquoted outputs split by the shell are joined again.
  PluralKeyOutputSetting expected;
  expected.Outputs = {OutputEntry{0, {4}}, OutputEntry{0, {5}}};
  EXPECT_EQ(Parsed({"keys", "a,", "b"}), PedalSetting{expected});
  EXPECT_EQ(expected.OnTime, 10);
  EXPECT_EQ(expected.IntervalTime, 10);
  EXPECT_EQ(expected.NumberOfRepeats, 0);
  EXPECT_FALSE(expected.Series);
  EXPECT_EQ(std::get<PluralKeyOutputSetting>(Parsed({"keys", "a+b+c+d+e+f"})).Outputs[0].NumberOfKeys(), 6);
  EXPECT_EQ(std::get<PluralKeyOutputSetting>(Parsed({"keys", "a,b,c,d,e,f,g,h,i,j"})).Outputs.size(), 10u);
}

struct Refusal {
  const char* setting;
  const char* names;  // part of the message
};

class RefusedSettings : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSettings, SayWhatIsWrong) {
  const ParsedSetting parsed = ParseSetting(Words(GetParam().setting));
  EXPECT_FALSE(parsed.setting);
  EXPECT_NE(parsed.error.find(GetParam().names), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSettings,
    ::testing::Values(
        Refusal{"", "SETTING"}, Refusal{"press a", "unknown setting \"press\""},
        Refusal{"key ctrl+foo", "unknown key name \"foo\""}, Refusal{"key usage:232", "usage:232"},
        Refusal{"key usage:x", "usage:x"}, Refusal{"key usage:0", "usage 0"}, Refusal{"key none", "usage 0"},
        Refusal{"key a+b", "more than one key"}, Refusal{"key a+ctrl", "modifiers come before"},
        Refusal{"key ctrl++a", "empty name"}, Refusal{"key \\", "usage:135"}, Refusal{"key a b", "one word"},
        Refusal{"click left+left", "twice"}, Refusal{"click up", "mouse button \"up\""},
        Refusal{"doubleclick left+right", "mouse button"}, Refusal{"modclick left", "two words"},
        Refusal{"modclick a left", "only modifiers"}, Refusal{"click left --speed 3", "does not apply to click"},
        Refusal{"click left --fast", "unknown option --fast"}, Refusal{"move upleft --speed 3", "direction"},
        Refusal{"move right", "--speed"}, Refusal{"move right --speed 0", "1 to 10000"},
        Refusal{"move right --speed 10001", "1 to 10000"}, Refusal{"move right --speed -5", "1 to 10000"},
        Refusal{"wheel sideways --speed 3", "forward or backward"},
        Refusal{"wheel forward --speed 3 --accel 10001", "--accel"},
        Refusal{"wheel forward --speed 3 --accel 0", "--accel"},
        Refusal{"wheel forward --speed 3 --accel 5 --no-accel", "not both"},
        Refusal{"wheel forward --speed 3 --repeats 0", "--repeats"},
        Refusal{"wheel forward --speed 3 --repeats 65536", "--repeats"},
        Refusal{"wheel forward --speed 3 --repeats 1 --repeats 2", "twice"},
        Refusal{"repeatkey a --speed 0", "0.1 to 500.0"}, Refusal{"repeatkey a --speed 500.1", "0.1 to 500.0"},
        Refusal{"repeatkey a --speed 2.55", "one decimal"}, Refusal{"repeatkey a --speed 2,5", "one decimal"},
        Refusal{"repeatclick left --speed", "needs a value"}, Refusal{"keys a --on 0", "--on"},
        Refusal{"keys a --interval 4096", "--interval"}, Refusal{"keys a+b+c+d+e+f+g", "more than 6 keys"},
        Refusal{"keys a,b,c,d,e,f,g,h,i,j,k", "at most 10 outputs"}, Refusal{"keys a,,b", "output 2"},
        Refusal{"keys ctrl", "no key"}, Refusal{"keys a+none", "single key"},
        Refusal{"keys a,b --unit series", "give --repeats"}, Refusal{"keys a --repeats 2 --unit series", "two or more"},
        Refusal{"keys a,b --repeats 2 --unit pairs", "output or series"},
        Refusal{"keys a --speed 3", "does not apply to keys"}));

}  // namespace
}  // namespace tredbox::cli
