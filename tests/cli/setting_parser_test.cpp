/*
 * Checks how the SETTING words of the command line become a PedalSetting, the value that holds one
 * mode with its fields. Accepted settings are compared as whole values, so fields the user left
 * out are checked along with those typed. Refused settings give no value and an error text that
 * must name the fault. The last part takes its limits from the table of setting ranges and not
 * from literals: a row of kRangeCases knows how to type a number and how to read it back, and the
 * parameterised tests push each row to and past its limits.
 */
#include "cli/setting_parser.h"

#include <gtest/gtest.h>

#include "cli/number_text.h"
#include "model/setting_ranges.h"
#include "support/words.h"

namespace tredbox::cli {
namespace {

using testing::Words;

// Reports a refusal with the parser's own message and lets the test go on. It uses EXPECT because
// the fatal ASSERT macros return without a value and so do not compile in a function that returns
// one.
PedalSetting Parsed(const std::vector<std::string>& tokens) {
  const ParsedSetting parsed = ParseSetting(tokens);
  EXPECT_TRUE(parsed.setting) << parsed.error;
  // The default stands in after a refusal, so the caller never dereferences an empty optional. A
  // caller that then asks for another mode with std::get gets an exception, which also fails the
  // test.
  return parsed.setting.value_or(PedalSetting{});
}

// Every accepted SETTING, as the value of its mode.
struct ParseCase {
  const char* setting;
  // Holds the mode as well as its fields, so a setting parsed into the wrong mode fails even where
  // the numbers agree.
  PedalSetting value;
};

// One suite filled from several tables, whose prefixes (Keys, Rates, Clicks, Directions) keep the
// test names apart.
class AcceptedSettings : public ::testing::TestWithParam<ParseCase> {};

// Modifier bits add up and the key is a usage id: lctrl+rctrl+a is 1 + 16 = 17 with key 4.
// Modifiers without a key leave the key at 0, so shift+alt+win is 2 + 4 + 8 = 14 with key 0.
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

// The speed has two units. For move and wheel it is a whole index, stored as typed; for repeatkey
// and repeatclick it is outputs per second, stored in tenths, so 2.5 becomes 25 and 12 becomes
// 120. The default acceleration index differs as well, 500 against 100, and --no-accel clears the
// flag but keeps that index. Leaving out --repeats stores 0. A value may follow its option after a
// space or an equals sign.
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

// Left is 1, right 2 and middle 4, added up when joined: center+right is 6 and all three are 7.
// Center, centre and middle mean the same button. In the modifier modes the modifiers come first:
// ctrl+rshift is 1 + 32 = 33.
INSTANTIATE_TEST_SUITE_P(
    Clicks, AcceptedSettings,
    ::testing::Values(ParseCase{"click left", ClickSetting{1}}, ParseCase{"click center+right", ClickSetting{6}},
                      ParseCase{"click left+right+middle", ClickSetting{7}},
                      ParseCase{"doubleclick centre", DoubleClickSetting{4}},
                      ParseCase{"modclick shift right", ModifierPlusClickSetting{2, 2}},
                      ParseCase{"moddoubleclick ctrl+rshift right", ModifierPlusDoubleClickSetting{33, 2}}));

// A step is stored as a byte for each axis, and minus one is written as 255. The vertical axis
// grows downwards, so up is 255 and down is 1; up-left is therefore 255 on both axes. The wheel
// has a single byte, with backward as 255.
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
  // The outputs form one quoted argument, and the blanks around the commas are ignored. Both ways
  // of giving an option's value are mixed on purpose.
  const PedalSetting setting =
      Parsed({"keys", "ctrl+a+b, c,none, shift+usage:100", "--on", "300", "--interval=4095", "--repeats", "3",
              "--unit", "series"});
  PluralKeyOutputSetting expected;
  // Each entry is the modifier bits and then the keys pressed together. "none" is an output with
  // key 0, which a key series accepts although the key setting refuses it.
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
  // Comparing with a value whose other fields were never set ties the parser to the defaults of
  // the struct; the lines below then pin those defaults to numbers.
  EXPECT_EQ(Parsed({"keys", "a,", "b"}), PedalSetting{expected});
  EXPECT_EQ(expected.OnTime, 10);
  EXPECT_EQ(expected.IntervalTime, 10);
  EXPECT_EQ(expected.NumberOfRepeats, 0);
  EXPECT_FALSE(expected.Series);
  // Six keys in one output and ten outputs in a series are the most that is taken; seven keys and
  // eleven outputs are among the refusals below.
  EXPECT_EQ(std::get<PluralKeyOutputSetting>(Parsed({"keys", "a+b+c+d+e+f"})).Outputs[0].NumberOfKeys(), 6);
  EXPECT_EQ(std::get<PluralKeyOutputSetting>(Parsed({"keys", "a,b,c,d,e,f,g,h,i,j"})).Outputs.size(), 10u);
}

struct Refusal {
  const char* setting;
  // Just a fragment, so the rest of a message can be reworded without touching the table.
  const char* names;  // part of the message
};

class RefusedSettings : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSettings, SayWhatIsWrong) {
  // Calls the parser directly, since Parsed would count the refusal as a failure.
  const ParsedSetting parsed = ParseSetting(Words(GetParam().setting));
  EXPECT_FALSE(parsed.setting);
  EXPECT_NE(parsed.error.find(GetParam().names), std::string::npos) << parsed.error;
}

// Omitting --repeats stores 0, but typing 0 is refused. A value that starts with a minus, as in
// --speed -5, is taken as the option's value and refused for its range, not as an unknown option.
// The series unit needs both --repeats and two or more outputs. An empty output is named by its
// position counted from one, so "a,,b" faults output 2.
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

// Every number of the table of setting ranges, as a SETTING sets it: the parser takes the
// ends of the row's range and refuses the numbers just outside, naming the limit crossed.
// Each row has at least one case, so a limit changed in the table is checked here.
struct RangeCase {
  const char* name;
  SettingNumber number;
  // A plain function pointer, so the lambdas in the table cannot capture anything. The value is in
  // the unit of the range table, which for tenths rows means tenths.
  std::vector<std::string> (*words)(long value);  // SETTING words giving the number `value`
  // Gives the stored number back in that same unit, so the test can compare it with the value it
  // typed.
  long (*read)(const PedalSetting& setting);
  bool tenths = false;                // typed as outputs per second with one decimal
  const char* belowLowSays = nullptr;  // the message below the range, when not the limit
};

// The number as the user would see it: 5000 reads "500.0" in a row of tenths and "5000" elsewhere.
std::string Typed(const RangeCase& c, long value) { return c.tenths ? TenthsText(value) : std::to_string(value); }

// The pointer to member picks the field, so one function serves speed, acceleration and repeats in
// the four modes that hold a rate. std::get throws if the setting has another mode, which fails
// the test.
template <typename Setting>
long RateOf(const PedalSetting& setting, std::uint16_t RateSetting::*field) {
  return std::get<Setting>(setting).Rate.*field;
}

// Builds a series of the wanted length from the same key, so 3 gives "a,a,a".
std::vector<std::string> KeySeries(long outputs) {
  std::string joined;
  for (long i = 0; i < outputs; ++i) joined += i == 0 ? "a" : ",a";
  // For no outputs the word is left out altogether, as an empty word would be a different input.
  return outputs == 0 ? Words("keys") : std::vector<std::string>{"keys", joined};
}

// A range that several modes share has a row for more than one of them, because the modes take the
// number through different words. The outputs row differs from the others: its number is the
// length of a list, and with none at all the parser asks for the outputs without naming a limit,
// hence its own message.
const RangeCase kRangeCases[] = {
    {"move speed", SettingNumber::SpeedIndex,
     [](long v) { return Words("move right --speed " + std::to_string(v)); },
     [](const PedalSetting& s) { return RateOf<PointerMoveSetting>(s, &RateSetting::SpeedIndex); }},
    {"wheel speed", SettingNumber::SpeedIndex,
     [](long v) { return Words("wheel forward --speed " + std::to_string(v)); },
     [](const PedalSetting& s) { return RateOf<WheelRotationSetting>(s, &RateSetting::SpeedIndex); }},
    {"repeatkey speed", SettingNumber::ContinuousSpeedIndex,
     [](long v) { return Words("repeatkey a --speed " + TenthsText(v)); },
     [](const PedalSetting& s) { return RateOf<ContinuousKeyOutputSetting>(s, &RateSetting::SpeedIndex); }, true},
    {"repeatclick speed", SettingNumber::ContinuousSpeedIndex,
     [](long v) { return Words("repeatclick left --speed " + TenthsText(v)); },
     [](const PedalSetting& s) { return RateOf<ContinuousClickSetting>(s, &RateSetting::SpeedIndex); }, true},
    {"move acceleration", SettingNumber::AccelerationIndex,
     [](long v) { return Words("move up --speed 5 --accel " + std::to_string(v)); },
     [](const PedalSetting& s) { return RateOf<PointerMoveSetting>(s, &RateSetting::AccelerationIndex); }},
    {"repeatclick acceleration", SettingNumber::AccelerationIndex,
     [](long v) { return Words("repeatclick right --speed 5 --accel " + std::to_string(v)); },
     [](const PedalSetting& s) { return RateOf<ContinuousClickSetting>(s, &RateSetting::AccelerationIndex); }},
    {"wheel repeats", SettingNumber::NumberOfRepeats,
     [](long v) { return Words("wheel backward --speed 5 --repeats " + std::to_string(v)); },
     [](const PedalSetting& s) { return RateOf<WheelRotationSetting>(s, &RateSetting::NumberOfRepeats); }},
    {"key series repeats", SettingNumber::NumberOfRepeats,
     [](long v) { return Words("keys a --repeats " + std::to_string(v)); },
     [](const PedalSetting& s) { return long{std::get<PluralKeyOutputSetting>(s).NumberOfRepeats}; }},
    {"on time", SettingNumber::OnTime, [](long v) { return Words("keys a --on " + std::to_string(v)); },
     [](const PedalSetting& s) { return long{std::get<PluralKeyOutputSetting>(s).OnTime}; }},
    {"interval time", SettingNumber::IntervalTime,
     [](long v) { return Words("keys a --interval " + std::to_string(v)); },
     [](const PedalSetting& s) { return long{std::get<PluralKeyOutputSetting>(s).IntervalTime}; }},
    {"outputs", SettingNumber::NumberOfOutputs, KeySeries,
     [](const PedalSetting& s) { return static_cast<long>(std::get<PluralKeyOutputSetting>(s).Outputs.size()); },
     false, "takes its outputs"},
};

class SettingRanges : public ::testing::TestWithParam<RangeCase> {};

// Types each end of the range and reads it back from the setting, so a number that is accepted but
// stored in the wrong unit or field fails too.
TEST_P(SettingRanges, TheEndsOfTheTablesRangeAreTaken) {
  const SettingRange& range = RangeOf(GetParam().number);
  // The braces turn both ends into long, the type the row's functions take, and would refuse to
  // compile a conversion that could lose digits.
  for (const long value : {long{range.low}, long{range.high}})
    EXPECT_EQ(GetParam().read(Parsed(GetParam().words(value))), value) << Typed(GetParam(), value);
}

TEST_P(SettingRanges, NumbersJustOutsideAreRefusedNamingTheLimit) {
  const RangeCase& c = GetParam();
  const SettingRange& range = RangeOf(c.number);
  // One step past the range in the table's own unit: with a top of 5000 tenths, 5001 is typed as
  // 500.1.
  const ParsedSetting above = ParseSetting(c.words(range.high + 1));
  EXPECT_FALSE(above.setting) << Typed(c, range.high + 1);
  // Looks for the upper limit alone, since not every message tells the whole range: too many
  // outputs are answered with "at most 10 outputs".
  EXPECT_NE(above.error.find(Typed(c, range.high)), std::string::npos) << above.error;
  const ParsedSetting below = ParseSetting(c.words(range.low - 1));
  EXPECT_FALSE(below.setting) << Typed(c, range.low - 1);
  // Below the range the message has to tell both ends, such as "1 to 10000", unless the row brings
  // its own wording.
  const std::string says = c.belowLowSays ? c.belowLowSays : Typed(c, range.low) + " to " + Typed(c, range.high);
  EXPECT_NE(below.error.find(says), std::string::npos) << below.error;
}

// Names each case after its row, so a failure shows which setting broke instead of a bare index.
// Two rows with the same name would clash.
INSTANTIATE_TEST_SUITE_P(Table, SettingRanges, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts just letters, digits and underscores here, so
                           // "move speed" becomes move_speed. The loop needs the reference to
                           // change the name in place.
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// The parameterised tests walk kRangeCases, so a row added to the range table alone would go
// unchecked without any failure. This walks the range table instead and fails for a number that
// has no case.
TEST(SettingParser, EveryRowOfTheRangeTableHasItsSettingWords) {
  for (const SettingRange& range : kSettingRanges) {
    bool read = false;
    for (const RangeCase& c : kRangeCases) read = read || c.number == range.number;
    EXPECT_TRUE(read) << range.name << " has no SETTING words in kRangeCases";
  }
}

}  // namespace
}  // namespace tredbox::cli
