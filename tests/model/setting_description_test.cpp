/*
 * Pins down the exact text DescribeSetting produces, first in Japanese and at the end in English,
 * for records of each output mode and for modes that do not exist. Builders fill a record with
 * junk, then write the bytes the mode defines over it, so a description that reads a wrong byte
 * shows up as a wrong line. Most tests compare the whole text; the direction and speed tests cut
 * it with SplitDescriptionLines and look at one line. That splitter and OutputModeName have tests
 * of their own. Builder order matters: junk first, fields after.
 */
#include "model/setting_description.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/pedal_record_builders.h"

namespace tredbox {
namespace {

// As a number this is 238. No button or direction case here uses it, and it lies above 231, the
// last key id with a name, so a junk byte taken for a real one changes the expected text.
constexpr std::uint8_t kJunk = 0xEE;  // bytes a mode does not define

// A record of `mode` whose first CommonData bytes are `bytes`; the rest holds junk the
// description must not show.
PedalRecord Record(std::uint8_t mode, std::initializer_list<std::uint8_t> bytes) {
  // Only the bytes in the list are meaningful, so a case that needs a 0 has to write it.
  // Record(KeyOutput, {0, 40}) says no modifiers explicitly; leaving the 0 out would move 40 into
  // the modifier byte.
  return testing::RecordOf(mode, bytes, kJunk);
}

// Modes 5..8: the mode's leading bytes plus the rate fields.
PedalRecord RateRecord(std::uint8_t mode, std::initializer_list<std::uint8_t> leading, RateFields rate) {
  // The number of leading bytes depends on the mode: two for the repeated key (modifiers, key) and
  // the pointer (x, y), one for the wheel (direction) and the repeated click (button).
  return testing::RateRecordOf(mode, leading, rate, kJunk);
}

// The arguments are plain numbers told apart by position alone, so a swapped pair still compiles.
// Rate(100, 2, 1, 0, 100, 500) reads as addition 100, interval 2, increment 1, repeats 0, speed
// index 100, acceleration index 500.
RateFields Rate(std::uint16_t addition, std::uint16_t interval, std::uint8_t increment, std::uint16_t repeats,
                std::uint16_t speed, std::uint16_t acceleration) {
  return RateFields{addition, interval, increment, repeats, speed, acceleration};
}

// The keys go into the slots in the order given, zeros included, so a case can put a 0 between two
// keys to test where the listing stops. The list must not be longer than Keys, as the loop does
// not check.
OutputEntry Entry(std::uint8_t modifiers, std::initializer_list<std::uint8_t> keys) {
  OutputEntry entry;
  entry.ModifierByte = modifiers;
  std::size_t k = 0;
  for (std::uint8_t key : keys) entry.Keys[k++] = key;
  return entry;
}

// Mode 9; outputs beyond the given entries keep junk.
PedalRecord PluralRecord(std::uint16_t onTime, std::uint16_t intervalTime, std::uint8_t numberOfOutput, bool series,
                         std::uint16_t repeats, const std::vector<OutputEntry>& outputs) {
  // Starts with junk in the whole record; the writes below then replace the times, the count byte,
  // the repeats and the given outputs.
  PedalRecord record = Record(PluralSimultaneousKeyOutput, {});
  WriteTimes(record.CommonData, onTime, intervalTime);
  // One byte holds two values: the low seven bits are the number of outputs and the top bit is the
  // repeat unit. A count of 1 with series set gives 129, and 127 with series set gives 255. The
  // count is a parameter of its own, not outputs.size(), so cases can count 0 or 127 outputs while
  // supplying one or ten entries.
  record.CommonData[3] = static_cast<std::uint8_t>((numberOfOutput & 127) + (series ? 128 : 0));
  IntoTwoCommonData(record.CommonData, repeats, kPskoRepeatsOffset);
  // WriteOutputEntry takes output numbers starting at 1, the same numbers the description prints,
  // so the vector index is raised by one.
  for (std::size_t n = 0; n < outputs.size(); ++n) WriteOutputEntry(record, static_cast<int>(n) + 1, outputs[n]);
  return record;
}

// Joins with CR LF and adds none at the end, so a description with a stray final line break fails
// the comparison. The cases where that final break is expected are written as one literal.
std::string Text(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

// The record is stored by value and built when the case list is evaluated, so the cases do not
// share a record.
struct DescriptionCase {
  const char* what;
  PedalRecord record;
  std::string expected;
};

class Description : public ::testing::TestWithParam<DescriptionCase> {};
// Passes neither language nor separator, so these cases also fix the defaults: Japanese text and a
// point before the tenths.
TEST_P(Description, IsExactText) { EXPECT_EQ(DescribeSetting(GetParam().record), GetParam().expected); }

// The first byte is the modifier bits, the second the key id. In the case {17, 137}, 17 is 1 + 16,
// left and right Ctrl, and 137 is the key named with a backslash. An explanation line appears only
// when there is something to explain: key 40 has none and key 0 leaves it out. Key 240 is beyond
// the catalogue and reads as dashes in this mode, whereas the mode with several outputs shows an
// empty name.
INSTANTIATE_TEST_SUITE_P(
    KeyOutput, Description,
    ::testing::Values(
        DescriptionCase{"key without explanation", Record(KeyOutput, {0, 40}),
                        Text({"[設定されている機能] キー出力", "[キー] Enter (Return)", "[モディファイア] なし"})},
        DescriptionCase{"explanation between key and modifiers", Record(KeyOutput, {0, 4}),
                        Text({"[設定されている機能] キー出力", "[キー] a", "[キー説明] Shiftプラスこのキーで大文字 A",
                              "[モディファイア] なし"})},
        DescriptionCase{"modifiers alone", Record(KeyOutput, {2, 0}),
                        Text({"[設定されている機能] キー出力", "[キー] なし", "[モディファイア] (左)Shift"})},
        DescriptionCase{"nothing: key 0 shows no explanation", Record(KeyOutput, {0, 0}),
                        Text({"[設定されている機能] キー出力", "[キー] なし", "[モディファイア] なし"})},
        DescriptionCase{"key beyond the catalogue", Record(KeyOutput, {255, 240}),
                        Text({"[設定されている機能] キー出力", "[キー] ---",
                              "[モディファイア] (左)Ctrl+(左)Shift+(左)Alt+(左)WindowsKey(GUI)+右Ctrl+右Shift+右Alt+"
                              "右WindowsKey(GUI)"})},
        DescriptionCase{"backslash twin with brackets in its explanation", Record(KeyOutput, {17, 137}),
                        Text({"[設定されている機能] キー出力", "[キー] \\",
                              "[キー説明] Shiftプラスこのキーで | ([\\]と[|]が印字されたキー)",
                              "[モディファイア] (左)Ctrl+右Ctrl"})},
        DescriptionCase{"last key", Record(KeyOutput, {128, 231}),
                        Text({"[設定されている機能] キー出力", "[キー] 右Windowsキー(GUI)",
                              "[モディファイア] 右WindowsKey(GUI)"})}));

// Button codes are sums of 1 for left, 2 for right and 4 for centre, so 6 is right plus centre and
// 7 is all three. Click has a text for each sum from 1 to 7. Double click names single buttons,
// and its cases with 3 and 7 have no button line. Where the line is missing, so is the line break
// before it, and the text is the title alone.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Description,
    ::testing::Values(
        DescriptionCase{"click left", Record(Click, {1}), Text({"[設定されている機能] クリック", "[ボタン] 左"})},
        DescriptionCase{"click right", Record(Click, {2}), Text({"[設定されている機能] クリック", "[ボタン] 右"})},
        DescriptionCase{"click left+right", Record(Click, {3}),
                        Text({"[設定されている機能] クリック", "[ボタン] 左, 右ボタン 同時クリック"})},
        DescriptionCase{"click centre", Record(Click, {4}), Text({"[設定されている機能] クリック", "[ボタン] 中央"})},
        DescriptionCase{"click left+centre", Record(Click, {5}),
                        Text({"[設定されている機能] クリック", "[ボタン] 左, 中央ボタン 同時クリック"})},
        DescriptionCase{"click right+centre", Record(Click, {6}),
                        Text({"[設定されている機能] クリック", "[ボタン] 右, 中央ボタン 同時クリック"})},
        DescriptionCase{"click all three", Record(Click, {7}),
                        Text({"[設定されている機能] クリック", "[ボタン] 左, 右, 中央ボタン 同時クリック"})},
        DescriptionCase{"click unknown button", Record(Click, {0}), Text({"[設定されている機能] クリック"})},
        DescriptionCase{"click code 8", Record(Click, {8}), Text({"[設定されている機能] クリック"})},
        DescriptionCase{"double click left", Record(DoubleClick, {1}),
                        Text({"[設定されている機能] ダブルクリック", "[ボタン] 左"})},
        DescriptionCase{"double click right", Record(DoubleClick, {2}),
                        Text({"[設定されている機能] ダブルクリック", "[ボタン] 右"})},
        DescriptionCase{"double click centre", Record(DoubleClick, {4}),
                        Text({"[設定されている機能] ダブルクリック", "[ボタン] 中央"})},
        DescriptionCase{"double click of two buttons has no line", Record(DoubleClick, {3}),
                        Text({"[設定されている機能] ダブルクリック"})},
        DescriptionCase{"double click of three buttons has no line", Record(DoubleClick, {7}),
                        Text({"[設定されている機能] ダブルクリック"})}));

// Here the line break belongs to the modifier line, so it stays even when the button has no text
// and the description then ends with CR LF. The codes with a click line are 1, 2 and 4; a sum such
// as 3 counts as unknown. With no modifiers the value is empty, not the word for none, and the
// space after the label remains. The left double click is the one text with brackets round the
// button, and the comparison is exact, so they have to stay.
INSTANTIATE_TEST_SUITE_P(
    ModifierPlusClick, Description,
    ::testing::Values(
        DescriptionCase{"ctrl+shift click left", Record(ModifierPlusClick, {3, 1}),
                        Text({"[設定されている機能] モディファイア プラス クリック", "[モディファイア] (左)Ctrl+(左)Shift",
                              "[クリック] 左ボタン クリック"})},
        DescriptionCase{"click right", Record(ModifierPlusClick, {1, 2}),
                        Text({"[設定されている機能] モディファイア プラス クリック", "[モディファイア] (左)Ctrl",
                              "[クリック] 右ボタン クリック"})},
        DescriptionCase{"click centre", Record(ModifierPlusClick, {16, 4}),
                        Text({"[設定されている機能] モディファイア プラス クリック", "[モディファイア] 右Ctrl",
                              "[クリック] 中央ボタン クリック"})},
        DescriptionCase{"no modifiers, unknown button: ends with CR LF", Record(ModifierPlusClick, {0, 9}),
                        "[設定されている機能] モディファイア プラス クリック\r\n[モディファイア] \r\n"},
        DescriptionCase{"simultaneous code is no click here", Record(ModifierPlusClick, {4, 3}),
                        "[設定されている機能] モディファイア プラス クリック\r\n[モディファイア] (左)Alt\r\n"},
        DescriptionCase{"double click left", Record(ModifierPlusDoubleClick, {1, 1}),
                        Text({"[設定されている機能] モディファイア プラス ダブルクリック", "[モディファイア] (左)Ctrl",
                              "[クリック] (左ボタン) ダブルクリック"})},
        DescriptionCase{"double click right", Record(ModifierPlusDoubleClick, {2, 2}),
                        Text({"[設定されている機能] モディファイア プラス ダブルクリック", "[モディファイア] (左)Shift",
                              "[クリック] 右ボタン ダブルクリック"})},
        DescriptionCase{"double click centre", Record(ModifierPlusDoubleClick, {64, 4}),
                        Text({"[設定されている機能] モディファイア プラス ダブルクリック", "[モディファイア] 右Alt",
                              "[クリック] 中央ボタン ダブルクリック"})},
        DescriptionCase{"double click, unknown button: ends with CR LF", Record(ModifierPlusDoubleClick, {128, 0}),
                        "[設定されている機能] モディファイア プラス ダブルクリック\r\n[モディファイア] "
                        "右WindowsKey(GUI)\r\n"}));

// An Addition Increment of 0 means no acceleration, and the index line then shows 0 whatever is
// stored: the wheel case stores 777 and reads 0. Repeats of 0 turn into until the pedal is
// released; other counts, up to 65535, are printed. The speed line comes from the speed index and
// not from the addition: the key l case has addition 12 and index 15 and reads 1.5. Two buttons at
// once give no button line for a repeated click, so Addition directly follows the title.
INSTANTIATE_TEST_SUITE_P(
    RateModes, Description,
    ::testing::Values(
        DescriptionCase{"pointer right, accelerating (worked example)",
                        RateRecord(PointerMove, {1, 0}, Rate(100, 2, 1, 0, 100, 500)),
                        Text({"[設定されている機能] マウスポインタ移動", "[移動方向] 右", "[Addition] 100",
                              "[Increment Interval] 2", "[Addition Increment] 1", "[速度] 100 ドット/秒", "[加速] あり",
                              "[加速指標] 500", "[繰り返し] ペダルを離すまで"})},
        DescriptionCase{"pointer without direction, counted repeats",
                        RateRecord(PointerMove, {0, 0}, Rate(10000, 1000, 0, 65535, 10000, 1)),
                        Text({"[設定されている機能] マウスポインタ移動", "[移動方向] -----", "[Addition] 10000",
                              "[Increment Interval] 1000", "[Addition Increment] 0", "[速度] 10000 ドット/秒",
                              "[加速] なし", "[加速指標] 0", "[繰り返し数] 65535"})},
        DescriptionCase{"continuous key with tenths and explanation",
                        RateRecord(ContinuousKeyOutput, {1, 15}, Rate(12, 1, 2, 3, 15, 2000)),
                        Text({"[設定されている機能] 連続キー出力", "[キー] l", "[キー説明] Shiftプラスこのキーで大文字 L",
                              "[モディファイア] (左)Ctrl", "[Addition] 12", "[Increment Interval] 1",
                              "[Addition Increment] 2", "[速度] 1.5 回/秒", "[加速] あり", "[加速指標] 2000",
                              "[繰り返し数] 3"})},
        DescriptionCase{"continuous key beyond the catalogue, no modifiers",
                        RateRecord(ContinuousKeyOutput, {0, 232}, Rate(1, 1000, 0, 0, 100, 9)),
                        Text({"[設定されている機能] 連続キー出力", "[キー] ---", "[モディファイア] なし", "[Addition] 1",
                              "[Increment Interval] 1000", "[Addition Increment] 0", "[速度] 10 回/秒", "[加速] なし",
                              "[加速指標] 0", "[繰り返し] ペダルを離すまで"})},
        DescriptionCase{"wheel forward, acceleration off ignores its index",
                        RateRecord(WheelRotation, {1}, Rate(30, 10000, 0, 0, 30, 777)),
                        Text({"[設定されている機能] ホイール回転", "[回転方向] 前方", "[Addition] 30",
                              "[Increment Interval] 10000", "[Addition Increment] 0", "[速度] 30 回/秒", "[加速] なし",
                              "[加速指標] 0", "[繰り返し] ペダルを離すまで"})},
        DescriptionCase{"wheel backward", RateRecord(WheelRotation, {255}, Rate(5, 40, 1, 7, 5, 250)),
                        Text({"[設定されている機能] ホイール回転", "[回転方向] 後方", "[Addition] 5",
                              "[Increment Interval] 40", "[Addition Increment] 1", "[速度] 5 回/秒", "[加速] あり",
                              "[加速指標] 250", "[繰り返し数] 7"})},
        DescriptionCase{"wheel without direction", RateRecord(WheelRotation, {0}, Rate(1, 1, 1, 1, 1, 1)),
                        Text({"[設定されている機能] ホイール回転", "[回転方向] -----", "[Addition] 1",
                              "[Increment Interval] 1", "[Addition Increment] 1", "[速度] 1 回/秒", "[加速] あり",
                              "[加速指標] 1", "[繰り返し数] 1"})},
        DescriptionCase{"continuous click centre at the top speed",
                        RateRecord(ContinuousClick, {4}, Rate(9999, 1000, 0, 0, 5000, 1)),
                        Text({"[設定されている機能] 連続クリック", "[ボタン] 中央", "[Addition] 9999",
                              "[Increment Interval] 1000", "[Addition Increment] 0", "[速度] 500 回/秒", "[加速] なし",
                              "[加速指標] 0", "[繰り返し] ペダルを離すまで"})},
        DescriptionCase{"continuous click of two buttons has no button line",
                        RateRecord(ContinuousClick, {3}, Rate(2, 1, 10, 2, 1, 10000)),
                        Text({"[設定されている機能] 連続クリック", "[Addition] 2", "[Increment Interval] 1",
                              "[Addition Increment] 10", "[速度] 0.1 回/秒", "[加速] あり", "[加速指標] 10000",
                              "[繰り返し数] 2"})}));

// The count is printed as stored, but the listing is held between 1 and 10: a count of 0 still
// lists output 1, and 127 lists ten. The repeat unit line appears only with a repeat count other
// than 0, so the last case sets series and yet shows no unit. Within an output the first key is
// shown even when it is 0; a later 0 ends the list. Keys {0, 30, 0, 31} therefore give the word
// for none, then 1, and 31 is dropped.
INSTANTIATE_TEST_SUITE_P(
    PluralSimultaneousKeyOutput, Description,
    ::testing::Values(
        DescriptionCase{"two outputs (worked example)",
                        PluralRecord(10, 10, 2, false, 0, {Entry(1, {4, 5}), Entry(0, {6})}),
                        Text({"[設定されている機能] 複数同時キー出力", "[オンの時間] 10 ミリ秒", "[間の時間] 10 ミリ秒",
                              "[出力の数] 2", "[繰り返し] ペダルを離すまで", "[1番目の出力] [(左)Ctrl] + [a] + [b]",
                              "[2番目の出力] [c]"})},
        DescriptionCase{"repeats counted in series",
                        PluralRecord(4095, 1, 1, true, 3, {Entry(0, {40})}),
                        Text({"[設定されている機能] 複数同時キー出力", "[オンの時間] 4095 ミリ秒", "[間の時間] 1 ミリ秒",
                              "[出力の数] 1", "[繰り返し数] 3", "[繰り返しの単位] 組", "[1番目の出力] [Enter (Return)]"})},
        DescriptionCase{"repeats counted in outputs, six keys, keys after the first 0 ignored",
                        PluralRecord(256, 4095, 2, false, 65535,
                                     {Entry(3, {4, 5, 6, 7, 8, 9}), Entry(128, {0, 30, 0, 31})}),
                        Text({"[設定されている機能] 複数同時キー出力", "[オンの時間] 256 ミリ秒",
                              "[間の時間] 4095 ミリ秒", "[出力の数] 2", "[繰り返し数] 65535", "[繰り返しの単位] 出力",
                              "[1番目の出力] [(左)Ctrl+(左)Shift] + [a] + [b] + [c] + [d] + [e] + [f]",
                              "[2番目の出力] [右WindowsKey(GUI)] + [なし] + [1]"})},
        DescriptionCase{"no outputs counted still lists output 1",
                        PluralRecord(1, 1, 0, false, 0, {Entry(0, {0})}),
                        Text({"[設定されている機能] 複数同時キー出力", "[オンの時間] 1 ミリ秒", "[間の時間] 1 ミリ秒",
                              "[出力の数] 0", "[繰り返し] ペダルを離すまで", "[1番目の出力] [なし]"})},
        DescriptionCase{"keys beyond the catalogue show empty names",
                        PluralRecord(5, 6, 1, false, 0, {Entry(0, {232, 255, 49, 50, 135, 137})}),
                        Text({"[設定されている機能] 複数同時キー出力", "[オンの時間] 5 ミリ秒", "[間の時間] 6 ミリ秒",
                              "[出力の数] 1", "[繰り返し] ペダルを離すまで",
                              "[1番目の出力] [] + [] + []] + []] + [\\] + [\\]"})},
        DescriptionCase{"a count above ten lists outputs 1 to 10 only",
                        PluralRecord(20, 30, 127, true, 0,
                                     {Entry(0, {4}), Entry(0, {5}), Entry(0, {6}), Entry(0, {7}), Entry(0, {8}),
                                      Entry(0, {9}), Entry(0, {10}), Entry(0, {11}), Entry(0, {12}), Entry(2, {13, 14})}),
                        Text({"[設定されている機能] 複数同時キー出力", "[オンの時間] 20 ミリ秒", "[間の時間] 30 ミリ秒",
                              "[出力の数] 127", "[繰り返し] ペダルを離すまで", "[1番目の出力] [a]", "[2番目の出力] [b]",
                              "[3番目の出力] [c]", "[4番目の出力] [d]", "[5番目の出力] [e]", "[6番目の出力] [f]",
                              "[7番目の出力] [g]", "[8番目の出力] [h]", "[9番目の出力] [i]",
                              "[10番目の出力] [(左)Shift] + [j] + [k]"})}));

// Valid modes run from 0 to 9, so 10 is the first value outside and 255 the last a byte can hold.
// The result is an empty text, without even a title line, whatever the other bytes are.
INSTANTIATE_TEST_SUITE_P(
    UnknownModes, Description,
    ::testing::Values(DescriptionCase{"mode 10", Record(10, {0, 4}), ""},
                      DescriptionCase{"mode 12", Record(12, {1}), ""},
                      DescriptionCase{"mode 255", Record(255, {1}), ""}));

// Outputs beyond NumberOfOutput hold junk; only the counted ones are listed.
TEST(PluralDescription, ListsOnlyTheCountedOutputs) {
  // One entry and a count of 1 leave outputs 2 to 10 as junk. Their keys would show up as further
  // lines if the count were ignored.
  const PedalRecord record = PluralRecord(10, 10, 1, false, 0, {Entry(0, {4})});
  const auto lines = SplitDescriptionLines(DescribeSetting(record));
  // Must be an ASSERT, because calling back() on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "[1番目の出力] [a]");
  // The six lines are the title, the two times, the number of outputs, the repeat line and output
  // 1. Repeats are 0, so there is no unit line.
  EXPECT_EQ(lines.size(), 6U);
}

// Each coordinate is a signed step stored in a byte: 1 is plus one and 255 is minus one. Positive
// y points down, as on a screen.
struct DirectionCase {
  std::uint8_t x, y;
  const char* line;
};
class PointerDirections : public ::testing::TestWithParam<DirectionCase> {};
TEST_P(PointerDirections, SecondLineNamesTheDirection) {
  const auto c = GetParam();
  // The rate values only have to be there; the direction line comes before them and does not
  // depend on them.
  const auto lines = SplitDescriptionLines(DescribeSetting(RateRecord(PointerMove, {c.x, c.y}, Rate(1, 1000, 0, 0, 1, 1))));
  // Stops the test before lines[1] is read from a shorter result.
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[1], c.line);
}
// The eight pairs made of 0, 1 and 255, without {0, 0}, have a name. Any other value spoils the
// whole pair: {1, 2} reads as dashes, not as right, and {254, 255} does not fall back to up.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PointerDirections,
    ::testing::Values(DirectionCase{1, 0, "[移動方向] 右"}, DirectionCase{255, 0, "[移動方向] 左"},
                      DirectionCase{0, 1, "[移動方向] 下"}, DirectionCase{0, 255, "[移動方向] 上"},
                      DirectionCase{1, 1, "[移動方向] 右下"}, DirectionCase{1, 255, "[移動方向] 右上"},
                      DirectionCase{255, 255, "[移動方向] 左上"}, DirectionCase{255, 1, "[移動方向] 左下"},
                      DirectionCase{0, 0, "[移動方向] -----"}, DirectionCase{2, 0, "[移動方向] -----"},
                      DirectionCase{1, 2, "[移動方向] -----"}, DirectionCase{254, 255, "[移動方向] -----"}));

// The separator is a string and not a single character, because a decimal separator may take
// several bytes in UTF-8 or be empty.
struct SpeedCase {
  std::uint8_t mode;
  std::uint16_t speedIndex;
  const char* separator;
  const char* line;
};
class SpeedLine : public ::testing::TestWithParam<SpeedCase> {};
TEST_P(SpeedLine, TenthsUseTheGivenSeparatorOnlyInModes5And8) {
  const auto c = GetParam();
  // The same two bytes suit all four rate modes: left Ctrl and key a for the repeated key, forward
  // for the wheel, the left button for the repeated click. For the pointer they form no direction,
  // which does not touch the speed line.
  PedalRecord record = Record(c.mode, {1, 4});
  // RateOffsetsOf is dereferenced without a check, so SpeedCase may hold only modes that have rate
  // fields.
  WriteRateFields(record.CommonData, *RateOffsetsOf(c.mode), Rate(1, 1000, 0, 0, c.speedIndex, 1));
  const auto lines = SplitDescriptionLines(DescribeSetting(record, c.separator));
  // The line is searched for by its label, since its position varies: a repeated key has key,
  // explanation and modifier lines before it, a wheel just the direction. Without this flag a
  // description with no speed line at all would pass.
  bool found = false;
  for (const auto& line : lines)
    if (line.rfind("[速度] ", 0) == 0) {
      EXPECT_EQ(line, c.line);
      found = true;
    }
  EXPECT_TRUE(found);
}
// In modes 5 and 8 the index counts tenths: 105 gives 10 and a remainder of 5, so 10.5, while 100
// leaves no remainder and reads 10 without a separator. Below ten the leading zero is kept, so 1
// reads 0.1. With an empty separator 1234 becomes 123 followed by 4, which looks like the index
// itself. Pointer and wheel print 105 unchanged and ignore the separator.
INSTANTIATE_TEST_SUITE_P(
    Values, SpeedLine,
    ::testing::Values(SpeedCase{ContinuousKeyOutput, 105, ".", "[速度] 10.5 回/秒"},
                      SpeedCase{ContinuousKeyOutput, 105, ",", "[速度] 10,5 回/秒"},
                      SpeedCase{ContinuousKeyOutput, 100, ",", "[速度] 10 回/秒"},
                      SpeedCase{ContinuousKeyOutput, 1, ".", "[速度] 0.1 回/秒"},
                      SpeedCase{ContinuousKeyOutput, 0, ".", "[速度] 0 回/秒"},
                      SpeedCase{ContinuousKeyOutput, 65535, "٫", "[速度] 6553٫5 回/秒"},
                      SpeedCase{ContinuousClick, 5000, ",", "[速度] 500 回/秒"},
                      SpeedCase{ContinuousClick, 15, ",", "[速度] 1,5 回/秒"},
                      SpeedCase{ContinuousClick, 1234, "", "[速度] 1234 回/秒"},
                      SpeedCase{PointerMove, 105, ",", "[速度] 105 ドット/秒"},
                      SpeedCase{WheelRotation, 105, ",", "[速度] 105 回/秒"}));

struct SplitCase {
  const char* text;
  std::vector<std::string> lines;
};
class SplitLines : public ::testing::TestWithParam<SplitCase> {};
TEST_P(SplitLines, CutAtCrLf) { EXPECT_EQ(SplitDescriptionLines(GetParam().text), GetParam().lines); }
// Only the pair CR LF cuts; a lone LF or CR stays inside its line. A final CR LF ends the last
// line and does not start an empty one, while an empty line in the middle is kept. An empty text
// gives no lines, not one empty line.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLines,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}}, SplitCase{"a\r\nb", {"a", "b"}},
                      SplitCase{"a\r\n", {"a"}}, SplitCase{"a\r\n\r\nb", {"a", "", "b"}},
                      SplitCase{"a\nb\r", {"a\nb\r"}}));

// Ties the splitter to the one kind of description that ends with CR LF: the final break adds no
// third line, and the modifier line keeps the space after its label.
TEST(SplitLines, ModifierPlusClickWithoutButtonGivesTwoLines) {
  const auto lines = SplitDescriptionLines(DescribeSetting(Record(ModifierPlusClick, {0, 9})));
  // The extra parentheses are needed because the preprocessor does not treat braces as grouping
  // and would split the macro arguments at the comma between the two strings.
  EXPECT_EQ(lines, (std::vector<std::string>{"[設定されている機能] モディファイア プラス クリック", "[モディファイア] "}));
}

TEST(OutputModeNames, NameEveryModeAndNothingElse) {
  // The position in this list is the mode number, so the order is part of the test: index 0 is key
  // output and index 9 the mode with several outputs.
  const std::vector<std::string> expected = {"キー出力",       "クリック",         "ダブルクリック",
                                             "モディファイア プラス クリック", "モディファイア プラス ダブルクリック",
                                             "連続キー出力",   "マウスポインタ移動", "ホイール回転",
                                             "連続クリック",   "複数同時キー出力"};
  for (std::size_t mode = 0; mode < expected.size(); ++mode)
    EXPECT_EQ(OutputModeName(static_cast<std::uint8_t>(mode)), expected[mode]);
  // The first value past the last mode and the largest byte both give an empty name instead of
  // reading beyond the names.
  EXPECT_EQ(OutputModeName(10), "");
  EXPECT_EQ(OutputModeName(255), "");
}

// The same descriptions in English: each label, value and name in its English form, one
// representative record of each output mode, over the same junk-filled records.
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

// The rules are those of the Japanese cases with other words. Modifier bits add up, so 1 | 4 is
// Left Ctrl and Left Alt. In {0, 9} button 9 has no text, and the description ends with CR LF
// after an empty modifier value. In the last key series, modifier bit 8 and key 227 are both the
// left Windows key, but modifiers and keys are named separately, so only the key carries (GUI).
// Index-based names are used because gtest accepts only letters, digits and underscores there.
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
        EnglishCase{"repeated key output", RateRecord(ContinuousKeyOutput, {2, 78}, Rate(4, 25, 1, 3, 25, 100)),
                    Text({"[Function] Repeated key output", "[Key] Page Down", "[Modifiers] Left Shift",
                          "[Addition] 4", "[Increment Interval] 25", "[Addition Increment] 1",
                          "[Speed] 2.5 per second", "[Acceleration] On", "[Acceleration index] 100", "[Repeats] 3"})},
        EnglishCase{"pointer movement", RateRecord(PointerMove, {255, 255}, Rate(100, 2, 1, 0, 100, 500)),
                    Text({"[Function] Pointer movement", "[Direction] Up left", "[Addition] 100",
                          "[Increment Interval] 2", "[Addition Increment] 1", "[Speed] 100 dots per second",
                          "[Acceleration] On", "[Acceleration index] 500", "[Repeat] Until the pedal is released"})},
        EnglishCase{"wheel rotation", RateRecord(WheelRotation, {255}, Rate(3, 10, 0, 2, 3, 700)),
                    Text({"[Function] Wheel rotation", "[Direction] Backward", "[Addition] 3",
                          "[Increment Interval] 10", "[Addition Increment] 0", "[Speed] 3 per second",
                          "[Acceleration] Off", "[Acceleration index] 0", "[Repeats] 2"})},
        EnglishCase{"repeated click", RateRecord(ContinuousClick, {2}, Rate(5, 20, 0, 0, 50, 0)),
                    Text({"[Function] Repeated click", "[Button] Right", "[Addition] 5", "[Increment Interval] 20",
                          "[Addition Increment] 0", "[Speed] 5 per second", "[Acceleration] Off",
                          "[Acceleration index] 0", "[Repeat] Until the pedal is released"})},
        EnglishCase{"key series", PluralRecord(30, 40, 3, true, 2, {Entry(1, {4, 6}), Entry(0, {40}), Entry(0, {0})}),
                    Text({"[Function] Key series", "[On time] 30 ms", "[Time between] 40 ms",
                          "[Number of outputs] 3", "[Repeats] 2", "[Repeat unit] Series",
                          "[Output 1] [Left Ctrl] + [a] + [c]", "[Output 2] [Enter (Return)]", "[Output 3] [None]"})},
        EnglishCase{"key series counted in outputs", PluralRecord(30, 40, 1, false, 5, {Entry(8, {227})}),
                    Text({"[Function] Key series", "[On time] 30 ms", "[Time between] 40 ms",
                          "[Number of outputs] 1", "[Repeats] 5", "[Repeat unit] Output",
                          "[Output 1] [Left Windows key] + [Left Windows key (GUI)]"})},
        EnglishCase{"no such mode", Record(12, {1}), ""}),
    [](const ::testing::TestParamInfo<EnglishCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace tredbox
