#include "model/plural_key_outputs.h"

#include <algorithm>

#include "model/key_catalogue.h"
#include "model/modifier_names.h"
#include "model/spoken_key_name.h"
#include "model/text_catalogue.h"

namespace tredbox {

namespace {

constexpr int kMaxKeys = kKeysPerOutput;

std::size_t Index(int row) { return static_cast<std::size_t>(row); }

// Hands out the next letter for key 1 of a new output, a..z and round again.
std::uint8_t TakeNewOutputCharacter(PluralKeyOutputs& outputs) {
  const std::uint8_t character = outputs.PSKO_NewOutputCharacter;
  outputs.PSKO_NewOutputCharacter =
      character >= kLastNewOutputCharacter ? kFirstNewOutputCharacter : static_cast<std::uint8_t>(character + 1);
  return character;
}

// Hands out the next digit of a row's counter, 1..9, 0 and round again.
std::uint8_t TakeNewKeyNumber(PluralKeyOutputs& outputs, int row) {
  std::int32_t& counter = outputs.PSKO_NewKeyNumber[Index(row)];
  const std::int32_t key = counter;
  counter = counter >= kHighestNewKeyNumber ? kLowestNewKeyNumber : counter + 1;
  return static_cast<std::uint8_t>(key);
}

void ClearRow(PluralKeyOutputs& outputs, int row) {
  outputs.PSKO_KeyData[Index(row)] = KeyDataRow{};
  outputs.PSKO_NumberOfKeys[Index(row)] = 1;
  outputs.PSKO_NumberOfKeysOriginal[Index(row)] = 1;
  outputs.PSKO_SelectedKey[Index(row)] = 1;
}

// A new output at row: no modifier, the next letter as its one key.
void MakeNewOutput(PluralKeyOutputs& outputs, int row) {
  ClearRow(outputs, row);
  outputs.PSKO_KeyData[Index(row)][1] = TakeNewOutputCharacter(outputs);
}

// Moves everything that belongs to an output (not the row's key counter) from one row to another.
void MoveRow(PluralKeyOutputs& outputs, int from, int to) {
  outputs.PSKO_KeyData[Index(to)] = outputs.PSKO_KeyData[Index(from)];
  outputs.PSKO_NumberOfKeys[Index(to)] = outputs.PSKO_NumberOfKeys[Index(from)];
  outputs.PSKO_NumberOfKeysOriginal[Index(to)] = outputs.PSKO_NumberOfKeysOriginal[Index(from)];
  outputs.PSKO_SelectedKey[Index(to)] = outputs.PSKO_SelectedKey[Index(from)];
}

}  // namespace

std::string PluralKeyWarningText(PluralKeyWarning warning, Language language) {
  static constexpr MarkedText kKeyCountWithoutKey = TREDBOX_TEXT(
      "PluralKeyWarnings", "(UsageID:0)[なし]の場合，この出力のキーの数は2以上に変更できません．");
  static constexpr MarkedText kNoneOnlyForFirstKey =
      TREDBOX_TEXT("PluralKeyWarnings", "(UsageID:0)[なし]を選ぶことができるのは，1番目のキーだけです．");
  static constexpr MarkedText kNoneShrinksKeyCount =
      TREDBOX_TEXT("PluralKeyWarnings", "(UsageID:0)[なし]を選んだ場合，この出力のキーの数は1に変更されます．");
  // The second line of every warning.
  static constexpr MarkedText kNoneOutputsNothing =
      TREDBOX_TEXT("PluralKeyWarnings", "[なし]は何も出力しないのと同じです．");
  const MarkedText* first = nullptr;
  switch (warning) {
    case PluralKeyWarning::None: return {};
    case PluralKeyWarning::KeyCountWithoutKey: first = &kKeyCountWithoutKey; break;
    case PluralKeyWarning::NoneOnlyForFirstKey: first = &kNoneOnlyForFirstKey; break;
    case PluralKeyWarning::NoneShrinksKeyCount: first = &kNoneShrinksKeyCount; break;
  }
  if (!first) return {};
  return std::string(TextIn(language, *first)).append("\r\n").append(TextIn(language, kNoneOutputsNothing));
}

PluralKeyOutputs CreatePluralKeyTables() { return PluralKeyOutputs{}; }

bool SelectOutput(PluralKeyOutputs& outputs, int row) {
  if (row < 0 || row >= outputs.PSKO_NumberOfOutput) return false;
  outputs.PSKO_SelectedOutput = row;
  return true;
}

bool AddOutput(PluralKeyOutputs& outputs) {
  if (outputs.PSKO_NumberOfOutput >= kMaxOutputs) return false;
  MakeNewOutput(outputs, outputs.PSKO_NumberOfOutput);
  ++outputs.PSKO_NumberOfOutput;
  return true;
}

bool InsertOutput(PluralKeyOutputs& outputs) {
  if (outputs.PSKO_NumberOfOutput >= kMaxOutputs) return false;
  for (int row = outputs.PSKO_NumberOfOutput; row > outputs.PSKO_SelectedOutput; --row) MoveRow(outputs, row - 1, row);
  MakeNewOutput(outputs, outputs.PSKO_SelectedOutput);
  ++outputs.PSKO_NumberOfOutput;
  return true;
}

bool DeleteOutput(PluralKeyOutputs& outputs) {
  if (outputs.PSKO_NumberOfOutput <= 1) return false;
  const int last = outputs.PSKO_NumberOfOutput - 1;
  for (int row = outputs.PSKO_SelectedOutput; row < last; ++row) MoveRow(outputs, row + 1, row);
  ClearRow(outputs, last);
  outputs.PSKO_NumberOfOutput = last;
  if (outputs.PSKO_SelectedOutput >= outputs.PSKO_NumberOfOutput) outputs.PSKO_SelectedOutput = last - 1;
  return true;
}

PluralKeyWarning ChangeNumberOfKeys(PluralKeyOutputs& outputs, int numberOfKeys) {
  const int row = outputs.PSKO_SelectedOutput;
  const std::size_t o = Index(row);
  KeyDataRow& keys = outputs.PSKO_KeyData[o];
  const int before = outputs.PSKO_NumberOfKeys[o];
  int count = std::clamp(numberOfKeys, 1, kMaxKeys);
  if (count == before) return PluralKeyWarning::None;

  PluralKeyWarning warning = PluralKeyWarning::None;
  // "None" as key 1 outputs nothing, so it takes no further keys: any change ends at one
  // key. Only a raise is refused with the warning; a count read from a device that was
  // above one is simply lowered.
  if (keys[1] == 0) {
    if (count > before) warning = PluralKeyWarning::KeyCountWithoutKey;
    count = 1;
  }
  outputs.PSKO_NumberOfKeysOriginal[o] = before;
  outputs.PSKO_NumberOfKeys[o] = count;
  if (count < outputs.PSKO_SelectedKey[o]) outputs.PSKO_SelectedKey[o] = count;
  // A jump of several steps behaves as that many single steps: every position after
  // the new count is cleared, every new position gets its own next digit, so the keys
  // stay packed from key 1 and end at the first 0.
  if (count < before) {
    for (int position = count + 1; position <= kMaxKeys; ++position) keys[Index(position)] = 0;
  } else if (count > before) {
    for (int position = before + 1; position <= count; ++position) keys[Index(position)] = TakeNewKeyNumber(outputs, row);
  }
  outputs.PSKO_NumberOfKeysOriginal[o] = count;
  return warning;
}

bool ChooseKeyNumber(PluralKeyOutputs& outputs, int keyNumber) {
  const std::size_t o = outputs.Selected();
  if (keyNumber < 1 || keyNumber > outputs.PSKO_NumberOfKeys[o]) return false;
  outputs.PSKO_SelectedKey[o] = keyNumber;
  return true;
}

PluralKeyWarning ChooseKey(PluralKeyOutputs& outputs, int usageId) {
  if (usageId < 0 || usageId > kLastUsageId) return PluralKeyWarning::None;
  const std::size_t o = outputs.Selected();
  KeyDataRow& keys = outputs.PSKO_KeyData[o];
  const int selectedKey = outputs.PSKO_SelectedKey[o];
  if (usageId >= 1) {
    keys[Index(selectedKey)] = static_cast<std::uint8_t>(usageId);
    return PluralKeyWarning::None;
  }
  // "None" would end the key list early if it stood after key 1.
  if (selectedKey != 1) return PluralKeyWarning::NoneOnlyForFirstKey;
  if (outputs.PSKO_NumberOfKeys[o] > 1) {
    outputs.PSKO_NumberOfKeys[o] = 1;
    outputs.PSKO_NumberOfKeysOriginal[o] = 1;
    for (int position = 1; position <= kMaxKeys; ++position) keys[Index(position)] = 0;
    return PluralKeyWarning::NoneShrinksKeyCount;
  }
  keys[1] = 0;
  return PluralKeyWarning::None;
}

void SetModifiers(PluralKeyOutputs& outputs, std::uint8_t modifierByte) { outputs.SelectedRow()[0] = modifierByte; }

namespace {

// The line with each key named by `keyName` in `language`.
std::string LineOfOutput(const KeyDataRow& row, int numberOfKeys, Language language,
                         std::string (*keyName)(int, Language)) {
  const std::string modifiers = GetModifierName(row[0], language);
  std::string line;
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about "literal" + string.
  if (!modifiers.empty()) line.append("[").append(modifiers).append("] + ");
  line.append("[").append(keyName(row[1], language)).append("]");
  const int count = std::clamp(numberOfKeys, 1, kMaxKeys);
  for (int key = 2; key <= count; ++key) line.append(" + [").append(keyName(row[Index(key)], language)).append("]");
  return line;
}

}  // namespace

std::string OutputLine(const KeyDataRow& row, int numberOfKeys, Language language) {
  return LineOfOutput(row, numberOfKeys, language, GetKeyName);
}

std::string SpokenOutputLine(const KeyDataRow& row, int numberOfKeys, Language language) {
  return LineOfOutput(row, numberOfKeys, language, SpokenKeyName);
}

}  // namespace tredbox
