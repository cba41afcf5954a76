#include "services/main_window_accessible_texts.h"

#include "services/main_window_texts.h"

namespace tredbox {

namespace {
std::string In(Language language, const MarkedText& text, std::initializer_list<std::string_view> arguments) {
  return WithArguments(TextIn(language, text), arguments);
}

constexpr MarkedText kSetPedalCount =
    TREDBOX_TEXT("MainWindowAccessibleTexts", "選択されたフットスイッチのペダル数を %1 にします");
constexpr MarkedText kCentreColumn = TREDBOX_TEXT("MainWindowAccessibleTexts", "中央の列");
constexpr MarkedText kLeftColumn = TREDBOX_TEXT("MainWindowAccessibleTexts", "左の列");
constexpr MarkedText kRightColumn = TREDBOX_TEXT("MainWindowAccessibleTexts", "右の列");
// %1: the column's place.
constexpr MarkedText kNoPedal = TREDBOX_TEXT("MainWindowAccessibleTexts", "ペダルなし（%1）");
// %1: what the name label shows; %2: the column's place.
constexpr MarkedText kShownAtPlace = TREDBOX_TEXT("MainWindowAccessibleTexts", "%1（%2）");
constexpr MarkedText kPressedLabel = TREDBOX_TEXT("MainWindowAccessibleTexts", "%1：押されています");
// %1: the pedal's name, or the column's place.
constexpr MarkedText kContentsBox = TREDBOX_TEXT("MainWindowAccessibleTexts", "%1の設定内容");
// %1: the contents box's name.
constexpr MarkedText kScrollBar = TREDBOX_TEXT("MainWindowAccessibleTexts", "%1のスクロールバー");
constexpr MarkedText kStandardButton = TREDBOX_TEXT("MainWindowAccessibleTexts", "%1の設定（標準）");
constexpr MarkedText kAdvancedButton = TREDBOX_TEXT("MainWindowAccessibleTexts", "%1の設定（高度）");
// %1: what the button does.
constexpr MarkedText kPressedNote = TREDBOX_TEXT("MainWindowAccessibleTexts", "押されています．%1");
constexpr MarkedText kOpensStandard = TREDBOX_TEXT("MainWindowAccessibleTexts", "標準の設定画面を開きます");
constexpr MarkedText kOpensAdvanced = TREDBOX_TEXT("MainWindowAccessibleTexts", "高度な設定画面を開きます");

// True when `text` is a pedal's name in `language` as a device's pedal count gives it ("左ペダル").
bool IsPedalName(const std::string& text, Language language) {
  for (std::uint8_t count = 1; count <= 3; ++count) {
    const auto columns = PedalColumnTextsFor(count, language);
    for (const PedalColumnTexts& column : *columns)
      if (column.name == text && text != kUnusedPedalColumnText) return true;
  }
  return false;
}

// What a button does, with "押されています．" first while its pedal is pressed.
std::string ButtonDescription(const MarkedText& does, bool pressed, Language language) {
  const std::string_view what = TextIn(language, does);
  return pressed ? In(language, kPressedNote, {what}) : std::string(what);
}
}  // namespace

std::string SetPedalCountDescription(int n, Language language) {
  return In(language, kSetPedalCount, {std::to_string(n)});
}

std::string PedalColumnPlace(int p, Language language) {
  switch (p) {
    case 1:
      return std::string(TextIn(language, kLeftColumn));
    case 2:
      return std::string(TextIn(language, kRightColumn));
    default:
      return std::string(TextIn(language, kCentreColumn));
  }
}

PedalColumnAccessibleTexts PedalColumnAccessibleTextsFor(int p, const std::string& shownName, bool pressed,
                                                         Language language) {
  const bool named = IsPedalName(shownName, language);
  const std::string place = PedalColumnPlace(p, language);
  const std::string subject = named ? shownName : place;

  PedalColumnAccessibleTexts texts;
  // A column without a pedal's name says where it is, so that the three do not sound alike.
  if (named)
    texts.nameLabel = shownName;
  else if (shownName == kUnusedPedalColumnText)
    texts.nameLabel = In(language, kNoPedal, {place});
  else
    texts.nameLabel = In(language, kShownAtPlace, {shownName.empty() ? PedalNamePlaceholder(language) : shownName, place});
  if (pressed) texts.nameLabel = In(language, kPressedLabel, {texts.nameLabel});
  texts.contentsBox = In(language, kContentsBox, {subject});
  texts.contentsScrollBar = In(language, kScrollBar, {texts.contentsBox});
  texts.standardButton = In(language, kStandardButton, {subject});
  texts.advancedButton = In(language, kAdvancedButton, {subject});
  texts.standardDescription = ButtonDescription(kOpensStandard, pressed, language);
  texts.advancedDescription = ButtonDescription(kOpensAdvanced, pressed, language);
  return texts;
}

}  // namespace tredbox
