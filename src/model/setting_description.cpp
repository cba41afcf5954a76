/*
 * Builds the Japanese text that describes one pedal record, a bracketed label and its value on
 * each line. DescribeSetting starts with the mode's name, has the mode's helper append its lines,
 * adds the rate lines where the mode has rate offsets, and joins the result with
 * kDescriptionLineBreak. The helpers append to one shared vector, so call order is display order.
 * Nothing is repaired on the way: an unknown value shows as a placeholder or an empty name, or
 * adds no line. SplitDescriptionLines cuts such a text into lines again.
 */
#include "model/setting_description.h"

#include <algorithm>
#include <array>

#include "model/key_catalogue.h"
#include "model/modifier_names.h"

namespace tredbox {

namespace {

using Lines = std::vector<std::string>;

// Indexed by OutputMode, so the order must follow the mode numbers. The array's size is also the
// limit for a known mode: 10 and above give an empty name and an empty description.
constexpr std::array<std::string_view, 10> kModeNames = {
    "キー出力",
    "クリック",
    "ダブルクリック",
    "モディファイア プラス クリック",
    "モディファイア プラス ダブルクリック",
    "連続キー出力",
    "マウスポインタ移動",
    "ホイール回転",
    "連続クリック",
    "複数同時キー出力",
};

std::string Str(std::string_view text) { return std::string(text); }

// Modes 0 and 5: key, its explanation when it has one, modifiers.
void AddKeyLines(Lines& lines, std::uint8_t modifierByte, std::uint8_t usageId) {
  if (usageId == 0)
    lines.push_back("[キー] なし");
  else if (usageId > kLastUsageId)
    lines.push_back("[キー] ---");
  else
    lines.push_back("[キー] " + GetKeyName(usageId));

  // The range is tested again so that the explanation is looked up only for a real key, not for 0
  // or a value shown as "---".
  if (usageId >= 1 && usageId <= kLastUsageId) {
    const std::string explanation = GetKeyExplanation(usageId);
    if (!explanation.empty()) lines.push_back("[キー説明] " + explanation);
  }

  const std::string modifiers = GetModifierName(modifierByte);
  // A missing modifier is spelled out here, while DescribeOutputEntry leaves the modifier part
  // out.
  lines.push_back(modifiers.empty() ? Str("[モディファイア] なし") : "[モディファイア] " + modifiers);
}

// Modes 1, 2 and 8. Simultaneous clicks exist only in mode 1.
void AddButtonLine(Lines& lines, std::uint8_t buttonCode, bool simultaneousAllowed) {
  // The code is a set of bits, 1 left, 2 right and 4 middle, so 5 means left and middle together.
  // Single buttons come first because they count in every mode that calls this.
  switch (buttonCode) {
    case 1: lines.push_back("[ボタン] 左"); return;
    case 2: lines.push_back("[ボタン] 右"); return;
    case 4: lines.push_back("[ボタン] 中央"); return;
    default: break;
  }
  // In modes 2 and 8 a combined code such as 3 therefore adds no button line, just like 0 or 8 in
  // any mode.
  if (!simultaneousAllowed) return;
  switch (buttonCode) {
    case 3: lines.push_back("[ボタン] 左, 右ボタン 同時クリック"); return;
    case 5: lines.push_back("[ボタン] 左, 中央ボタン 同時クリック"); return;
    case 6: lines.push_back("[ボタン] 右, 中央ボタン 同時クリック"); return;
    case 7: lines.push_back("[ボタン] 左, 右, 中央ボタン 同時クリック"); return;
    default: return;
  }
}

// Modes 3 and 4. Returns false when the button is unknown and no click line was added.
bool AddModifierPlusClickLines(Lines& lines, std::uint8_t modifierByte, std::uint8_t buttonCode,
                               bool doubleClick) {
  // Added before the button is checked, and also when the modifier name is empty, so this line is
  // present whatever the button byte holds.
  lines.push_back("[モディファイア] " + GetModifierName(modifierByte));
  std::string_view click;
  switch (buttonCode) {
    case 1: click = doubleClick ? "[クリック] (左ボタン) ダブルクリック" : "[クリック] 左ボタン クリック"; break;
    case 2: click = doubleClick ? "[クリック] 右ボタン ダブルクリック" : "[クリック] 右ボタン クリック"; break;
    case 4: click = doubleClick ? "[クリック] 中央ボタン ダブルクリック" : "[クリック] 中央ボタン クリック"; break;
    // Combined codes such as 3 end here as well. The caller answers false with a closing line
    // break.
    default: return false;
  }
  lines.push_back(Str(click));
  return true;
}

// 255 stands for -1 and y grows downwards, so (1, 255) is upper right. (0, 0) and every other pair
// without a direction give the dashes.
std::string_view PointerDirectionWord(std::uint8_t x, std::uint8_t y) {
  if (x == 1 && y == 0) return "右";
  if (x == 255 && y == 0) return "左";
  if (x == 0 && y == 1) return "下";
  if (x == 0 && y == 255) return "上";
  if (x == 1 && y == 1) return "右下";
  if (x == 1 && y == 255) return "右上";
  if (x == 255 && y == 255) return "左上";
  if (x == 255 && y == 1) return "左下";
  return "-----";
}

std::string_view WheelDirectionWord(std::uint8_t direction) {
  if (direction == 1) return "前方";
  if (direction == 255) return "後方";
  return "-----";
}

// Tenths as "10.5", whole values without a decimal part ("10").
std::string FormatTenths(std::uint16_t tenths, const std::string& decimalSeparator) {
  // The whole part is written even when it is 0: 5 tenths with "." as separator become "0.5".
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += decimalSeparator + std::to_string(tenths % 10);
  return text;
}

// Modes 5..8, after the mode's own lines.
void AddRateLines(Lines& lines, const PedalRecord& record, const RateFieldOffsets& at,
                  const std::string& decimalSeparator) {
  // The offsets must belong to record.OutputMode, which picks the unit below; otherwise the
  // numbers would come from another mode's layout.
  const RateFields f = ReadRateFields(record.CommonData, at);
  // These three are printed as stored, not derived afresh from the indices, so a record whose
  // fields disagree shows that.
  lines.push_back("[Addition] " + std::to_string(f.Addition));
  lines.push_back("[Increment Interval] " + std::to_string(f.IncrementInterval));
  lines.push_back("[Addition Increment] " + std::to_string(f.AdditionIncrement));

  switch (record.OutputMode) {
    case ContinuousKeyOutput:
    case ContinuousClick:
      lines.push_back("[速度] " + FormatTenths(f.SpeedIndex, decimalSeparator) + " 回/秒");
      break;
    case PointerMove:
      lines.push_back("[速度] " + std::to_string(f.SpeedIndex) + " ドット/秒");
      break;
    // Wheel rotation comes here. It shares the unit of the continuous modes, but its index counts
    // whole steps, so it is not divided by ten.
    default:
      lines.push_back("[速度] " + std::to_string(f.SpeedIndex) + " 回/秒");
      break;
  }

  // Acceleration is on exactly when AdditionIncrement is not 0; the stored index of an
  // acceleration that is off is not shown.
  if (f.AdditionIncrement == 0) {
    // The 0 below is fixed text: EncodeRate stores an index of 1 when acceleration is off.
    lines.push_back("[加速] なし");
    lines.push_back("[加速指標] 0");
  } else {
    lines.push_back("[加速] あり");
    lines.push_back("[加速指標] " + std::to_string(f.AccelerationIndex));
  }

  if (f.NumberOfRepeats == 0)
    lines.push_back("[繰り返し] ペダルを離すまで");
  else
    lines.push_back("[繰り返し数] " + std::to_string(f.NumberOfRepeats));
}

void AddPluralOutputLines(Lines& lines, const PedalRecord& record) {
  const CommonBlock& common = record.CommonData;
  const int numberOfOutput = ReadNumberOfOutput(common);
  const std::uint16_t repeats = IntoValue16(common, kPskoRepeatsOffset);

  lines.push_back("[オンの時間] " + std::to_string(ReadOnTime(common)) + " ミリ秒");
  lines.push_back("[間の時間] " + std::to_string(ReadIntervalTime(common)) + " ミリ秒");
  // The count is shown as read, while the list below uses the clamped one: 12 prints 12 but lists
  // ten outputs, and 0 prints 0 but lists output 1.
  lines.push_back("[出力の数] " + std::to_string(numberOfOutput));
  if (repeats == 0) {
    lines.push_back("[繰り返し] ペダルを離すまで");
  } else {
    lines.push_back("[繰り返し数] " + std::to_string(repeats));
    // The unit has a line only beside a repeat count, since until release there is nothing to
    // count.
    lines.push_back(ReadSeries(common) ? Str("[繰り返しの単位] 組") : Str("[繰り返しの単位] 出力"));
  }

  // Output 1 is always listed; a count above 10 (only a device can store one) lists
  // every output the record has, and no more.
  const int lastOutput = std::clamp(numberOfOutput, 1, kMaxOutputs);
  for (int n = 1; n <= lastOutput; ++n)
    lines.push_back(std::string("[").append(std::to_string(n)).append("番目の出力] ").append(
        DescribeOutputEntry(ReadOutputEntry(record, n))));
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

std::string OutputModeName(std::uint8_t outputMode) {
  if (outputMode >= kModeNames.size()) return {};
  return Str(kModeNames[outputMode]);
}

std::string DescribeOutputEntry(const OutputEntry& entry) {
  std::string text;
  const std::string modifiers = GetModifierName(entry.ModifierByte);
  // Pieces are appended one by one: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // "literal" + string.
  if (!modifiers.empty()) text.append("[").append(modifiers).append("] + ");
  // Key1 always counts, also when it is 0 ("[なし]"); a usage ID above 231 shows as "[]".
  text.append("[").append(GetKeyName(entry.Keys[0])).append("]");
  // Stops at the first 0 after key 1, hiding whatever follows: keys 4, 0, 5 show only "[a]",
  // whereas 0, 5 show "[なし] + [b]".
  for (std::size_t k = 1; k < entry.Keys.size() && entry.Keys[k] != 0; ++k)
    text.append(" + [").append(GetKeyName(entry.Keys[k])).append("]");
  return text;
}

std::string DescribeSetting(const PedalRecord& record, const std::string& decimalSeparator) {
  const std::uint8_t mode = record.OutputMode;
  // Must come before kModeNames is indexed below.
  if (mode >= kModeNames.size()) return {};
  const CommonBlock& common = record.CommonData;

  Lines lines;
  lines.reserve(16);
  lines.push_back("[設定されている機能] " + Str(kModeNames[mode]));
  bool endsWithLineBreak = false;

  // The leading bytes change meaning with the mode: common[0] is a modifier byte for keys and
  // modifier clicks, a button code for plain clicks, and a direction for pointer and wheel.
  switch (mode) {
    case KeyOutput:
    case ContinuousKeyOutput:
      AddKeyLines(lines, common[0], common[1]);
      break;
    case Click:
      AddButtonLine(lines, common[0], true);
      break;
    case DoubleClick:
    case ContinuousClick:
      AddButtonLine(lines, common[0], false);
      break;
    case ModifierPlusClick:
    case ModifierPlusDoubleClick:
      // The modifier line keeps its line break even when no click line follows.
      endsWithLineBreak = !AddModifierPlusClickLines(lines, common[0], common[1], mode == ModifierPlusDoubleClick);
      break;
    case PointerMove:
      lines.push_back("[移動方向] " + Str(PointerDirectionWord(common[0], common[1])));
      break;
    case WheelRotation:
      lines.push_back("[回転方向] " + Str(WheelDirectionWord(common[0])));
      break;
    case PluralSimultaneousKeyOutput:
      AddPluralOutputLines(lines, record);
      break;
    default:
      break;
  }

  // Runs after the switch so that the rate follows the key, button or direction; modes without
  // rate offsets skip it.
  if (const auto rateOffsets = RateOffsetsOf(mode)) AddRateLines(lines, record, *rateOffsets, decimalSeparator);

  std::string text = Join(lines);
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
