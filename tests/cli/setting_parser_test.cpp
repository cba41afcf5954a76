#include "cli/setting_parser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tredbox::cli {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

SettingRequest Parsed(const std::vector<std::string>& tokens) {
  const ParsedSetting parsed = ParseSetting(tokens);
  EXPECT_TRUE(parsed.request) << parsed.error;
  return parsed.request.value_or(SettingRequest{});
}

struct KeyCase {
  const char* setting;
  SettingKind kind;
  std::uint8_t modifiers;
  std::uint8_t usageId;
};

class KeyForms : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyForms, GiveModifiersAndUsage) {
  const KeyCase& c = GetParam();
  const SettingRequest request = Parsed(Words(c.setting));
  EXPECT_EQ(request.kind, c.kind);
  EXPECT_EQ(request.modifiers, c.modifiers);
  EXPECT_EQ(request.usageId, c.usageId);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyForms,
    ::testing::Values(KeyCase{"key a", SettingKind::Key, 0, 4}, KeyCase{"key A", SettingKind::Key, 0, 4},
                      KeyCase{"key ctrl+c", SettingKind::Key, 1, 6},
                      KeyCase{"key lctrl+rctrl+a", SettingKind::Key, 17, 4},
                      KeyCase{"key shift+alt+win", SettingKind::Key, 14, 0},
                      KeyCase{"key rshift+ralt+rwin", SettingKind::Key, 224, 0},
                      KeyCase{"key ctrl", SettingKind::Key, 1, 0}, KeyCase{"key f24", SettingKind::Key, 0, 115},
                      KeyCase{"key f12", SettingKind::Key, 0, 69}, KeyCase{"key 0", SettingKind::Key, 0, 39},
                      KeyCase{"key 1", SettingKind::Key, 0, 30}, KeyCase{"key enter", SettingKind::Key, 0, 40},
                      KeyCase{"key usage:231", SettingKind::Key, 0, 231},
                      KeyCase{"key pagedown", SettingKind::Key, 0, 78},
                      KeyCase{"key alt+right", SettingKind::Key, 4, 79},
                      KeyCase{"repeatkey shift+space --speed 1", SettingKind::RepeatKey, 2, 44},
                      KeyCase{"repeatkey ctrl --speed 1", SettingKind::RepeatKey, 1, 0}));

struct RateCase {
  const char* setting;
  RateRequest rate;
};

class RateForms : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateForms, TakeTheDialogsDefaultsAndUnits) {
  EXPECT_EQ(Parsed(Words(GetParam().setting)).rate, GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RateForms,
    ::testing::Values(
        // speed, accelerated, acceleration index, repeats
        RateCase{"move right --speed 1", {1, true, 500, 0}},
        RateCase{"move right --speed 10000 --accel 10000", {10000, true, 10000, 0}},
        RateCase{"wheel forward --speed 10 --no-accel --repeats 65535", {10, false, 500, 65535}},
        RateCase{"repeatkey a --speed 0.1", {1, true, 100, 0}},
        RateCase{"repeatkey a --speed 2.5 --repeats 5", {25, true, 100, 5}},
        RateCase{"repeatclick left --speed=500.0 --accel=1", {5000, true, 1, 0}},
        RateCase{"repeatclick left --speed 500", {5000, true, 100, 0}},
        RateCase{"repeatclick left --speed 12 --repeats=1", {120, true, 100, 1}}));

TEST(SettingParser, ClicksSumTheirButtons) {
  EXPECT_EQ(Parsed({"click", "left"}).buttons, 1);
  EXPECT_EQ(Parsed({"click", "center+right"}).buttons, 6);
  EXPECT_EQ(Parsed({"click", "left+right+middle"}).buttons, 7);
  EXPECT_EQ(Parsed({"doubleclick", "centre"}).buttons, 4);
  const SettingRequest modClick = Parsed({"moddoubleclick", "ctrl+rshift", "right"});
  EXPECT_EQ(modClick.kind, SettingKind::ModDoubleClick);
  EXPECT_EQ(modClick.modifiers, 33);
  EXPECT_EQ(modClick.buttons, 2);
}

TEST(SettingParser, DirectionsAreTheStoredPairs) {
  const std::pair<const char*, std::pair<int, int>> table[] = {
      {"right", {1, 0}},      {"left", {255, 0}},      {"up", {0, 255}},       {"down", {0, 1}},
      {"up-right", {1, 255}}, {"up-left", {255, 255}}, {"down-right", {1, 1}}, {"down-left", {255, 1}},
  };
  for (const auto& [name, pair] : table) {
    const SettingRequest request = Parsed({"move", name, "--speed", "5"});
    EXPECT_EQ(request.directionX, pair.first) << name;
    EXPECT_EQ(request.directionY, pair.second) << name;
  }
  EXPECT_EQ(Parsed({"wheel", "backward", "--speed", "5"}).wheelDirection, 255);
  EXPECT_EQ(Parsed({"wheel", "forward", "--speed", "5"}).wheelDirection, 1);
}

TEST(SettingParser, KeySeriesReadsEveryOutput) {
  const SettingRequest request =
      Parsed({"keys", "ctrl+a+b, c,none, shift+usage:100", "--on", "300", "--interval=4095", "--repeats", "3",
              "--unit", "series"});
  ASSERT_EQ(request.outputs.size(), 4u);
  EXPECT_EQ(request.outputs[0], (KeyCombination{1, {4, 5}}));
  EXPECT_EQ(request.outputs[1], (KeyCombination{0, {6}}));
  EXPECT_EQ(request.outputs[2], (KeyCombination{0, {0}}));
  EXPECT_EQ(request.outputs[3], (KeyCombination{2, {100}}));
  EXPECT_EQ(request.onTime, 300);
  EXPECT_EQ(request.intervalTime, 4095);
  EXPECT_EQ(request.repeats, 3);
  EXPECT_TRUE(request.series);
}

TEST(SettingParser, KeySeriesDefaultsAreTheDialogs) {
  // Unquoted outputs split by the shell are joined again.
  const SettingRequest request = Parsed({"keys", "a,", "b"});
  EXPECT_EQ(request.outputs.size(), 2u);
  EXPECT_EQ(request.onTime, 10);
  EXPECT_EQ(request.intervalTime, 10);
  EXPECT_EQ(request.repeats, 0);
  EXPECT_FALSE(request.series);
  EXPECT_EQ(Parsed({"keys", "a+b+c+d+e+f"}).outputs[0].keys.size(), 6u);
  EXPECT_EQ(Parsed({"keys", "a,b,c,d,e,f,g,h,i,j"}).outputs.size(), 10u);
}

struct Refusal {
  const char* setting;
  const char* names;  // part of the message
};

class RefusedSettings : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSettings, SayWhatIsWrong) {
  const ParsedSetting parsed = ParseSetting(Words(GetParam().setting));
  EXPECT_FALSE(parsed.request);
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
