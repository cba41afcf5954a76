// The setting description in English: the same lines as in Japanese, each label, value
// and name in its English form. One representative record of each output mode.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/key_catalogue.h"
#include "model/modifier_names.h"
#include "model/setting_description.h"

namespace tredbox {
namespace {

// Checks the exact English text DescribeSetting gives for records built by hand, one line for each
// label. The helpers lay bytes, rate fields or numbered outputs into a record, Text joins the
// expected lines, and the parametrised test compares the two. The same test then compares a call
// that asks for Japanese with one that names no language. The later tests go below the description
// to the names it is made from: keys, key explanations, modifiers and key list entries. What a
// byte means depends on OutputMode, so mode and bytes have to be chosen together.
PedalRecord Record(std::uint8_t mode, std::initializer_list<std::uint8_t> bytes) {
  PedalRecord record;
  record.OutputMode = mode;
  std::size_t i = 0;
  for (std::uint8_t b : bytes) record.CommonData[i++] = b;
  return record;
}

// The mode must be one that RateOffsetsOf has offsets for, because its result is dereferenced
// without a check; the cases here use the repeated key, pointer, wheel and repeated click modes.
// The rate fields are written after the leading bytes, so leading should hold just the mode's own
// bytes, such as modifiers and key, or x and y.
PedalRecord RateRecord(std::uint8_t mode, std::initializer_list<std::uint8_t> leading, RateFields rate) {
  PedalRecord record = Record(mode, leading);
  WriteRateFields(record.CommonData, *RateOffsetsOf(mode), rate);
  return record;
}

// The times are fixed at 30 and 40, so those two lines read the same in each key series case. The
// output count is taken from the size of the list. The series flag picks the repeat unit: true
// reads Series, false reads Output.
PedalRecord KeySeries(std::uint16_t repeats, bool series, const std::vector<OutputEntry>& outputs) {
  PedalRecord record = Record(PluralSimultaneousKeyOutput, {});
  WriteTimes(record.CommonData, 30, 40);
  WriteNumberOfOutputAndUnit(record.CommonData, static_cast<std::uint8_t>(outputs.size()), series);
  IntoTwoCommonData(record.CommonData, repeats, kPskoRepeatsOffset);
  // Outputs are numbered from 1 while the vector counts from 0, so outputs[0] becomes Output 1.
  for (std::size_t n = 0; n < outputs.size(); ++n) WriteOutputEntry(record, static_cast<int>(n) + 1, outputs[n]);
  return record;
}

// Keys fill the slots from the first one on. The loop does not check the length, so the list must
// fit OutputEntry::Keys.
OutputEntry Entry(std::uint8_t modifiers, std::initializer_list<std::uint8_t> keys) {
  OutputEntry entry;
  entry.ModifierByte = modifiers;
  std::size_t k = 0;
  for (std::uint8_t key : keys) entry.Keys[k++] = key;
  return entry;
}

// CR LF goes between the lines and not after the last one. The case whose text ends with a line
// break spells out its whole string instead.
std::string Text(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

struct EnglishCase {
  const char* what;
  PedalRecord record;
  std::string expected;
};

class EnglishDescription : public ::testing::TestWithParam<EnglishCase> {};
TEST_P(EnglishDescription, IsExactText) {
  EXPECT_EQ(DescribeSetting(GetParam().record, Language::English), GetParam().expected);
  // Japanese stays what it was: the language adds nothing to the Japanese description.
  EXPECT_EQ(DescribeSetting(GetParam().record, Language::Japanese), DescribeSetting(GetParam().record));
}

// Button codes add up: 5 is 1 (left) plus 4 (centre). A speed index of 25 reads 2.5 per second for
// repeated keys and 50 reads 5 for repeated clicks, because these modes count in tenths; pointer
// and wheel speeds are shown as stored. An Addition Increment of 0 means acceleration off, and the
// index then reads 0 even with 700 stored. A repeat count of 0 reads as until the pedal is
// released. Cases are named by index because gtest names allow no spaces, which the descriptions
// in the first field contain.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, EnglishDescription,
    ::testing::Values(
        EnglishCase{"key output", Record(KeyOutput, {1 | 4, 4}),
                    Text({"[Function] Key output", "[Key] a", "[About the key] Shift plus this key gives capital A",
                          "[Modifiers] Left Ctrl+Left Alt"})},
        EnglishCase{"key output, no key, no modifier", Record(KeyOutput, {0, 0}),
                    Text({"[Function] Key output", "[Key] None", "[Modifiers] None"})},
        EnglishCase{"a key of the Japanese layout", Record(KeyOutput, {0, 46}),
                    Text({"[Function] Key output", "[Key] =",
                          "[About the key] Shift plus this key gives + (the ^ key on a Japanese keyboard)",
                          "[Modifiers] None"})},
        EnglishCase{"click", Record(Click, {5}),
                    Text({"[Function] Click", "[Button] Left and centre buttons together"})},
        EnglishCase{"double click", Record(DoubleClick, {4}), Text({"[Function] Double click", "[Button] Centre"})},
        EnglishCase{"modifiers plus click", Record(ModifierPlusClick, {32, 1}),
                    Text({"[Function] Modifiers plus click", "[Modifiers] Right Shift", "[Click] Left click"})},
        EnglishCase{"modifiers plus double click, unknown button", Record(ModifierPlusDoubleClick, {0, 9}),
                    "[Function] Modifiers plus double click\r\n[Modifiers] \r\n"},
        EnglishCase{"modifiers plus double click", Record(ModifierPlusDoubleClick, {128, 2}),
                    Text({"[Function] Modifiers plus double click", "[Modifiers] Right Windows key",
                          "[Click] Right double click"})},
        EnglishCase{"repeated key output", RateRecord(ContinuousKeyOutput, {2, 78}, RateFields{4, 25, 1, 3, 25, 100}),
                    Text({"[Function] Repeated key output", "[Key] Page Down", "[Modifiers] Left Shift",
                          "[Addition] 4", "[Increment Interval] 25", "[Addition Increment] 1",
                          "[Speed] 2.5 per second", "[Acceleration] On", "[Acceleration index] 100", "[Repeats] 3"})},
        EnglishCase{"pointer movement", RateRecord(PointerMove, {255, 255}, RateFields{100, 2, 1, 0, 100, 500}),
                    Text({"[Function] Pointer movement", "[Direction] Up left", "[Addition] 100",
                          "[Increment Interval] 2", "[Addition Increment] 1", "[Speed] 100 dots per second",
                          "[Acceleration] On", "[Acceleration index] 500", "[Repeat] Until the pedal is released"})},
        EnglishCase{"wheel rotation", RateRecord(WheelRotation, {255}, RateFields{3, 10, 0, 2, 3, 700}),
                    Text({"[Function] Wheel rotation", "[Direction] Backward", "[Addition] 3",
                          "[Increment Interval] 10", "[Addition Increment] 0", "[Speed] 3 per second",
                          "[Acceleration] Off", "[Acceleration index] 0", "[Repeats] 2"})},
        EnglishCase{"repeated click", RateRecord(ContinuousClick, {2}, RateFields{5, 20, 0, 0, 50, 0}),
                    Text({"[Function] Repeated click", "[Button] Right", "[Addition] 5", "[Increment Interval] 20",
                          "[Addition Increment] 0", "[Speed] 5 per second", "[Acceleration] Off",
                          "[Acceleration index] 0", "[Repeat] Until the pedal is released"})},
        EnglishCase{"key series", KeySeries(2, true, {Entry(1, {4, 6}), Entry(0, {40}), Entry(0, {0})}),
                    Text({"[Function] Key series", "[On time] 30 ms", "[Time between] 40 ms",
                          "[Number of outputs] 3", "[Repeats] 2", "[Repeat unit] Series",
                          "[Output 1] [Left Ctrl] + [a] + [c]", "[Output 2] [Enter (Return)]", "[Output 3] [None]"})},
        EnglishCase{"key series counted in outputs", KeySeries(5, false, {Entry(8, {227})}),
                    Text({"[Function] Key series", "[On time] 30 ms", "[Time between] 40 ms",
                          "[Number of outputs] 1", "[Repeats] 5", "[Repeat unit] Output",
                          "[Output 1] [Left Windows key] + [Left Windows key (GUI)]"})},
        EnglishCase{"no such mode", Record(12, {1}), ""}),
    [](const ::testing::TestParamInfo<EnglishCase>& info) { return "case" + std::to_string(info.index); });

struct KeyCase {
  int usageId;
  const char* name;
  const char* explanation;
};
class EnglishKeyNames : public ::testing::TestWithParam<KeyCase> {};
// Name and explanation are checked apart, since a key can have one without the other: 39 has the
// name 0 and an empty explanation.
TEST_P(EnglishKeyNames, AreTheUsKeyboardsOrSayWhatTheJapaneseKeyIs) {
  EXPECT_EQ(GetKeyName(GetParam().usageId, Language::English), GetParam().name);
  EXPECT_EQ(GetKeyExplanation(GetParam().usageId, Language::English), GetParam().explanation);
}
// 231 is the highest id with a name here; 232 must give two empty strings. 170 lies inside the
// range but is reserved, so it has a placeholder name instead of an empty one. Key 0 has an
// explanation of its own, although a key output description of key 0 leaves that line out.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnglishKeyNames,
    ::testing::Values(KeyCase{0, "None", "Outputs nothing"}, KeyCase{31, "2", "Shift plus this key gives @"},
                      KeyCase{39, "0", ""}, KeyCase{41, "Escape", ""},
                      // The two keys the Japanese catalogue names "]", and the two it names "\".
                      KeyCase{49, "\\", "Shift plus this key gives |"},
                      KeyCase{50, "# (non-US)", "The ] key on a Japanese keyboard, # on a UK keyboard"},
                      KeyCase{135, "Ro (\\ _)",
                              "Shift plus this key gives _ (the key printed \\ and ro on a Japanese keyboard)"},
                      KeyCase{137, "Yen (\\ |)",
                              "Shift plus this key gives | (the key printed \\ and | on a Japanese keyboard)"},
                      KeyCase{53, "` (Hankaku/Zenkaku)", ""}, KeyCase{79, "Right Arrow", "Right arrow key"},
                      KeyCase{90, "Keypad Down Arrow", "Key on the numeric keypad; 2 with Num Lock on"},
                      KeyCase{136, "Katakana/Hiragana/Romaji", ""}, KeyCase{139, "Muhenkan (No Convert)", ""},
                      KeyCase{170, "---", "Reserved"}, KeyCase{188, "Keypad A", ""},
                      KeyCase{231, "Right Windows key (GUI)", ""}, KeyCase{232, "", ""}));

TEST(EnglishModifierNames, JoinTheSetModifiersInBitOrder) {
  // No set bit gives an empty string, so the word None in a key output description is not part of
  // this name.
  EXPECT_EQ(GetModifierName(0, Language::English), "");
  // 17 is 1 + 16, the lowest bit of each half: left-hand modifiers take bits 0 to 3, right-hand
  // ones bits 4 to 7.
  EXPECT_EQ(GetModifierName(17, Language::English), "Left Ctrl+Right Ctrl");
  EXPECT_EQ(GetModifierName(255, Language::English),
            "Left Ctrl+Left Shift+Left Alt+Left Windows key+Right Ctrl+Right Shift+Right Alt+Right Windows key");
}

// The id tells apart keys that share a name, such as 49 and 50, which are both ] in Japanese.
// Without a language the entry is the Japanese one.
TEST(EnglishKeyList, KeepsTheUsageIdPrefix) {
  EXPECT_EQ(AdvancedKeyListEntry(50, Language::English), "(UsageID:50) # (non-US)");
  EXPECT_EQ(AdvancedKeyListEntry(50), "(UsageID:50) ]");
}

}  // namespace
}  // namespace tredbox
