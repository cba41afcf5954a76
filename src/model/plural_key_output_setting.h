#pragma once
// Mode 9 (plural simultaneous key output) between the pedal setting record and the
// values its editor shows: decoding with the repairs a loaded record needs, the
// defaults of a pedal in another mode, and encoding into every byte of the record's
// parameter and extension blocks.

#include <cstdint>

#include "model/pedal_record.h"
#include "model/plural_key_outputs.h"

namespace tredbox {

inline constexpr std::uint16_t kPluralKeyDefaultTime = 10;      // ms, on and interval time
inline constexpr std::uint16_t kPluralKeyDefaultRepeats = 10;   // the repeat count shown
inline constexpr std::uint8_t kPluralKeyDefaultOutputs = 2;     // for a count outside 1..10
inline constexpr std::uint8_t kPluralKeyReplacementKey = 4;     // for a key byte above 231

struct PluralKeySetting {
  std::uint16_t OnTime = kPluralKeyDefaultTime;        // 1..4095 ms
  std::uint16_t IntervalTime = kPluralKeyDefaultTime;  // 1..4095 ms
  bool UntilRelease = true;                            // repeat until the pedal is released
  std::uint16_t NumberOfRepeats = kPluralKeyDefaultRepeats;  // 1..65535, used without UntilRelease
  bool Series = false;                                 // repeat unit: true whole series, false outputs
  PluralKeyOutputs Outputs;
  friend bool operator==(const PluralKeySetting&, const PluralKeySetting&) = default;
};

// Reads a mode-9 record into setting. The outputs' rows are replaced (output 1 selected);
// their counters are kept. Repairs in the record itself: an on or interval time of 0
// becomes 10, an output count of 0 or above 10 becomes 2 (the unit bit kept), and a key
// above 231 among an output's keys becomes 4 ("a"), the key the key output editor puts
// in place of such a byte. Key 1 counts whatever its value; keys 2..6 up to the first 0.
void DecodePluralKeySetting(PedalRecord& record, PluralKeySetting& setting);

// The setting shown for a pedal in another mode: three outputs built with the counters
// of the outputs given ([(左)Shift] + [a], [b], [c] + [2] on new tables), repeat until
// release with a count of 10 shown, unit Output, output 1 selected. The times are left
// as they are.
void SetPluralKeyDefaults(PluralKeySetting& setting);

// Writes mode 9 and every byte of CommonData and AdditionalData from setting: times,
// output count with unit (a single output is always counted in outputs), the repeat
// count (0 for until release) and all ten rows, the unused ones as zeros. Times are
// held to 1..4095 and a set repeat count to at least 1, the editor's ranges.
void EncodePluralKeySetting(const PluralKeySetting& setting, PedalRecord& record);

}  // namespace tredbox
