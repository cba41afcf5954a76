#pragma once
// The editable outputs of a plural simultaneous key output setting (mode 9): one to ten
// outputs, each pressing up to six keys together with a modifier byte, and the counters
// that hand out keys to new outputs (the letters a..z in turn) and to keys added by
// raising a key count (the digits, one counter per list position).
//
// Every operation keeps these rules, which are the record's rules seen from the outputs:
//   - 1 <= PSKO_NumberOfOutput <= 10 and 0 <= PSKO_SelectedOutput < PSKO_NumberOfOutput;
//   - per output in use: 1 <= key count <= 6, keys 2..count non-zero, every key after the
//     count 0, key 1 is 0 ("none") only with a count of 1, 1 <= selected key <= count;
//   - rows from PSKO_NumberOfOutput on are all zero with count 1 and selected key 1.
// (A record read from a device may hold key 1 = 0 with further keys; decoding keeps that
// as it is, and every operation below still keeps the other rules for such an output.)

#include <array>
#include <cstdint>
#include <string>

#include "model/language.h"
#include "model/pedal_record.h"

namespace tredbox {

// One output: column 0 the modifier byte, columns 1..6 keys 1..6 (an OutputEntry's layout).
using KeyDataRow = std::array<std::uint8_t, kOutputEntrySize>;

inline constexpr std::uint8_t kFirstNewOutputCharacter = 4;   // usage "a"
inline constexpr std::uint8_t kLastNewOutputCharacter = 29;   // usage "z"
inline constexpr std::int32_t kFirstNewKeyNumber = 31;        // usage "2"
inline constexpr std::int32_t kLowestNewKeyNumber = 30;       // usage "1"
inline constexpr std::int32_t kHighestNewKeyNumber = 39;      // usage "0"

struct PluralKeyOutputs {
  std::array<KeyDataRow, kMaxOutputs> PSKO_KeyData{};
  std::int32_t PSKO_NumberOfOutput = 1;
  std::int32_t PSKO_SelectedOutput = 0;
  std::array<std::int32_t, kMaxOutputs> PSKO_NumberOfKeys{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // The count before the change being processed; equal to PSKO_NumberOfKeys otherwise.
  std::array<std::int32_t, kMaxOutputs> PSKO_NumberOfKeysOriginal{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::array<std::int32_t, kMaxOutputs> PSKO_SelectedKey{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Per list position (row index), not per output: Insert and Delete leave it in place.
  std::array<std::int32_t, kMaxOutputs> PSKO_NewKeyNumber{31, 31, 31, 31, 31, 31, 31, 31, 31, 31};
  std::uint8_t PSKO_NewOutputCharacter = kFirstNewOutputCharacter;

  // The selected output's row and its fields.
  KeyDataRow& SelectedRow() { return PSKO_KeyData[Selected()]; }
  const KeyDataRow& SelectedRow() const { return PSKO_KeyData[Selected()]; }
  std::size_t Selected() const { return static_cast<std::size_t>(PSKO_SelectedOutput); }

  friend bool operator==(const PluralKeyOutputs&, const PluralKeyOutputs&) = default;
};

// The three refusals and corrections the editing operations report to the user.
enum class PluralKeyWarning {
  None,
  KeyCountWithoutKey,     // the count of an output whose key 1 is "none" was changed
  NoneOnlyForFirstKey,    // "none" chosen for key 2..6
  NoneShrinksKeyCount,    // "none" chosen for key 1 of an output with several keys
};
// The message text of a warning in `language`; empty for None.
std::string PluralKeyWarningText(PluralKeyWarning warning, Language language = Language::Japanese);

// The tables as a new dialog creates them: all rows zero, counts and selected keys 1,
// counters at their start values, one output selected.
PluralKeyOutputs CreatePluralKeyTables();

// Makes row the selected output; false (and no change) when row is not an output in use.
bool SelectOutput(PluralKeyOutputs& outputs, int row);

// Appends a new output (next letter as key 1). False with ten outputs already.
bool AddOutput(PluralKeyOutputs& outputs);
// Puts a new output at the selected row, moving it and the outputs after it one row
// down; the new output is then the selected one. False with ten outputs already.
bool InsertOutput(PluralKeyOutputs& outputs);
// Removes the selected output; the next one takes its row, or the new last one is
// selected. False with a single output.
bool DeleteOutput(PluralKeyOutputs& outputs);

// Sets the selected output's key count (clamped to 1..6). A raised count gives each new
// position the next digit of the row's counter, in order; a lowered count
// clears every position after it. An output whose key 1 is "none" keeps one key (a
// raise is refused with KeyCountWithoutKey; a lowering to any count ends at one key).
PluralKeyWarning ChangeNumberOfKeys(PluralKeyOutputs& outputs, int numberOfKeys);

// Chooses which key (1..count) of the selected output is edited; false when out of range.
bool ChooseKeyNumber(PluralKeyOutputs& outputs, int keyNumber);

// Puts usageId (0..231; other values change nothing) into the selected key of the
// selected output, with the rules for "none" (usage 0).
PluralKeyWarning ChooseKey(PluralKeyOutputs& outputs, int usageId);

// Sets the selected output's modifier byte.
void SetModifiers(PluralKeyOutputs& outputs, std::uint8_t modifierByte);

// The outputs list's line of one output, e.g. "[(左)Shift] + [a]" or "[c] + [2]".
std::string OutputLine(const KeyDataRow& row, int numberOfKeys, Language language = Language::Japanese);
// The same line as a screen reader says it: each key by its spoken name (SpokenKeyName),
// e.g. "[c] + [数字の2]".
std::string SpokenOutputLine(const KeyDataRow& row, int numberOfKeys, Language language = Language::Japanese);

}  // namespace tredbox
