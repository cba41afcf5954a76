/*
 * Checks the key texts by usage ID. Each catalogue line holds a level, a bracketed key name and,
 * for some keys, an explanation, and the name and explanation are cut out of that line. Some tests
 * walk the IDs from 0 to kLastUsageId and rebuild the lines or levels from rules written here, so
 * a wrong cut and a wrong line both show. Parameterized tables then pin single texts, first in
 * Japanese, which a call without a language gives, and then in English. The tests share only
 * constant data, so they can run in any order.
 */
#include "model/key_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "model/modifier_names.h"

namespace tredbox {
namespace {

// Both ends are included, so Range(4, 48) gives 45 IDs; a first above last would give an empty
// set.
std::set<int> Range(int first, int last) {
  std::set<int> ids;
  for (int id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

// The result is a set, so an ID present in two parts would count once. A braced {101} among the
// parts becomes a set with that single ID.
std::set<int> Union(std::initializer_list<std::set<int>> parts) {
  std::set<int> all;
  for (const auto& part : parts) all.insert(part.begin(), part.end());
  return all;
}

// 45 + 21 + 27 + 1 + 5 = 99 IDs, the size the level test expects. The gaps matter as much as the
// ranges: 49, 71, 72, 100 and 102 to 134 are ADVANCED, which puts the two keys named ] (49 and 50)
// on different levels.
const std::set<int> kStandardIds = Union({Range(4, 48), Range(50, 70), Range(73, 99), {101}, Range(135, 139)});

// Spaces between the name's closing bracket and "Explanation:"; 1 for every other key
// with an explanation.
int ExpectedSpacing(int id) {
  // The caller uses the result only when the explanation is not empty, so the default 1 for an ID
  // such as 53, which has none, is never compared.
  if ((id >= 45 && id <= 52) || (id >= 54 && id <= 56)) return 9;
  if ((id >= 84 && id <= 87) || id == 93 || id == 103) return 14;
  switch (id) {
    case 89: return 12;
    case 90: case 92: case 94: case 96: return 5;
    case 91: return 7;
    case 95: return 11;
    case 97: return 8;
    case 98: case 99: return 9;
    case 101: return 15;
    case 135: case 137: return 23;
    default: return 1;
  }
}

// Every line reassembles from its level, its cut name, the spacing and its cut
// explanation: the cutting loses nothing and takes nothing extra.
TEST(KeyCatalogue, EveryLineIsLevelNameAndExplanationWithItsSpacing) {
  for (int id = 0; id <= kLastUsageId; ++id) {
    const std::string explanation = GetKeyExplanation(id);
    // Usage ID 0 is not in kStandardIds, so its line must be Level:ADVANCED Name:[なし]
    // Explanation:何も出力しない, with one space before the label. ID 89 is standard and needs 12 spaces
    // there.
    std::string expected = std::string("Level:") + (kStandardIds.count(id) ? "STANDARD" : "ADVANCED") +
                           " Name:[" + GetKeyName(id) + "]";
    // A key without an explanation must end its line at the closing bracket, with no trailing
    // spaces and no label.
    if (!explanation.empty()) expected += std::string(static_cast<std::size_t>(ExpectedSpacing(id)), ' ') + "Explanation:" + explanation;
    EXPECT_EQ(GetKeyContents(id), expected) << "usage " << id;
    EXPECT_FALSE(GetKeyName(id).empty()) << "usage " << id;
    if (!explanation.empty()) {
      // A space after the colon would survive both the cut and the rebuilt line, so the comparison
      // above cannot notice it; this check rules it out for the catalogue's own texts.
      EXPECT_NE(explanation.front(), ' ') << "usage " << id;
    }
  }
}

TEST(KeyCatalogue, LevelsFollowTheStandardRanges) {
  for (int id = 0; id <= kLastUsageId; ++id) EXPECT_EQ(IsStandardKey(id), kStandardIds.count(id) == 1) << id;
  const std::vector<int> expected(kStandardIds.begin(), kStandardIds.end());
  // A std::set iterates in ascending order, so StandardKeyUsageIds must return its IDs sorted and
  // without duplicates.
  EXPECT_EQ(StandardKeyUsageIds(), expected);
  // The literal count checks kStandardIds itself, since the comparison above would still pass if
  // both sides lost the same ID.
  EXPECT_EQ(expected.size(), 99U);
}

struct NameCase {
  int id;
  const char* name;
};
class KeyNames : public ::testing::TestWithParam<NameCase> {};
TEST_P(KeyNames, CutFromTheLine) { EXPECT_EQ(GetKeyName(GetParam().id), GetParam().name); }
// The cases include the ends of key groups (4 and 29, 30 and 39, 58 and 69) and names that are
// awkward to cut. For 49 and 50 the line reads Name:[]], so stopping at the first closing bracket
// would give an empty name instead of ].
INSTANTIATE_TEST_SUITE_P(
    Catalogue, KeyNames,
    ::testing::Values(
        NameCase{0, "なし"}, NameCase{1, "Error Roll Over"}, NameCase{3, "Error Undefined"}, NameCase{4, "a"},
        NameCase{29, "z"}, NameCase{30, "1"}, NameCase{39, "0"}, NameCase{40, "Enter (Return)"},
        NameCase{42, "Back Space"}, NameCase{45, "-"}, NameCase{47, "@"}, NameCase{48, "["}, NameCase{49, "]"},
        NameCase{50, "]"}, NameCase{53, "半角/全角"}, NameCase{57, "Caps Lock"}, NameCase{58, "F1"},
        NameCase{69, "F12"}, NameCase{79, "→"}, NameCase{82, "↑"}, NameCase{88, "キーパッド Enter (Return)"},
        NameCase{90, "キーパッド ↓(下矢印)"}, NameCase{99, "キーパッド Delete"}, NameCase{100, "Non-US..."},
        NameCase{103, "キーパッド ="}, NameCase{104, "F13"}, NameCase{115, "F24"},
        NameCase{134, "キーパッド Equal Sign"}, NameCase{135, "\\"}, NameCase{136, "カタカナ ひらがな ローマ字"},
        NameCase{137, "\\"}, NameCase{138, "前候補 変換"}, NameCase{140, "Keyboard International 6"},
        NameCase{143, "Keyboard International 9"}, NameCase{144, "Keyboard LANG 1"},
        NameCase{152, "Keyboard LANG 9"}, NameCase{164, "ExSel"}, NameCase{165, "---"}, NameCase{175, "---"},
        NameCase{182, "キーパッド ("}, NameCase{185, "キーパッド }"}, NameCase{188, "キーパッド A"},
        NameCase{193, "キーパッド F"}, NameCase{200, "キーパッド &&"}, NameCase{202, "キーパッド ||"},
        NameCase{215, "キーパッド +/-"}, NameCase{221, "キーパッド Hexadecimal"}, NameCase{222, "---"},
        NameCase{223, "---"}, NameCase{224, "(左)Control"}, NameCase{227, "(左)Windowsキー(GUI)"},
        NameCase{231, "右Windowsキー(GUI)"}));

struct ExplanationCase {
  // Both ends are included; a single key has first equal to last.
  int first, last;
  const char* explanation;  // the same for the whole range
};
class KeyExplanations : public ::testing::TestWithParam<ExplanationCase> {};
TEST_P(KeyExplanations, CutFromTheLine) {
  // The ID goes into the message because one case can cover many keys, such as 104 to 134.
  for (int id = GetParam().first; id <= GetParam().last; ++id) EXPECT_EQ(GetKeyExplanation(id), GetParam().explanation) << id;
}
// 84 to 88 share one text although ExpectedSpacing gives 14 for 84 to 87 and 1 for 88, so the cut
// must not depend on the width of the gap. The texts of 135 and 137 contain brackets themselves,
// which must not be taken for the end of the name.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, KeyExplanations,
    ::testing::Values(
        ExplanationCase{0, 0, "何も出力しない"}, ExplanationCase{1, 3, ""}, ExplanationCase{4, 4, "Shiftプラスこのキーで大文字 A"},
        ExplanationCase{29, 29, "Shiftプラスこのキーで大文字 Z"}, ExplanationCase{30, 30, "Shiftプラスこのキーで !"},
        ExplanationCase{31, 31, "Shiftプラスこのキーで \""}, ExplanationCase{36, 36, "Shiftプラスこのキーで '"},
        ExplanationCase{38, 38, "Shiftプラスこのキーで )"}, ExplanationCase{39, 44, ""},
        ExplanationCase{45, 45, "Shiftプラスこのキーで ="}, ExplanationCase{47, 47, "Shiftプラスこのキーで `"},
        ExplanationCase{49, 50, "Shiftプラスこのキーで }"}, ExplanationCase{53, 53, ""},
        ExplanationCase{56, 56, "Shiftプラスこのキーで ?"}, ExplanationCase{57, 57, "Shiftとともに使う"},
        ExplanationCase{58, 78, ""}, ExplanationCase{79, 79, "右矢印"}, ExplanationCase{82, 82, "上矢印"},
        ExplanationCase{83, 83, ""}, ExplanationCase{84, 88, "キーパッド(テンキー)にあるキー"},
        ExplanationCase{89, 89, "キーパッド(テンキー)にあるキー NumLockオンで 1"},
        ExplanationCase{93, 93, "NumLockオンで使う オフでは出力なし"},
        ExplanationCase{94, 94, "キーパッド(テンキー)にあるキー NumLockオンで 6"},
        ExplanationCase{99, 99, "キーパッド(テンキー)にあるキー NumLockオンで ."}, ExplanationCase{100, 100, ""},
        ExplanationCase{101, 101, "マウス右クリックと同じ"}, ExplanationCase{102, 102, ""},
        ExplanationCase{103, 103, "キーパッド(テンキー)にあるキー"}, ExplanationCase{104, 134, ""},
        ExplanationCase{135, 135, "Shiftプラスこのキーで _ ([ろ]が印字されたキー)"}, ExplanationCase{136, 136, ""},
        ExplanationCase{137, 137, "Shiftプラスこのキーで | ([\\]と[|]が印字されたキー)"}, ExplanationCase{138, 164, ""},
        ExplanationCase{165, 175, "Reserved"}, ExplanationCase{176, 221, ""}, ExplanationCase{222, 223, "Reserved"},
        ExplanationCase{224, 231, ""}));

TEST(KeyCatalogue, LetterExplanationsNameTheCapitalOfTheKey) {
  for (int id = 4; id <= 29; ++id) {
    // Letters follow the usage IDs in order: ID 6 gives 'A' + 2, which is C, and its key name must
    // be c.
    const std::string capital(1, static_cast<char>('A' + (id - 4)));
    EXPECT_EQ(GetKeyName(id), std::string(1, static_cast<char>('a' + (id - 4))));
    EXPECT_EQ(GetKeyExplanation(id), "Shiftプラスこのキーで大文字 " + capital);
  }
}

TEST(KeyCatalogue, UsageIdsOutsideTheCatalogueGiveTheErrorLineAndEmptyTexts) {
  // 232 is the first ID after the last key, 231. Some of the other values would pass for real keys
  // if the ID were narrowed to a byte: 256 would become 0 and -1000 would become 24.
  for (int id : {232, 255, 256, 1000, INT_MAX, -1, -2, -1000, INT_MIN}) {
    EXPECT_EQ(GetKeyContents(id), "Error at GetKeyContentsJ()") << id;
    EXPECT_EQ(GetKeyName(id), "") << id;
    EXPECT_EQ(GetKeyExplanation(id), "") << id;
    EXPECT_FALSE(IsStandardKey(id)) << id;
  }
}

// 49 and 50 share the name ], and 135 and 137 share the backslash, so only the usage ID in front
// separates their entries in a list.
TEST(KeyCatalogue, AdvancedListEntriesTellTheTwinsApart) {
  EXPECT_EQ(AdvancedKeyListEntry(49), "(UsageID:49) ]");
  EXPECT_EQ(AdvancedKeyListEntry(50), "(UsageID:50) ]");
  EXPECT_EQ(AdvancedKeyListEntry(135), "(UsageID:135) \\");
  EXPECT_EQ(AdvancedKeyListEntry(137), "(UsageID:137) \\");
  EXPECT_EQ(AdvancedKeyListEntry(0), "(UsageID:0) なし");
  EXPECT_EQ(AdvancedKeyListEntry(231), "(UsageID:231) 右Windowsキー(GUI)");
}

struct CutCase {
  const char* line;
  const char* name;
  const char* explanation;
};
class CuttingRules : public ::testing::TestWithParam<CutCase> {};
TEST_P(CuttingRules, NameEndsAtTheFirstBracketSpaceOrBeforeTheFinalBracket) {
  EXPECT_EQ(CutKeyName(GetParam().line), GetParam().name);
  EXPECT_EQ(CutKeyExplanation(GetParam().line), GetParam().explanation);
}
// In Name:[]]  Explanation:x] y the first ] is followed by another ], so the name ends at the
// second one and is ]; the later ] in the explanation comes too late to count. Name:[] has no
// bracket followed by a space, so the final bracket ends an empty name. In ] Name:[x the bracket
// and space stand before the name starts, so they cannot end it.
INSTANTIATE_TEST_SUITE_P(
    Lines, CuttingRules,
    ::testing::Values(CutCase{"Level:STANDARD Name:[F1]", "F1", ""},
                      CutCase{"Level:STANDARD Name:[]]  Explanation:x] y", "]", "x] y"},
                      CutCase{"Level:STANDARD Name:[a b]", "a b", ""},
                      CutCase{"Level:STANDARD Name:[]", "", ""},
                      CutCase{"Level:STANDARD Name:[x] Explanation: lead", "x", " lead"},
                      // Not catalogue lines: nothing to cut, and nothing read outside the text.
                      CutCase{"", "", ""}, CutCase{"Name:[", "", ""}, CutCase{"] Name:[x", "", ""},
                      CutCase{"Error at GetKeyContentsJ()", "", ""}));

// The catalogue in English.
struct KeyCase {
  int usageId;
  const char* name;
  const char* explanation;
};
class EnglishKeyNames : public ::testing::TestWithParam<KeyCase> {};
TEST_P(EnglishKeyNames, AreTheUsKeyboardsOrSayWhatTheJapaneseKeyIs) {
  EXPECT_EQ(GetKeyName(GetParam().usageId, Language::English), GetParam().name);
  EXPECT_EQ(GetKeyExplanation(GetParam().usageId, Language::English), GetParam().explanation);
}
// Unlike in Japanese, 49 and 50 have different names here, and so do 135 and 137. The shifted
// character of 31 differs too. 232 lies past the last key and gives empty texts in English as
// well.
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
  EXPECT_EQ(GetModifierName(0, Language::English), "");
  // 17 is 1 + 16, so bits 0 and 4 are set, the two Ctrl keys; the lower bit is named first.
  EXPECT_EQ(GetModifierName(17, Language::English), "Left Ctrl+Right Ctrl");
  EXPECT_EQ(GetModifierName(255, Language::English),
            "Left Ctrl+Left Shift+Left Alt+Left Windows key+Right Ctrl+Right Shift+Right Alt+Right Windows key");
}

TEST(EnglishKeyList, KeepsTheUsageIdPrefix) {
  EXPECT_EQ(AdvancedKeyListEntry(50, Language::English), "(UsageID:50) # (non-US)");
  // Without a language argument the entry stays Japanese, where 50 has the same name as 49.
  EXPECT_EQ(AdvancedKeyListEntry(50), "(UsageID:50) ]");
}

}  // namespace
}  // namespace tredbox
