#pragma once
// Mode 8 (ContinuousClick) as the Continuous Click tab shows it: the left, right or centre
// button, the rate (tenths of clicks per second, optional acceleration) and the repeats.
// Offsets 0..11 of CommonData; offset 12 is not the mode's.

#include <cstdint>

#include "model/pedal_record.h"
#include "model/rate_setting.h"

namespace tredbox {

struct ContinuousClickValues {
  std::uint8_t ButtonCode = 1;  // 1 left, 2 right, 4 centre
  RateValues Rate = RateDefaults(ContinuousClick);
  friend bool operator==(const ContinuousClickValues&, const ContinuousClickValues&) = default;
};

// Reads the record as mode 8. A ButtonCode other than 1, 2 or 4 is repaired to 1 in the
// record; index repairs as DecodeRate.
ContinuousClickValues DecodeContinuousClick(PedalRecord& record);
// Left, 1.0 per second (speed 10), acceleration 100, accelerated, until release, count 10.
ContinuousClickValues ContinuousClickDefaults();
// Writes mode 8, the button (a code other than 1, 2 or 4 is written as 1) and the rate
// fields; nothing else.
void EncodeContinuousClick(PedalRecord& record, const ContinuousClickValues& values);

}  // namespace tredbox
