#include "model/setting_description.h"

#include <algorithm>
#include <array>

#include "model/key_catalogue.h"
#include "model/modifier_names.h"
#include "model/text_catalogue.h"

namespace tredbox {

namespace {

using Lines = std::vector<std::string>;

constexpr std::array<MarkedText, 10> kModeNames = {
    TREDBOX_TEXT("SettingDescription", "キー出力"),
    TREDBOX_TEXT("SettingDescription", "クリック"),
    TREDBOX_TEXT("SettingDescription", "ダブルクリック"),
    TREDBOX_TEXT("SettingDescription", "モディファイア プラス クリック"),
    TREDBOX_TEXT("SettingDescription", "モディファイア プラス ダブルクリック"),
    TREDBOX_TEXT("SettingDescription", "連続キー出力"),
    TREDBOX_TEXT("SettingDescription", "マウスポインタ移動"),
    TREDBOX_TEXT("SettingDescription", "ホイール回転"),
    TREDBOX_TEXT("SettingDescription", "連続クリック"),
    TREDBOX_TEXT("SettingDescription", "複数同時キー出力"),
};

// The labels, each shown in square brackets before its value.
constexpr MarkedText kFunctionLabel = TREDBOX_TEXT("SettingDescription", "設定されている機能");
constexpr MarkedText kKeyLabel = TREDBOX_TEXT("SettingDescription", "キー");
constexpr MarkedText kKeyExplanationLabel = TREDBOX_TEXT("SettingDescription", "キー説明");
constexpr MarkedText kModifierLabel = TREDBOX_TEXT("SettingDescription", "モディファイア");
constexpr MarkedText kButtonLabel = TREDBOX_TEXT("SettingDescription", "ボタン");
constexpr MarkedText kClickLabel = TREDBOX_TEXT("SettingDescription", "クリック");
constexpr MarkedText kMoveDirectionLabel = TREDBOX_TEXT("SettingDescription", "移動方向");
constexpr MarkedText kWheelDirectionLabel = TREDBOX_TEXT("SettingDescription", "回転方向");
constexpr MarkedText kAdditionLabel = TREDBOX_TEXT("SettingDescription", "Addition");
constexpr MarkedText kIncrementIntervalLabel = TREDBOX_TEXT("SettingDescription", "Increment Interval");
constexpr MarkedText kAdditionIncrementLabel = TREDBOX_TEXT("SettingDescription", "Addition Increment");
constexpr MarkedText kSpeedLabel = TREDBOX_TEXT("SettingDescription", "速度");
constexpr MarkedText kAccelerationLabel = TREDBOX_TEXT("SettingDescription", "加速");
constexpr MarkedText kAccelerationIndexLabel = TREDBOX_TEXT("SettingDescription", "加速指標");
constexpr MarkedText kRepetitionLabel = TREDBOX_TEXT("SettingDescription", "繰り返し");
constexpr MarkedText kRepeatsLabel = TREDBOX_TEXT("SettingDescription", "繰り返し数");
constexpr MarkedText kOnTimeLabel = TREDBOX_TEXT("SettingDescription", "オンの時間");
constexpr MarkedText kIntervalTimeLabel = TREDBOX_TEXT("SettingDescription", "間の時間");
constexpr MarkedText kNumberOfOutputLabel = TREDBOX_TEXT("SettingDescription", "出力の数");
constexpr MarkedText kRepeatUnitLabel = TREDBOX_TEXT("SettingDescription", "繰り返しの単位");
// %1 stands for the output's number, 1 to 10.
constexpr MarkedText kOutputLabel = TREDBOX_TEXT("SettingDescription", "%1番目の出力");

// The values.
constexpr MarkedText kNone = TREDBOX_TEXT("SettingDescription", "なし");
constexpr MarkedText kAccelerationOff = TREDBOX_TEXT3("SettingDescription", "なし", "acceleration");
constexpr MarkedText kAccelerationOn = TREDBOX_TEXT3("SettingDescription", "あり", "acceleration");
constexpr MarkedText kUntilReleased = TREDBOX_TEXT("SettingDescription", "ペダルを離すまで");
constexpr MarkedText kUnitSeries = TREDBOX_TEXT("SettingDescription", "組");
constexpr MarkedText kUnitOutput = TREDBOX_TEXT("SettingDescription", "出力");
constexpr MarkedText kPerSecond = TREDBOX_TEXT("SettingDescription", "回/秒");
constexpr MarkedText kDotsPerSecond = TREDBOX_TEXT("SettingDescription", "ドット/秒");
constexpr MarkedText kMilliseconds = TREDBOX_TEXT("SettingDescription", "ミリ秒");
constexpr MarkedText kLeft = TREDBOX_TEXT("SettingDescription", "左");
constexpr MarkedText kRight = TREDBOX_TEXT("SettingDescription", "右");
constexpr MarkedText kCentre = TREDBOX_TEXT("SettingDescription", "中央");
constexpr MarkedText kDown = TREDBOX_TEXT("SettingDescription", "下");
constexpr MarkedText kUp = TREDBOX_TEXT("SettingDescription", "上");
constexpr MarkedText kDownRight = TREDBOX_TEXT("SettingDescription", "右下");
constexpr MarkedText kUpRight = TREDBOX_TEXT("SettingDescription", "右上");
constexpr MarkedText kUpLeft = TREDBOX_TEXT("SettingDescription", "左上");
constexpr MarkedText kDownLeft = TREDBOX_TEXT("SettingDescription", "左下");
constexpr MarkedText kForward = TREDBOX_TEXT("SettingDescription", "前方");
constexpr MarkedText kBackward = TREDBOX_TEXT("SettingDescription", "後方");
constexpr MarkedText kLeftRightTogether = TREDBOX_TEXT("SettingDescription", "左, 右ボタン 同時クリック");
constexpr MarkedText kLeftCentreTogether = TREDBOX_TEXT("SettingDescription", "左, 中央ボタン 同時クリック");
constexpr MarkedText kRightCentreTogether = TREDBOX_TEXT("SettingDescription", "右, 中央ボタン 同時クリック");
constexpr MarkedText kAllTogether = TREDBOX_TEXT("SettingDescription", "左, 右, 中央ボタン 同時クリック");
constexpr MarkedText kLeftClick = TREDBOX_TEXT("SettingDescription", "左ボタン クリック");
constexpr MarkedText kRightClick = TREDBOX_TEXT("SettingDescription", "右ボタン クリック");
constexpr MarkedText kCentreClick = TREDBOX_TEXT("SettingDescription", "中央ボタン クリック");
constexpr MarkedText kLeftDoubleClick = TREDBOX_TEXT("SettingDescription", "(左ボタン) ダブルクリック");
constexpr MarkedText kRightDoubleClick = TREDBOX_TEXT("SettingDescription", "右ボタン ダブルクリック");
constexpr MarkedText kCentreDoubleClick = TREDBOX_TEXT("SettingDescription", "中央ボタン ダブルクリック");

// Makes the lines of one description in one language.
class LineMaker {
 public:
  explicit LineMaker(Language language) : language_(language) {}

  std::string Text(const MarkedText& text) const { return std::string(TextIn(language_, text)); }

  // "[" + label + "] " + value.
  void Add(const MarkedText& label, const std::string& value) { AddLabelled(Text(label), value); }
  void Add(const MarkedText& label, const MarkedText& value) { Add(label, Text(value)); }
  void AddLabelled(const std::string& label, const std::string& value) {
    lines.push_back(std::string("[").append(label).append("] ").append(value));
  }
  // A number followed by its unit, e.g. "10 ミリ秒".
  std::string WithUnit(const std::string& number, const MarkedText& unit) const { return number + " " + Text(unit); }

  Language language() const { return language_; }
  Lines lines;

 private:
  Language language_;
};

// Modes 0 and 5: key, its explanation when it has one, modifiers.
void AddKeyLines(LineMaker& make, std::uint8_t modifierByte, std::uint8_t usageId) {
  if (usageId == 0)
    make.Add(kKeyLabel, kNone);
  else if (usageId > kLastUsageId)
    make.Add(kKeyLabel, "---");
  else
    make.Add(kKeyLabel, GetKeyName(usageId, make.language()));

  if (usageId >= 1 && usageId <= kLastUsageId) {
    const std::string explanation = GetKeyExplanation(usageId, make.language());
    if (!explanation.empty()) make.Add(kKeyExplanationLabel, explanation);
  }

  const std::string modifiers = GetModifierName(modifierByte, make.language());
  if (modifiers.empty())
    make.Add(kModifierLabel, kNone);
  else
    make.Add(kModifierLabel, modifiers);
}

// Modes 1, 2 and 8. Simultaneous clicks exist only in mode 1.
void AddButtonLine(LineMaker& make, std::uint8_t buttonCode, bool simultaneousAllowed) {
  switch (buttonCode) {
    case 1: make.Add(kButtonLabel, kLeft); return;
    case 2: make.Add(kButtonLabel, kRight); return;
    case 4: make.Add(kButtonLabel, kCentre); return;
    default: break;
  }
  if (!simultaneousAllowed) return;
  switch (buttonCode) {
    case 3: make.Add(kButtonLabel, kLeftRightTogether); return;
    case 5: make.Add(kButtonLabel, kLeftCentreTogether); return;
    case 6: make.Add(kButtonLabel, kRightCentreTogether); return;
    case 7: make.Add(kButtonLabel, kAllTogether); return;
    default: return;
  }
}

// Modes 3 and 4. Returns false when the button is unknown and no click line was added.
bool AddModifierPlusClickLines(LineMaker& make, std::uint8_t modifierByte, std::uint8_t buttonCode,
                               bool doubleClick) {
  make.Add(kModifierLabel, GetModifierName(modifierByte, make.language()));
  switch (buttonCode) {
    case 1: make.Add(kClickLabel, doubleClick ? kLeftDoubleClick : kLeftClick); return true;
    case 2: make.Add(kClickLabel, doubleClick ? kRightDoubleClick : kRightClick); return true;
    case 4: make.Add(kClickLabel, doubleClick ? kCentreDoubleClick : kCentreClick); return true;
    default: return false;
  }
}

// The word for a pointer direction; nullptr for a pair that names none.
const MarkedText* PointerDirectionWord(std::uint8_t x, std::uint8_t y) {
  if (x == 1 && y == 0) return &kRight;
  if (x == 255 && y == 0) return &kLeft;
  if (x == 0 && y == 1) return &kDown;
  if (x == 0 && y == 255) return &kUp;
  if (x == 1 && y == 1) return &kDownRight;
  if (x == 1 && y == 255) return &kUpRight;
  if (x == 255 && y == 255) return &kUpLeft;
  if (x == 255 && y == 1) return &kDownLeft;
  return nullptr;
}

const MarkedText* WheelDirectionWord(std::uint8_t direction) {
  if (direction == 1) return &kForward;
  if (direction == 255) return &kBackward;
  return nullptr;
}

constexpr std::string_view kNoDirection = "-----";

// Tenths as "10.5", whole values without a decimal part ("10").
std::string FormatTenths(std::uint16_t tenths, const std::string& decimalSeparator) {
  // The whole part is written even when it is 0: 5 tenths with "." as separator become "0.5".
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += decimalSeparator + std::to_string(tenths % 10);
  return text;
}

// Modes 5..8, after the mode's own lines.
void AddRateLines(LineMaker& make, const PedalRecord& record, const RateFieldOffsets& at,
                  const std::string& decimalSeparator) {
  const RateFields f = ReadRateFields(record.CommonData, at);
  make.Add(kAdditionLabel, std::to_string(f.Addition));
  make.Add(kIncrementIntervalLabel, std::to_string(f.IncrementInterval));
  make.Add(kAdditionIncrementLabel, std::to_string(f.AdditionIncrement));

  switch (record.OutputMode) {
    case ContinuousKeyOutput:
    case ContinuousClick:
      make.Add(kSpeedLabel, make.WithUnit(FormatTenths(f.SpeedIndex, decimalSeparator), kPerSecond));
      break;
    case PointerMove:
      make.Add(kSpeedLabel, make.WithUnit(std::to_string(f.SpeedIndex), kDotsPerSecond));
      break;
    default:
      make.Add(kSpeedLabel, make.WithUnit(std::to_string(f.SpeedIndex), kPerSecond));
      break;
  }

  // Acceleration is on exactly when AdditionIncrement is not 0; the stored index of an
  // acceleration that is off is not shown.
  if (f.AdditionIncrement == 0) {
    make.Add(kAccelerationLabel, kAccelerationOff);
    make.Add(kAccelerationIndexLabel, "0");
  } else {
    make.Add(kAccelerationLabel, kAccelerationOn);
    make.Add(kAccelerationIndexLabel, std::to_string(f.AccelerationIndex));
  }

  if (f.NumberOfRepeats == 0)
    make.Add(kRepetitionLabel, kUntilReleased);
  else
    make.Add(kRepeatsLabel, std::to_string(f.NumberOfRepeats));
}

// "%1番目の出力" with the output's number in place of %1.
std::string OutputLabel(const LineMaker& make, int n) {
  return WithArguments(make.Text(kOutputLabel), {std::to_string(n)});
}

void AddPluralOutputLines(LineMaker& make, const PedalRecord& record) {
  const CommonBlock& common = record.CommonData;
  const int numberOfOutput = ReadNumberOfOutput(common);
  const std::uint16_t repeats = IntoValue16(common, kPskoRepeatsOffset);

  make.Add(kOnTimeLabel, make.WithUnit(std::to_string(ReadOnTime(common)), kMilliseconds));
  make.Add(kIntervalTimeLabel, make.WithUnit(std::to_string(ReadIntervalTime(common)), kMilliseconds));
  make.Add(kNumberOfOutputLabel, std::to_string(numberOfOutput));
  if (repeats == 0) {
    make.Add(kRepetitionLabel, kUntilReleased);
  } else {
    make.Add(kRepeatsLabel, std::to_string(repeats));
    make.Add(kRepeatUnitLabel, ReadSeries(common) ? kUnitSeries : kUnitOutput);
  }

  // Output 1 is always listed; a count above 10 (only a device can store one) lists
  // every output the record has, and no more.
  const int lastOutput = std::clamp(numberOfOutput, 1, kMaxOutputs);
  for (int n = 1; n <= lastOutput; ++n)
    make.AddLabelled(OutputLabel(make, n), DescribeOutputEntry(ReadOutputEntry(record, n), make.language()));
}

std::string Join(const Lines& lines) {
  // Counts one line break more than is written, so the reserved space is enough for the whole
  // text.
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + kDescriptionLineBreak.size();
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Breaks go between lines only; DescribeSetting adds a closing one itself where it is wanted.
    if (i != 0) text += kDescriptionLineBreak;
    text += lines[i];
  }
  return text;
}

}  // namespace

std::string OutputModeName(std::uint8_t outputMode, Language language) {
  if (outputMode >= kModeNames.size()) return {};
  return std::string(TextIn(language, kModeNames[outputMode]));
}

std::string DescribeOutputEntry(const OutputEntry& entry, Language language) {
  std::string text;
  const std::string modifiers = GetModifierName(entry.ModifierByte, language);
  // Pieces are appended one by one: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // "literal" + string.
  if (!modifiers.empty()) text.append("[").append(modifiers).append("] + ");
  // Key1 always counts, also when it is 0 ("[なし]"); a usage ID above 231 shows as "[]".
  text.append("[").append(GetKeyName(entry.Keys[0], language)).append("]");
  for (std::size_t k = 1; k < entry.Keys.size() && entry.Keys[k] != 0; ++k)
    text.append(" + [").append(GetKeyName(entry.Keys[k], language)).append("]");
  return text;
}

std::string DescribeSetting(const PedalRecord& record, const std::string& decimalSeparator) {
  return DescribeSetting(record, Language::Japanese, decimalSeparator);
}

std::string DescribeSetting(const PedalRecord& record, Language language, const std::string& decimalSeparator) {
  const std::uint8_t mode = record.OutputMode;
  if (mode >= kModeNames.size()) return {};
  const CommonBlock& common = record.CommonData;

  LineMaker make(language);
  make.lines.reserve(16);
  make.Add(kFunctionLabel, kModeNames[mode]);
  bool endsWithLineBreak = false;

  switch (mode) {
    case KeyOutput:
    case ContinuousKeyOutput:
      AddKeyLines(make, common[0], common[1]);
      break;
    case Click:
      AddButtonLine(make, common[0], true);
      break;
    case DoubleClick:
    case ContinuousClick:
      AddButtonLine(make, common[0], false);
      break;
    case ModifierPlusClick:
    case ModifierPlusDoubleClick:
      // The modifier line keeps its line break even when no click line follows.
      endsWithLineBreak =
          !AddModifierPlusClickLines(make, common[0], common[1], mode == ModifierPlusDoubleClick);
      break;
    case PointerMove: {
      const MarkedText* word = PointerDirectionWord(common[0], common[1]);
      make.Add(kMoveDirectionLabel, word ? make.Text(*word) : std::string(kNoDirection));
      break;
    }
    case WheelRotation: {
      const MarkedText* word = WheelDirectionWord(common[0]);
      make.Add(kWheelDirectionLabel, word ? make.Text(*word) : std::string(kNoDirection));
      break;
    }
    case PluralSimultaneousKeyOutput:
      AddPluralOutputLines(make, record);
      break;
    default:
      break;
  }

  if (const auto rateOffsets = RateOffsetsOf(mode)) AddRateLines(make, record, *rateOffsets, decimalSeparator);

  std::string text = Join(make.lines);
  if (endsWithLineBreak) text += kDescriptionLineBreak;
  return text;
}

// Empty text gives no lines, and a closing break adds no empty line at the end, so a description
// ending in its modifier line splits cleanly. Two breaks in a row do give an empty line between
// them.
std::vector<std::string> SplitDescriptionLines(std::string_view description) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < description.size()) {
    const auto end = description.find(kDescriptionLineBreak, start);
    if (end == std::string_view::npos) {
      lines.emplace_back(description.substr(start));
      break;
    }
    lines.emplace_back(description.substr(start, end - start));
    start = end + kDescriptionLineBreak.size();
  }
  return lines;
}

}  // namespace tredbox
