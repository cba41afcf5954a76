#pragma once
// Mode 9 (PluralSimultaneousKeyOutput): a series of one to ten outputs, each pressing up
// to six keys together with modifiers, held for the on time, the interval time between
// two outputs, repeated until release or a set number of times counted in outputs or in
// whole series. Every byte of CommonData and of AdditionalData.

#include <cstdint>
#include <vector>

#include "model/pedal_record.h"
#include "model/plural_key_outputs.h"

namespace tredbox {

inline constexpr std::uint16_t kPluralKeyDefaultTime = 10;      // ms, on and interval time
inline constexpr std::uint16_t kPluralKeyDefaultRepeats = 10;   // the repeat count shown
inline constexpr std::uint8_t kPluralKeyDefaultOutputs = 2;     // for a count outside 1..10
inline constexpr std::uint8_t kPluralKeyReplacementKey = 4;     // for a key byte above 231

struct PluralKeyOutputSetting {
  static constexpr std::uint8_t kMode = PluralSimultaneousKeyOutput;
  std::uint16_t OnTime = kPluralKeyDefaultTime;        // ms, SettingNumber::OnTime's range
  std::uint16_t IntervalTime = kPluralKeyDefaultTime;  // ms, SettingNumber::IntervalTime's range
  std::uint16_t NumberOfRepeats = 0;                   // 0: until the pedal is released
  bool Series = false;                                 // RepeatUnit: whole series, not outputs
  // Outputs 1..10 in order. Key 1 always counts; keys 2..6 up to the first 0, every key
  // after it 0.
  std::vector<OutputEntry> Outputs;

  // Reads the times, the unit, the repeats and the first NumberOfOutput outputs (never
  // more than 10), each up to its first 0 key after key 1.
  static PluralKeyOutputSetting Decode(const PedalRecord& record);
  // Mode 9 and every byte of both blocks: times and output count held to their ranges
  // (setting_ranges.h), the unit (a single output is always counted in outputs), the
  // repeats, and all ten entries, those after the last output as zeros.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair, in the record itself: an on or interval time
  // outside its range becomes 10, an output count outside its range becomes 2 (the unit
  // bit kept), and a key above 231 among an output's keys becomes 4 ("a"), the key the
  // key output editor puts in place of such a byte.
  static void Repair(PedalRecord& record);
  friend bool operator==(const PluralKeyOutputSetting&, const PluralKeyOutputSetting&) = default;
};

// The editor's tables of the setting's outputs: rows replaced (counts from the keys,
// key 1 chosen, output 1 selected), the counters kept.
void LoadOutputs(PluralKeyOutputs& outputs, const std::vector<OutputEntry>& entries);
// The outputs in use, as the setting holds them.
std::vector<OutputEntry> OutputEntriesOf(const PluralKeyOutputs& outputs);

// The outputs shown for a pedal in another mode: three outputs built with the counters
// of the tables given ([(左)Shift] + [a], [b], [c] + [2] on new tables), output 1 selected.
void SetPluralKeyDefaults(PluralKeyOutputs& outputs);

}  // namespace tredbox
