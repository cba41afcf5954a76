#include "model/spoken_key_name.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/key_catalogue.h"
#include "model/text_catalogue.h"

namespace tredbox {

namespace {

struct SpelledOutKey {
  int usageId;
  MarkedText spoken;
};

// Every key whose display name is only symbols. The digits say that they are digits, so
// that "1" is not taken for a count; the two "]" and the two "\" name the key they are.
constexpr std::array<SpelledOutKey, 40> kSpelledOut = {{
    {30, TREDBOX_TEXT("SpokenKeyNames", "数字の1")},
    {31, TREDBOX_TEXT("SpokenKeyNames", "数字の2")},
    {32, TREDBOX_TEXT("SpokenKeyNames", "数字の3")},
    {33, TREDBOX_TEXT("SpokenKeyNames", "数字の4")},
    {34, TREDBOX_TEXT("SpokenKeyNames", "数字の5")},
    {35, TREDBOX_TEXT("SpokenKeyNames", "数字の6")},
    {36, TREDBOX_TEXT("SpokenKeyNames", "数字の7")},
    {37, TREDBOX_TEXT("SpokenKeyNames", "数字の8")},
    {38, TREDBOX_TEXT("SpokenKeyNames", "数字の9")},
    {39, TREDBOX_TEXT("SpokenKeyNames", "数字の0")},
    {45, TREDBOX_TEXT("SpokenKeyNames", "ハイフン")},
    {46, TREDBOX_TEXT("SpokenKeyNames", "キャレット")},
    {47, TREDBOX_TEXT("SpokenKeyNames", "アットマーク")},
    {48, TREDBOX_TEXT("SpokenKeyNames", "左角かっこ")},
    // Two usages produce "]" on a Japanese layout: the key beside Enter (the Japanese
    // keyboard's own) and the key at the US keyboard's backslash place.
    {49, TREDBOX_TEXT("SpokenKeyNames", "右角かっこ (US 配列の位置のキー)")},
    {50, TREDBOX_TEXT("SpokenKeyNames", "右角かっこ")},
    {51, TREDBOX_TEXT("SpokenKeyNames", "セミコロン")},
    {52, TREDBOX_TEXT("SpokenKeyNames", "コロン")},
    {54, TREDBOX_TEXT("SpokenKeyNames", "カンマ")},
    {55, TREDBOX_TEXT("SpokenKeyNames", "ピリオド")},
    {56, TREDBOX_TEXT("SpokenKeyNames", "スラッシュ")},
    {79, TREDBOX_TEXT("SpokenKeyNames", "右矢印")},
    {80, TREDBOX_TEXT("SpokenKeyNames", "左矢印")},
    {81, TREDBOX_TEXT("SpokenKeyNames", "下矢印")},
    {82, TREDBOX_TEXT("SpokenKeyNames", "上矢印")},
    // The two "\" keys: the ろ key (with the underscore) and the yen key (with the bar).
    {135, TREDBOX_TEXT("SpokenKeyNames", "ろ キー (バックスラッシュとアンダースコア)")},
    {137, TREDBOX_TEXT("SpokenKeyNames", "円記号キー (バックスラッシュと縦棒)")},
    {165, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {166, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {167, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {168, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {169, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {170, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {171, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {172, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {173, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {174, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {175, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {222, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
    {223, TREDBOX_TEXT("SpokenKeyNames", "予約済み")},
}};

const SpelledOutKey* SpelledOut(int usageId) {
  const auto* found = std::find_if(kSpelledOut.begin(), kSpelledOut.end(),
                                   [usageId](const SpelledOutKey& key) { return key.usageId == usageId; });
  return found == kSpelledOut.end() ? nullptr : &*found;
}

}  // namespace

std::string SpokenKeyName(int usageId, Language language) {
  if (const SpelledOutKey* key = SpelledOut(usageId)) return std::string(TextIn(language, key->spoken));
  return GetKeyName(usageId, language);
}

std::string SpokenKeyName(int usageId) { return SpokenKeyName(usageId, Language::Japanese); }

bool KeyNameIsSpelledOut(int usageId) { return SpelledOut(usageId) != nullptr; }

std::string SpokenAdvancedKeyListEntry(int usageId, Language language) {
  return "(UsageID:" + std::to_string(usageId) + ") " + SpokenKeyName(usageId, language);
}

std::string SpokenAdvancedKeyListEntry(int usageId) { return SpokenAdvancedKeyListEntry(usageId, Language::Japanese); }

}  // namespace tredbox
