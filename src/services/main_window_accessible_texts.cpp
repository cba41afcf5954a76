#include "services/main_window_accessible_texts.h"

#include "services/main_window_texts.h"

namespace tredbox {

std::string SetPedalCountDescription(int n) {
  return "選択されたフットスイッチのペダル数を " + std::to_string(n) + " にします";
}

std::string PedalColumnPlace(int p) {
  switch (p) {
    case 1:
      return "左の列";
    case 2:
      return "右の列";
    default:
      return "中央の列";
  }
}

namespace {
// True when `text` is a pedal's name as a device's pedal count gives it ("左ペダル").
bool IsPedalName(const std::string& text) {
  for (std::uint8_t count = 1; count <= 3; ++count) {
    const auto columns = PedalColumnTextsFor(count);
    for (const PedalColumnTexts& column : *columns)
      if (column.name == text && text != kUnusedPedalColumnText) return true;
  }
  return false;
}
}  // namespace

PedalColumnAccessibleTexts PedalColumnAccessibleTextsFor(int p, const std::string& shownName, bool pressed) {
  const bool named = IsPedalName(shownName);
  const std::string place = PedalColumnPlace(p);
  const std::string subject = named ? shownName : place;

  PedalColumnAccessibleTexts texts;
  // A column without a pedal's name says where it is, so that the three do not sound alike.
  if (named)
    texts.nameLabel = shownName;
  else if (shownName == kUnusedPedalColumnText)
    texts.nameLabel = "ペダルなし（" + place + "）";
  else
    texts.nameLabel = (shownName.empty() ? std::string(kPedalNamePlaceholder) : shownName) + "（" + place + "）";
  if (pressed) texts.nameLabel += "：押されています";
  texts.contentsBox = subject + "の設定内容";
  texts.contentsScrollBar = texts.contentsBox + "のスクロールバー";
  texts.standardButton = subject + "の設定（標準）";
  texts.advancedButton = subject + "の設定（高度）";
  const std::string pressedNote = pressed ? "押されています．" : "";
  texts.standardDescription = pressedNote + "標準の設定画面を開きます";
  texts.advancedDescription = pressedNote + "高度な設定画面を開きます";
  return texts;
}

}  // namespace tredbox
