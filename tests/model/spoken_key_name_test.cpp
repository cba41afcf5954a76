#include "model/spoken_key_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/key_catalogue.h"

namespace tredbox {
namespace {

// The code points of a UTF-8 text (the catalogue's texts are valid UTF-8).
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

// A letter a reader says as a word or a letter: Latin, kana or kanji.
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'\u3040' && c <= U'\u30FF') ||
         (c >= U'\u4E00' && c <= U'\u9FFF');
}

// Only punctuation, digits, arrows and the like: a reader skips it or says a symbol.
bool OnlySymbols(const std::string& text) {
  for (char32_t c : CodePoints(text))
    if (IsLetter(c)) return false;
  return true;
}

std::vector<int> AdvancedListIds(int first) {
  std::vector<int> ids;
  for (int id = first; id <= kLastUsageId; ++id) ids.push_back(id);
  return ids;
}

// Every key whose name is only symbols is spelled out, in words; every other key keeps
// its display name as its spoken name.
TEST(SpokenKeyName, SymbolOnlyNamesAreSpelledOutAndWordNamesStay) {
  int spelledOut = 0;
  for (int id = 0; id <= kLastUsageId; ++id) {
    const std::string shown = GetKeyName(id);
    const std::string spoken = SpokenKeyName(id);
    if (OnlySymbols(shown)) {
      ++spelledOut;
      EXPECT_TRUE(KeyNameIsSpelledOut(id)) << "usage " << id << " " << shown;
      EXPECT_FALSE(OnlySymbols(spoken)) << "usage " << id << " speaks \"" << spoken << "\"";
    } else {
      EXPECT_FALSE(KeyNameIsSpelledOut(id)) << "usage " << id << " " << shown;
      EXPECT_EQ(spoken, shown) << "usage " << id;
    }
  }
  // Digits, ten punctuation keys, the second "]", four arrows, two "\" and 13 reserved.
  EXPECT_EQ(spelledOut, 40);
}

struct SpokenCase {
  int usageId;
  const char* spoken;
};

TEST(SpokenKeyName, SaysWhatTheKeyIs) {
  const SpokenCase cases[] = {
      {30, "数字の1"},   {39, "数字の0"},     {45, "ハイフン"}, {46, "キャレット"},  {47, "アットマーク"},
      {48, "左角かっこ"}, {50, "右角かっこ"},  {51, "セミコロン"}, {52, "コロン"},      {54, "カンマ"},
      {55, "ピリオド"},  {56, "スラッシュ"},  {79, "右矢印"},     {80, "左矢印"},      {81, "下矢印"},
      {82, "上矢印"},    {165, "予約済み"},   {4, "a"},           {40, "Enter (Return)"}, {0, "なし"},
      {84, "キーパッド /"},
  };
  for (const SpokenCase& c : cases) EXPECT_EQ(SpokenKeyName(c.usageId), c.spoken) << "usage " << c.usageId;
}

// The two "\" keys: 135 is the ろ key, whose Shift gives the underscore; 137 the yen key,
// whose Shift gives the bar. Each name says which key it is, as its explanation does.
TEST(SpokenKeyName, TheTwoBackslashKeysSayWhichKeyTheyAre) {
  ASSERT_EQ(GetKeyName(135), "\\");
  ASSERT_EQ(GetKeyName(137), "\\");
  EXPECT_NE(SpokenKeyName(135).find("ろ"), std::string::npos);
  EXPECT_NE(SpokenKeyName(135).find("アンダースコア"), std::string::npos);
  EXPECT_NE(SpokenKeyName(137).find("円記号"), std::string::npos);
  EXPECT_NE(SpokenKeyName(137).find("縦棒"), std::string::npos);
  EXPECT_NE(SpokenKeyName(135), SpokenKeyName(137));
}

// A list read aloud: two keys of one list never sound the same. The standard list shows
// names alone; the advanced lists put the usage ID in front.
struct KeyList {
  const char* name;
  std::vector<int> ids;
  std::string (*spoken)(int);
};

TEST(SpokenKeyName, NoTwoKeysOfOneListSoundTheSame) {
  const KeyList lists[] = {
      {"standard", StandardKeyUsageIds(), SpokenKeyName},
      {"key output and continuous key output", AdvancedListIds(1), SpokenAdvancedKeyListEntry},
      {"plural simultaneous key output", AdvancedListIds(0), SpokenAdvancedKeyListEntry},
  };
  for (const KeyList& list : lists) {
    std::map<std::string, int> seen;
    for (int id : list.ids) {
      const auto [at, inserted] = seen.emplace(list.spoken(id), id);
      EXPECT_TRUE(inserted) << list.name << ": usages " << at->second << " and " << id << " both say \"" << at->first
                            << "\"";
    }
  }
  ASSERT_EQ(StandardKeyUsageIds().size(), 99U);
}

// Apart from the reserved usages, which are one and the same to the user, no two keys of
// the catalogue share a spoken name, not even the two "]" keys that one advanced list holds.
TEST(SpokenKeyName, OnlyTheReservedUsagesShareASpokenName) {
  std::map<std::string, int> seen;
  for (int id = 0; id <= kLastUsageId; ++id) {
    if (GetKeyName(id) == "---") continue;
    const auto [at, inserted] = seen.emplace(SpokenKeyName(id), id);
    EXPECT_TRUE(inserted) << "usages " << at->second << " and " << id << " both say \"" << at->first << "\"";
  }
}

TEST(SpokenKeyName, AdvancedEntryIsTheShownEntryWithTheSpokenName) {
  EXPECT_EQ(SpokenAdvancedKeyListEntry(45), "(UsageID:45) ハイフン");
  EXPECT_EQ(SpokenAdvancedKeyListEntry(4), AdvancedKeyListEntry(4));
  EXPECT_EQ(SpokenKeyName(-1), "");
  EXPECT_EQ(SpokenKeyName(232), "");
  EXPECT_FALSE(KeyNameIsSpelledOut(232));
}

// In English the same keys are spelled out, in English words; every other key keeps its
// English display name.
TEST(SpokenKeyName, InEnglish) {
  const SpokenCase cases[] = {
      {30, "digit 1"},
      {39, "digit 0"},
      {45, "hyphen"},
      {47, "at sign"},
      {49, "right square bracket (the key at the US layout's backslash place)"},
      {50, "right square bracket"},
      {82, "Up arrow"},
      {80, "Left arrow"},
      {135, "ro key (backslash and underscore)"},
      {137, "yen key (backslash and vertical bar)"},
      {165, "reserved"},
  };
  for (const SpokenCase& c : cases)
    EXPECT_EQ(SpokenKeyName(c.usageId, Language::English), c.spoken) << "usage " << c.usageId;
  for (int id = 0; id <= kLastUsageId; ++id) {
    const std::string spoken = SpokenKeyName(id, Language::English);
    EXPECT_FALSE(OnlySymbols(spoken)) << "usage " << id << " speaks \"" << spoken << "\"";
    if (!KeyNameIsSpelledOut(id)) {
      EXPECT_EQ(spoken, GetKeyName(id, Language::English)) << "usage " << id;
    }
  }
  EXPECT_EQ(SpokenAdvancedKeyListEntry(45, Language::English), "(UsageID:45) hyphen");
  // Japanese stays the windows' language.
  EXPECT_EQ(SpokenKeyName(45, Language::Japanese), SpokenKeyName(45));
}

TEST(SpokenKeyName, NoTwoKeysOfTheStandardListSoundTheSameInEnglish) {
  std::map<std::string, int> seen;
  for (int id : StandardKeyUsageIds()) {
    const auto [at, inserted] = seen.emplace(SpokenKeyName(id, Language::English), id);
    EXPECT_TRUE(inserted) << "usages " << at->second << " and " << id << " both say \"" << at->first << "\"";
  }
}

}  // namespace
}  // namespace tredbox
