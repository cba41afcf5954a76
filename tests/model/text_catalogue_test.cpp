#include "model/text_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/key_catalogue.h"
#include "model/modifier_names.h"
#include "model/setting_description.h"

namespace tredbox {
namespace {

// True when `text` (UTF-8) holds a Japanese character: kana, CJK ideographs, the CJK
// symbols and full-width forms. An English text that holds one fell back to Japanese.
bool HasJapanese(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t code = lead;
    std::size_t length = 1;
    if (lead >= 0xF0) {
      code = lead & 0x07U;
      length = 4;
    } else if (lead >= 0xE0) {
      code = lead & 0x0FU;
      length = 3;
    } else if (lead >= 0xC0) {
      code = lead & 0x1FU;
      length = 2;
    }
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
    if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF))
      return true;
    i += length;
  }
  return false;
}

TEST(EnglishCatalogue, HasAnEnglishFormForEveryText) {
  ASSERT_TRUE(HasJapanese("右ペダル") && HasJapanese("（") && !HasJapanese("Right pedal, ← ¥"));
  ASSERT_FALSE(EnglishCatalogue().empty());
  for (const CatalogueEntry& entry : EnglishCatalogue()) {
    EXPECT_FALSE(entry.english.empty()) << entry.context << ": \"" << entry.source << "\" has no finished translation "
                                        << "in translations/tredbox_en.ts";
    EXPECT_FALSE(HasJapanese(entry.english)) << entry.context << ": \"" << entry.english << "\"";
    // A number's place stays in the English form.
    for (const std::string_view place : {"%1", "%2"}) {
      if (entry.source.find(place) != std::string_view::npos) {
        EXPECT_NE(entry.english.find(place), std::string_view::npos) << entry.source;
      }
    }
  }
}

// TextIn searches the table by halves: it must be in order, each message once.
TEST(EnglishCatalogue, IsOrderedAndEachMessageOnce) {
  const auto catalogue = EnglishCatalogue();
  for (std::size_t i = 1; i < catalogue.size(); ++i) {
    const auto& a = catalogue[i - 1];
    const auto& b = catalogue[i];
    EXPECT_LT(std::tie(a.context, a.source, a.disambiguation), std::tie(b.context, b.source, b.disambiguation))
        << a.context << " \"" << a.source << "\" / \"" << b.source << "\"";
  }
}

TEST(TextIn, JapaneseIsTheMarkedTextAndEnglishItsForm) {
  constexpr MarkedText pedal = TREDBOX_TEXT("PedalNames", "右ペダル");
  EXPECT_EQ(TextIn(Language::Japanese, pedal), "右ペダル");
  EXPECT_EQ(TextIn(Language::English, pedal), "Right pedal");
  // The same Japanese text with another disambiguation is another message.
  EXPECT_EQ(TextIn(Language::English, TREDBOX_TEXT("SettingDescription", "なし")), "None");
  EXPECT_EQ(TextIn(Language::English, TREDBOX_TEXT3("SettingDescription", "なし", "acceleration")), "Off");
  // A text the catalogue does not hold stays as it is written.
  EXPECT_EQ(TextIn(Language::English, TREDBOX_TEXT("PedalNames", "足")), "足");
  EXPECT_EQ(TextIn(Language::English, TREDBOX_TEXT("NoSuchContext", "右ペダル")), "右ペダル");
}

TEST(WithArguments, PutsEachArgumentInItsPlace) {
  EXPECT_EQ(WithArguments("%1番目の出力", {"3"}), "3番目の出力");
  EXPECT_EQ(WithArguments("Output %1", {"10"}), "Output 10");
  // Places in another order than the arguments, and a place used twice.
  EXPECT_EQ(WithArguments("%2 of %1, %2", {"a", "b"}), "b of a, b");
  // A place without its argument, a lone % and 100% stay.
  EXPECT_EQ(WithArguments("%1 %3 % 100%", {"x"}), "x %3 % 100%");
  // An argument holding %1 is not read again.
  EXPECT_EQ(WithArguments("%1%2", {"%2", "y"}), "%2y");
}

// Every text the catalogue functions make in English is English: a marked text that the
// .ts file lacks would come out Japanese here.
TEST(EnglishCatalogue, ReachesEveryKeyModifierAndModeInEnglish) {
  for (int id = 0; id <= kLastUsageId; ++id) {
    EXPECT_FALSE(GetKeyName(id, Language::English).empty()) << "usage " << id;
    EXPECT_FALSE(HasJapanese(GetKeyName(id, Language::English))) << "usage " << id;
    EXPECT_FALSE(HasJapanese(GetKeyExplanation(id, Language::English))) << "usage " << id;
    EXPECT_EQ(GetKeyExplanation(id, Language::English).empty(), GetKeyExplanation(id).empty()) << "usage " << id;
  }
  for (int byte = 0; byte <= 255; ++byte) {
    const std::string name = GetModifierName(static_cast<std::uint8_t>(byte), Language::English);
    EXPECT_FALSE(HasJapanese(name)) << byte;
  }
  for (int mode = 0; mode <= 9; ++mode)
    EXPECT_FALSE(HasJapanese(OutputModeName(static_cast<std::uint8_t>(mode), Language::English))) << mode;
}

}  // namespace
}  // namespace tredbox
