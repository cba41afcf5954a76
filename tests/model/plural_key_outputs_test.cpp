/*
 * Tests the editing of a list of up to ten key outputs, each a row with a modifier byte and six
 * key positions. Each test builds a PluralKeyOutputs, mostly through the Outputs helper, applies
 * an operation to the selected output and compares the rows, counts, selections and counters that
 * result. Many then ask PluralKeyInvariantFault for a broken rule; an empty string means none was
 * found. The later tests cover the text made from a row, as shown and as spoken, and the warning
 * texts. Every test has its own model, so their order does not matter.
 */
#include "model/plural_key_outputs.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/plural_key_invariants.h"

namespace tredbox {
namespace {

using testing::PluralKeyInvariantFault;

// Outputs given as {modifier, key1, key2, ...}; the count is the number of keys given.
PluralKeyOutputs Outputs(const std::vector<std::vector<int>>& rows, int selected = 0) {
  // Rows that are not given keep their starting state from here: zero bytes, one key, key 1
  // selected and key counter 31. The letter counter starts at 4, so a test that needs another
  // letter sets it afterwards.
  PluralKeyOutputs m = CreatePluralKeyTables();
  m.PSKO_NumberOfOutput = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The indexes are not checked, so a caller may give at most ten rows of at most seven values.
    for (std::size_t c = 0; c < rows[r].size(); ++c) m.PSKO_KeyData[r][c] = static_cast<std::uint8_t>(rows[r][c]);
    // The first value is the modifier, so {0, 6, 31, 32} makes three keys. Each row needs the
    // modifier and at least one key, or the count would fall below 1.
    m.PSKO_NumberOfKeys[r] = static_cast<int>(rows[r].size()) - 1;
    m.PSKO_NumberOfKeysOriginal[r] = m.PSKO_NumberOfKeys[r];
  }
  m.PSKO_SelectedOutput = selected;
  return m;
}

std::vector<int> KeysOf(const PluralKeyOutputs& m, int row) {
  const auto r = static_cast<std::size_t>(row);
  std::vector<int> keys;
  // All six positions are returned, also those after the count, so a test sees whether dropped
  // keys were really cleared to 0.
  for (int k = 1; k <= 6; ++k) keys.push_back(m.PSKO_KeyData[r][static_cast<std::size_t>(k)]);
  return keys;
}

TEST(PluralKeyTables, StartEmptyWithTheCountersAtTheirFirstValues) {
  const PluralKeyOutputs m = CreatePluralKeyTables();
  // Usage ID 4 is the letter a and 31 the digit 2: the first keys that a new output and a raised
  // key count will take.
  EXPECT_EQ(m.PSKO_NewOutputCharacter, 4);
  for (std::size_t r = 0; r < 10; ++r) {
    EXPECT_EQ(m.PSKO_KeyData[r], KeyDataRow{});
    EXPECT_EQ(m.PSKO_NumberOfKeys[r], 1);
    EXPECT_EQ(m.PSKO_NumberOfKeysOriginal[r], 1);
    EXPECT_EQ(m.PSKO_SelectedKey[r], 1);
    EXPECT_EQ(m.PSKO_NewKeyNumber[r], 31);
  }
  EXPECT_EQ(PluralKeyInvariantFault(m), "");
}

TEST(PluralKeyAdd, AppendsTheNextLetterAndKeepsTheSelection) {
  PluralKeyOutputs m = Outputs({{2, 4}, {0, 5}}, 1);
  m.PSKO_NewOutputCharacter = 7;
  ASSERT_TRUE(AddOutput(m));
  EXPECT_EQ(m.PSKO_NumberOfOutput, 3);
  // The new output is row 2, yet row 1 stays selected; adding does not move the selection as a
  // side effect.
  EXPECT_EQ(m.PSKO_SelectedOutput, 1);
  EXPECT_EQ(m.PSKO_KeyData[2], (KeyDataRow{0, 7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.PSKO_NewOutputCharacter, 8);
}

TEST(PluralKeyAdd, LetterCounterWrapsFromZToA) {
  PluralKeyOutputs m = Outputs({{0, 4}});
  // 29 is z, the last letter. The first add uses it and sets the counter back to 4, and the second
  // uses 4 and leaves 5.
  m.PSKO_NewOutputCharacter = 29;
  ASSERT_TRUE(AddOutput(m));
  ASSERT_TRUE(AddOutput(m));
  EXPECT_EQ(m.PSKO_KeyData[1][1], 29);  // z
  EXPECT_EQ(m.PSKO_KeyData[2][1], 4);   // a again
  EXPECT_EQ(m.PSKO_NewOutputCharacter, 5);
}

TEST(PluralKeyAddInsert, RefusedWithTenOutputs) {
  PluralKeyOutputs m = Outputs({{0, 4}});
  // One output from the helper and nine added ones fill the ten rows.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(AddOutput(m));
  const PluralKeyOutputs full = m;
  EXPECT_FALSE(AddOutput(m));
  EXPECT_FALSE(InsertOutput(m));
  // Comparing with a copy taken before the calls shows that a refusal leaves the model as it was.
  EXPECT_EQ(m, full);
}

TEST(PluralKeyInsert, NewOutputTakesTheSelectedRowAndTheOthersMoveDown) {
  PluralKeyOutputs m = Outputs({{2, 4}, {0, 5}, {0, 6, 31, 32}}, 1);
  // A selected key other than the starting 1 lets the test see that it moves with its output, from
  // row 2 to row 3.
  m.PSKO_SelectedKey[2] = 3;
  m.PSKO_NewOutputCharacter = 7;
  // Rows 1 to 3 get different counters, so shifting them along with the outputs would show in the
  // comparison below.
  m.PSKO_NewKeyNumber = {31, 35, 36, 37, 31, 31, 31, 31, 31, 31};
  const auto counters = m.PSKO_NewKeyNumber;
  ASSERT_TRUE(InsertOutput(m));
  EXPECT_EQ(m.PSKO_NumberOfOutput, 4);
  EXPECT_EQ(m.PSKO_SelectedOutput, 1);
  EXPECT_EQ(m.PSKO_KeyData[0], (KeyDataRow{2, 4, 0, 0, 0, 0, 0}));
  // The new row takes the letter counter's 7 with no modifier, while the former row 1 with key 5
  // is now row 2.
  EXPECT_EQ(m.PSKO_KeyData[1], (KeyDataRow{0, 7, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.PSKO_KeyData[2], (KeyDataRow{0, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(m.PSKO_KeyData[3], (KeyDataRow{0, 6, 31, 32, 0, 0, 0}));
  EXPECT_EQ(m.PSKO_NumberOfKeys[1], 1);
  EXPECT_EQ(m.PSKO_NumberOfKeys[3], 3);
  EXPECT_EQ(m.PSKO_SelectedKey[1], 1);
  EXPECT_EQ(m.PSKO_SelectedKey[3], 3);
  EXPECT_EQ(m.PSKO_NewKeyNumber, counters);  // the counters belong to the list positions
  EXPECT_EQ(PluralKeyInvariantFault(m), "");
}

TEST(PluralKeyInsert, BeforeTheFirstOutput) {
  PluralKeyOutputs m = Outputs({{1, 9}});
  m.PSKO_NewOutputCharacter = 10;
  ASSERT_TRUE(InsertOutput(m));
  // The selection stays on row 0, which now holds the new output; the old one has moved to row 1
  // with its modifier.
  EXPECT_EQ(m.PSKO_SelectedOutput, 0);
  EXPECT_EQ(m.PSKO_KeyData[0][1], 10);
  EXPECT_EQ(m.PSKO_KeyData[1], (KeyDataRow{1, 9, 0, 0, 0, 0, 0}));
}

// One delete: how many outputs exist, which is selected, and the selection and key 1 values that
// must remain.
struct DeleteCase {
  const char* name;
  int outputs;
  int selected;
  int expectedSelected;
  std::vector<int> expectedFirstKeys;  // key 1 of each remaining output
};

class PluralKeyDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(PluralKeyDelete, RemovesTheSelectedOutput) {
  const DeleteCase& c = GetParam();
  std::vector<std::vector<int>> rows;
  // Each row differs in modifier and keys. With four outputs the first keys are 4, 5, 6 and 7, so
  // deleting row 1 must leave 4, 6 and 7.
  for (int r = 0; r < c.outputs; ++r) rows.push_back({r, 4 + r, 30 + r});
  PluralKeyOutputs m = Outputs(rows, c.selected);
  // The last output has key 2 selected, so the invariant check meets a selection other than the
  // starting 1, whether that output moves up or is the one deleted.
  m.PSKO_SelectedKey[static_cast<std::size_t>(c.outputs - 1)] = 2;
  const auto counters = m.PSKO_NewKeyNumber;
  ASSERT_TRUE(DeleteOutput(m));
  EXPECT_EQ(m.PSKO_NumberOfOutput, c.outputs - 1);
  EXPECT_EQ(m.PSKO_SelectedOutput, c.expectedSelected);
  for (std::size_t r = 0; r < c.expectedFirstKeys.size(); ++r)
    EXPECT_EQ(m.PSKO_KeyData[r][1], c.expectedFirstKeys[r]) << "row " << r;
  EXPECT_EQ(m.PSKO_NewKeyNumber, counters);
  EXPECT_EQ(PluralKeyInvariantFault(m), "");
}

// Deleting the last output moves the selection up, from 3 to 2 of four; otherwise the index stays
// and shows the following output. FromTen starts with every row in use, so no spare row follows
// the last. The names become test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, PluralKeyDelete,
    ::testing::Values(DeleteCase{"LastSelectsNewLast", 4, 3, 2, {4, 5, 6}},
                      DeleteCase{"MiddleShowsTheFollowing", 4, 1, 1, {4, 6, 7}},
                      DeleteCase{"First", 3, 0, 0, {5, 6}},
                      DeleteCase{"DownToOne", 2, 1, 0, {4}},
                      DeleteCase{"FromTen", 10, 9, 8, {4, 5, 6, 7, 8, 9, 10, 11, 12}}),
    [](const auto& info) { return info.param.name; });

TEST(PluralKeyDelete, MovedOutputsKeepTheirSelectedKeyNumber) {
  PluralKeyOutputs m = Outputs({{0, 4}, {0, 5}, {0, 6, 31, 32}}, 1);
  m.PSKO_SelectedKey[2] = 3;
  ASSERT_TRUE(DeleteOutput(m));
  // The output from row 2 arrives in row 1 with both its selected key and its count of three.
  EXPECT_EQ(m.PSKO_SelectedKey[1], 3);
  EXPECT_EQ(m.PSKO_NumberOfKeys[1], 3);
}

TEST(PluralKeyDelete, RefusedWithOneOutput) {
  PluralKeyOutputs m = Outputs({{3, 4, 30}});
  const PluralKeyOutputs before = m;
  EXPECT_FALSE(DeleteOutput(m));
  EXPECT_EQ(m, before);
}

// One count change: the selected output's state before it, the requested count, and the state and
// warning expected after it.
struct CountCase {
  const char* name;
  std::vector<int> row;  // {modifier, keys...}
  int selectedKey;
  int counter;
  int request;
  std::vector<int> expectedKeys;  // keys 1..6
  int expectedCount;
  int expectedSelectedKey;
  int expectedCounter;
  PluralKeyWarning expectedWarning;
};

class PluralKeyCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PluralKeyCount, ChangesTheSelectedOutputsKeys) {
  const CountCase& c = GetParam();
  // The output under test is the second, so that a per-row counter mix-up shows.
  PluralKeyOutputs m = Outputs({{0, 4}, c.row}, 1);
  m.PSKO_SelectedKey[1] = c.selectedKey;
  m.PSKO_NewKeyNumber[1] = c.counter;
  const auto otherCounter = m.PSKO_NewKeyNumber[0];
  // The request is passed unclamped; limiting it to 1 to 6 is left to ChangeNumberOfKeys.
  EXPECT_EQ(ChangeNumberOfKeys(m, c.request), c.expectedWarning);
  EXPECT_EQ(KeysOf(m, 1), c.expectedKeys);
  EXPECT_EQ(m.PSKO_NumberOfKeys[1], c.expectedCount);
  EXPECT_EQ(m.PSKO_SelectedKey[1], c.expectedSelectedKey);
  EXPECT_EQ(m.PSKO_NewKeyNumber[1], c.expectedCounter);
  EXPECT_EQ(m.PSKO_NewKeyNumber[0], otherCounter);
  EXPECT_EQ(PluralKeyInvariantFault(m), "");
}

// This is the absence of a warning, not the key "none", which is usage ID 0.
constexpr auto kNone = PluralKeyWarning::None;
constexpr auto kNoKey = PluralKeyWarning::KeyCountWithoutKey;

// Raising takes one digit from the counter for each new position: from 1 to 5 keys with counter 31
// adds 31, 32, 33 and 34 and leaves 35. After 39 comes 30, so the counter wraps within the digits.
// Lowering clears the dropped positions and pulls the selected key back into the count, but does
// not rewind the counter. With key 1 at 0, a warning comes only when the request exceeds the
// present count: 3 warns for two keys, while 2 does not for three.
INSTANTIATE_TEST_SUITE_P(
    Cases, PluralKeyCount,
    ::testing::Values(
        CountCase{"OneToTwoAddsDigitTwo", {0, 6}, 1, 31, 2, {6, 31, 0, 0, 0, 0}, 2, 1, 32, kNone},
        CountCase{"TwoToThreeAddsTheNextDigit", {0, 6, 31}, 1, 32, 3, {6, 31, 32, 0, 0, 0}, 3, 1, 33, kNone},
        CountCase{"ThreeToTwoClearsKeyThree", {0, 6, 31, 32}, 2, 33, 2, {6, 31, 0, 0, 0, 0}, 2, 2, 33, kNone},
        CountCase{"LoweringPastTheSelectedKey", {0, 6, 31, 32}, 3, 33, 2, {6, 31, 0, 0, 0, 0}, 2, 2, 33, kNone},
        CountCase{"CounterWrapsFromZeroToOne", {0, 6}, 1, 39, 3, {6, 39, 30, 0, 0, 0}, 3, 1, 31, kNone},
        CountCase{"TypedJumpUpFillsEveryNewPosition", {0, 6}, 1, 31, 5, {6, 31, 32, 33, 34, 0}, 5, 1, 35, kNone},
        CountCase{"TypedJumpDownClearsEveryPositionAfter", {0, 6, 7, 8, 9, 10, 11}, 6, 31, 2, {6, 7, 0, 0, 0, 0}, 2, 2, 31, kNone},
        CountCase{"AboveSixIsSix", {0, 6}, 1, 31, 9, {6, 31, 32, 33, 34, 35}, 6, 1, 36, kNone},
        CountCase{"BelowOneIsOne", {0, 6, 7}, 2, 31, 0, {6, 0, 0, 0, 0, 0}, 1, 1, 31, kNone},
        CountCase{"SameCountChangesNothing", {0, 6, 7}, 2, 31, 2, {6, 7, 0, 0, 0, 0}, 2, 2, 31, kNone},
        CountCase{"NoneKeepsOneKey", {0, 0}, 1, 31, 2, {0, 0, 0, 0, 0, 0}, 1, 1, 31, kNoKey},
        // A record may hold key 1 "none" with further keys; a count change then ends at one key.
        CountCase{"LoadedNoneWithMoreKeysDropsThem", {0, 0, 5}, 2, 31, 3, {0, 0, 0, 0, 0, 0}, 1, 1, 31, kNoKey},
        // Lowering is no raise: no warning, and still one key.
        CountCase{"LoadedNoneLoweredToOne", {0, 0, 5}, 2, 31, 1, {0, 0, 0, 0, 0, 0}, 1, 1, 31, kNone},
        CountCase{"LoadedNoneLoweredByOneEndsAtOneKey", {0, 0, 5, 6}, 3, 31, 2, {0, 0, 0, 0, 0, 0}, 1, 1, 31, kNone}),
    [](const auto& info) { return info.param.name; });

TEST(PluralKeyKeyNumber, OnlyWithinTheCount) {
  PluralKeyOutputs m = Outputs({{0, 4, 31, 32}});
  EXPECT_TRUE(ChooseKeyNumber(m, 3));
  EXPECT_EQ(m.PSKO_SelectedKey[0], 3);
  // 4 is one of the six positions but lies past the count of three, so it is refused like the
  // values outside 1 to 6.
  for (int refused : {0, 4, 7, -1}) {
    EXPECT_FALSE(ChooseKeyNumber(m, refused)) << refused;
    EXPECT_EQ(m.PSKO_SelectedKey[0], 3);
  }
}

struct KeyCase {
  const char* name;
  std::vector<int> row;
  int selectedKey;
  int usageId;
  std::vector<int> expectedKeys;
  int expectedCount;
  PluralKeyWarning expectedWarning;
};

class PluralKeyChoice : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PluralKeyChoice, PutsTheKeyIntoTheSelectedKeyNumber) {
  const KeyCase& c = GetParam();
  PluralKeyOutputs m = Outputs({c.row});
  // The key goes into the position selected here, so it must lie within the count of the given
  // row.
  m.PSKO_SelectedKey[0] = c.selectedKey;
  EXPECT_EQ(ChooseKey(m, c.usageId), c.expectedWarning);
  EXPECT_EQ(KeysOf(m, 0), c.expectedKeys);
  EXPECT_EQ(m.PSKO_NumberOfKeys[0], c.expectedCount);
  // Both counts must follow when choosing "none" reduces the output to one key.
  EXPECT_EQ(m.PSKO_NumberOfKeysOriginal[0], c.expectedCount);
  EXPECT_EQ(PluralKeyInvariantFault(m), "");
}

// Usage ID 0 is allowed only in key 1, where it clears the further keys; the shrink warning
// appears only if there were any, so a single key gives none. For a later key it is refused and
// the row stays. 232, just past the catalogue, and -1 change nothing and raise no warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, PluralKeyChoice,
    ::testing::Values(
        KeyCase{"FirstKey", {0, 4, 31}, 1, 40, {40, 31, 0, 0, 0, 0}, 2, kNone},
        KeyCase{"ThirdKey", {0, 4, 31, 32}, 3, 231, {4, 31, 231, 0, 0, 0}, 3, kNone},
        KeyCase{"NoneForALaterKeyIsRefused", {0, 4, 31}, 2, 0, {4, 31, 0, 0, 0, 0}, 2,
                PluralKeyWarning::NoneOnlyForFirstKey},
        KeyCase{"NoneForKeyOneOfSeveralLeavesOneKey", {0, 4, 31, 32}, 1, 0, {0, 0, 0, 0, 0, 0}, 1,
                PluralKeyWarning::NoneShrinksKeyCount},
        KeyCase{"NoneForASingleKey", {5, 4}, 1, 0, {0, 0, 0, 0, 0, 0}, 1, kNone},
        KeyCase{"OutsideTheCatalogueChangesNothing", {0, 4}, 1, 232, {4, 0, 0, 0, 0, 0}, 1, kNone},
        KeyCase{"NoSelectionChangesNothing", {0, 4}, 1, -1, {4, 0, 0, 0, 0, 0}, 1, kNone}),
    [](const auto& info) { return info.param.name; });

TEST(PluralKeyModifiers, SetTheSelectedOutputsByteOnly) {
  PluralKeyOutputs m = Outputs({{1, 4}, {0, 5}}, 1);
  // 0x81 sets bits 0 and 7, the lowest and highest modifier, so the whole byte must be stored.
  SetModifiers(m, 0x81);
  EXPECT_EQ(m.PSKO_KeyData[1][0], 0x81);
  EXPECT_EQ(m.PSKO_KeyData[0][0], 1);
}

// The count is separate from the row, so a case can hold keys beyond it.
struct LineCase {
  KeyDataRow row;
  int count;
  std::string expected;
};

TEST(PluralKeyOutputLine, ShowsModifiersAndTheKeysUpToTheCount) {
  // A modifier byte of 0 adds no bracket at all, while key 0 within the count is shown as なし. 240
  // is outside the catalogue and has an empty name, which leaves empty brackets.
  const LineCase cases[] = {
      {{2, 4, 0, 0, 0, 0, 0}, 1, "[(左)Shift] + [a]"},
      {{0, 6, 31, 0, 0, 0, 0}, 2, "[c] + [2]"},
      {{0, 0, 0, 0, 0, 0, 0}, 1, "[なし]"},
      {{17, 4, 5, 0, 0, 0, 0}, 2, "[(左)Ctrl+右Ctrl] + [a] + [b]"},
      {{0, 4, 5, 6, 0, 0, 0}, 1, "[a]"},  // keys after the count are not shown
      {{0, 0, 5, 0, 0, 0, 0}, 2, "[なし] + [b]"},
      {{0, 240, 0, 0, 0, 0, 0}, 1, "[]"},
  };
  for (const LineCase& c : cases) EXPECT_EQ(OutputLine(c.row, c.count), c.expected);
}

// Read aloud, the same line names each key as a screen reader says it: symbol keys in
// words, the others as shown.
TEST(PluralKeyOutputLine, SpokenLineSaysSymbolKeysInWords) {
  // 135 and 137 are both shown as a backslash, so the spoken words are what tells them apart. The
  // count limits the keys here as well.
  const LineCase cases[] = {
      {{0, 6, 31, 0, 0, 0, 0}, 2, "[c] + [数字の2]"},
      {{2, 45, 82, 56, 0, 0, 0}, 3, "[(左)Shift] + [ハイフン] + [上矢印] + [スラッシュ]"},
      {{0, 135, 137, 0, 0, 0, 0}, 2, "[ろ キー (バックスラッシュとアンダースコア)] + [円記号キー (バックスラッシュと縦棒)]"},
      {{0, 0, 0, 0, 0, 0, 0}, 1, "[なし]"},
      {{0, 4, 5, 6, 0, 0, 0}, 1, "[a]"},
  };
  for (const LineCase& c : cases) EXPECT_EQ(SpokenOutputLine(c.row, c.count), c.expected);
}

TEST(PluralKeyOutputLine, SpokenLineInEnglish) {
  const LineCase cases[] = {
      {{0, 6, 31, 0, 0, 0, 0}, 2, "[c] + [digit 2]"},
      {{2, 45, 82, 56, 0, 0, 0}, 3, "[Left Shift] + [hyphen] + [Up arrow] + [slash]"},
      {{0, 0, 0, 0, 0, 0, 0}, 1, "[None]"},
  };
  // The language must reach the modifier names as well as the keys: modifier 2 is spoken as Left
  // Shift.
  for (const LineCase& c : cases) EXPECT_EQ(SpokenOutputLine(c.row, c.count, Language::English), c.expected);
}

TEST(PluralKeyWarnings, Texts) {
  // No warning gives an empty text, so a caller can tell from the text alone that there is nothing
  // to show.
  EXPECT_EQ(PluralKeyWarningText(PluralKeyWarning::None), "");
  EXPECT_EQ(PluralKeyWarningText(PluralKeyWarning::KeyCountWithoutKey),
            "(UsageID:0)[なし]の場合，この出力のキーの数は2以上に変更できません．\r\n[なし]は何も出力しないのと同じです．");
  EXPECT_EQ(PluralKeyWarningText(PluralKeyWarning::NoneOnlyForFirstKey),
            "(UsageID:0)[なし]を選ぶことができるのは，1番目のキーだけです．\r\n[なし]は何も出力しないのと同じです．");
  EXPECT_EQ(PluralKeyWarningText(PluralKeyWarning::NoneShrinksKeyCount),
            "(UsageID:0)[なし]を選んだ場合，この出力のキーの数は1に変更されます．\r\n[なし]は何も出力しないのと同じです．");
}

TEST(PluralKeyWarnings, InEnglish) {
  EXPECT_EQ(PluralKeyWarningText(PluralKeyWarning::None, Language::English), "");
  EXPECT_EQ(PluralKeyWarningText(PluralKeyWarning::NoneOnlyForFirstKey, Language::English),
            "Only the first key can be (UsageID:0)[None].\r\n[None] is the same as outputting nothing.");
  // The count decides where the line ends, not the first zero: with a count of 2, the zero in key
  // 2 still appears as [None].
  EXPECT_EQ(OutputLine({17, 4, 0, 0, 0, 0, 0}, 2, Language::English), "[Left Ctrl+Right Ctrl] + [a] + [None]");
}

TEST(PluralKeySelect, OnlyOutputsInUse) {
  PluralKeyOutputs m = Outputs({{0, 4}, {0, 5}});
  EXPECT_TRUE(SelectOutput(m, 1));
  EXPECT_EQ(m.PSKO_SelectedOutput, 1);
  // 2 is the first row not in use, although the table has ten rows; a refused choice keeps the
  // earlier selection.
  for (int refused : {-1, 2, 10}) {
    EXPECT_FALSE(SelectOutput(m, refused));
    EXPECT_EQ(m.PSKO_SelectedOutput, 1);
  }
}

}  // namespace
}  // namespace tredbox
