#pragma once
// What assistive technology (a screen reader) is told about the main window's controls:
// their accessible names and descriptions, in the window's language. The names come from
// a control's visible text where it has one that says what the control is; where it has
// none (the message area, the device list, the pedal columns before a device is named)
// they say it in words, so that no two controls of a kind sound alike. Pure (no Qt).

#include <string>

namespace tredbox {

inline constexpr const char* kMessageAreaAccessibleName = "メッセージ";
inline constexpr const char* kMessageAreaAccessibleDescription = "検索や設定の結果と，次に行う操作の案内";
inline constexpr const char* kDeviceListAccessibleName = "フットスイッチの一覧";
inline constexpr const char* kDeviceListAccessibleDescription =
    "見つかったフットスイッチ．選んだフットスイッチのペダルの設定が下に表示されます";
// The menu that sets the pedal count, beside the Set 1, Set 2 and Set 3 buttons.
inline constexpr const char* kPedalCountMenuText = "ペダル数の設定(&P)";
// The Set buttons' descriptions: what their English texts mean ("Set 2": n = 2).
std::string SetPedalCountDescription(int n);

// Where pedal p's column is: "中央の列", "左の列", "右の列" for pedal index 0, 1, 2.
std::string PedalColumnPlace(int p);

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
PedalColumnAccessibleTexts PedalColumnAccessibleTextsFor(int p, const std::string& shownName, bool pressed);

}  // namespace tredbox
