#pragma once
// What assistive technology (a screen reader) is told about the main window's controls:
// their accessible names and descriptions, in the window's language. The names come from
// a control's visible text where it has one that says what the control is; where it has
// none (the message area, the device list, the pedal columns before a device is named)
// they say it in words, so that no two controls of a kind sound alike. Pure (no Qt). The
// Japanese texts are marked for the English catalogue (model/text_catalogue.h).

#include <string>

#include "model/language.h"
#include "model/text_catalogue.h"

namespace tredbox {

inline constexpr MarkedText kMessageAreaName = TREDBOX_TEXT("MainWindowAccessibleTexts", "メッセージ");
inline constexpr MarkedText kMessageAreaDescription =
    TREDBOX_TEXT("MainWindowAccessibleTexts", "検索や設定の結果と，次に行う操作の案内");
inline constexpr MarkedText kDeviceListName = TREDBOX_TEXT("MainWindowAccessibleTexts", "フットスイッチの一覧");
inline constexpr MarkedText kDeviceListDescription = TREDBOX_TEXT(
    "MainWindowAccessibleTexts", "見つかったフットスイッチ．選んだフットスイッチのペダルの設定が下に表示されます");
// The menu that sets the pedal count, beside the Set 1, Set 2 and Set 3 buttons.
inline constexpr MarkedText kPedalCountMenu = TREDBOX_TEXT("MainWindowAccessibleTexts", "ペダル数の設定(&P)");

// The Japanese texts, as the window shows them today.
inline constexpr const char* kMessageAreaAccessibleName = kMessageAreaName.source.data();
inline constexpr const char* kMessageAreaAccessibleDescription = kMessageAreaDescription.source.data();
inline constexpr const char* kDeviceListAccessibleName = kDeviceListName.source.data();
inline constexpr const char* kDeviceListAccessibleDescription = kDeviceListDescription.source.data();
inline constexpr const char* kPedalCountMenuText = kPedalCountMenu.source.data();

// The Set buttons' descriptions: what their English texts mean ("Set 2": n = 2).
std::string SetPedalCountDescription(int n, Language language = Language::Japanese);

// Where pedal p's column is: "中央の列", "左の列", "右の列" for pedal index 0, 1, 2.
std::string PedalColumnPlace(int p, Language language = Language::Japanese);

// The accessible texts of pedal p's column, from what the column shows: the name label's
// text (a pedal name, the placeholder "ペダル名称" or "-----") and whether the pedal is
// shown pressed. A column is called by its pedal's name once a device has named it, and
// by its place otherwise.
struct PedalColumnAccessibleTexts {
  std::string nameLabel;            // "左ペダル", "左ペダル：押されています", "ペダル名称（左の列）"
  std::string contentsBox;          // "左ペダルの設定内容"
  std::string contentsScrollBar;    // "左ペダルの設定内容のスクロールバー"
  std::string standardButton;       // "左ペダルの設定（標準）"
  std::string standardDescription;  // what the button does; "押されています．" first while pressed
  std::string advancedButton;       // "左ペダルの設定（高度）"
  std::string advancedDescription;
  friend bool operator==(const PedalColumnAccessibleTexts&, const PedalColumnAccessibleTexts&) = default;
};
// The texts in `language`, where shownName is what the column shows in that language.
PedalColumnAccessibleTexts PedalColumnAccessibleTextsFor(int p, const std::string& shownName, bool pressed,
                                                         Language language = Language::Japanese);

}  // namespace tredbox
