#include "model/spoken_key_name.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/key_catalogue.h"

namespace tredbox {

namespace {

struct SpelledOutKey {
  int usageId;
  std::string_view spoken;
};

// Every key whose display name is only symbols. The digits say that they are digits, so
// that "1" is not taken for a count; the two "]" and the two "\" name the key they are.
constexpr std::array<SpelledOutKey, 40> kSpelledOut = {{
    {30, "数字の1"},
    {31, "数字の2"},
    {32, "数字の3"},
    {33, "数字の4"},
    {34, "数字の5"},
    {35, "数字の6"},
    {36, "数字の7"},
    {37, "数字の8"},
    {38, "数字の9"},
    {39, "数字の0"},
    {45, "ハイフン"},
    {46, "キャレット"},
    {47, "アットマーク"},
    {48, "左角かっこ"},
    // Two usages produce "]" on a Japanese layout: the key beside Enter (the Japanese
    // keyboard's own) and the key at the US keyboard's backslash place.
    {49, "右角かっこ (US 配列の位置のキー)"},
    {50, "右角かっこ"},
    {51, "セミコロン"},
    {52, "コロン"},
    {54, "カンマ"},
    {55, "ピリオド"},
    {56, "スラッシュ"},
    {79, "右矢印"},
    {80, "左矢印"},
    {81, "下矢印"},
    {82, "上矢印"},
    // The two "\" keys: the ろ key (with the underscore) and the yen key (with the bar).
    {135, "ろ キー (バックスラッシュとアンダースコア)"},
    {137, "円記号キー (バックスラッシュと縦棒)"},
    {165, "予約済み"},
    {166, "予約済み"},
    {167, "予約済み"},
    {168, "予約済み"},
    {169, "予約済み"},
    {170, "予約済み"},
    {171, "予約済み"},
    {172, "予約済み"},
    {173, "予約済み"},
    {174, "予約済み"},
    {175, "予約済み"},
    {222, "予約済み"},
    {223, "予約済み"},
}};

const SpelledOutKey* SpelledOut(int usageId) {
  const auto* found = std::find_if(kSpelledOut.begin(), kSpelledOut.end(),
                                   [usageId](const SpelledOutKey& key) { return key.usageId == usageId; });
  return found == kSpelledOut.end() ? nullptr : &*found;
}

}  // namespace

std::string SpokenKeyName(int usageId) {
  if (const SpelledOutKey* key = SpelledOut(usageId)) return std::string(key->spoken);
  return GetKeyName(usageId);
}

bool KeyNameIsSpelledOut(int usageId) { return SpelledOut(usageId) != nullptr; }

std::string SpokenAdvancedKeyListEntry(int usageId) {
  return "(UsageID:" + std::to_string(usageId) + ") " + SpokenKeyName(usageId);
}

}  // namespace tredbox
