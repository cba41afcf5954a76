#pragma once
// Mode 5 (ContinuousKeyOutput) as the Continuous Key Output tab shows it: a key without
// modifiers, a key with modifiers or modifiers alone, the rate (tenths of outputs per
// second, optional acceleration) and the repeats. All thirteen offsets of CommonData:
// ModifierByte, UsageID and the rate fields.

#include <cstdint>

#include "model/key_output_setting.h"
#include "model/pedal_record.h"
#include "model/rate_setting.h"

namespace tredbox {

// The tab's three modifier radio buttons: the Key Output tab's forms.
using ContinuousKeyForm = ModifierForm;

inline constexpr std::uint8_t kContinuousKeyDefaultUsageId = 79;  // the right-arrow key

struct ContinuousKeyOutputValues {
  ContinuousKeyForm Form = ContinuousKeyForm::NoModifiers;
  std::uint8_t ModifierByte = 0;  // the ticked boxes (kept, though not written, under No)
  std::uint8_t UsageId = kContinuousKeyDefaultUsageId;  // the selected key; 0 = none selected
  RateValues Rate = RateDefaults(ContinuousKeyOutput);
  friend bool operator==(const ContinuousKeyOutputValues&, const ContinuousKeyOutputValues&) = default;
};

// Reads the record as mode 5. Neither modifier nor key, or a usage ID above 231, is
// repaired to usage ID 79 in the record; index repairs as DecodeRate. The form is No
// without modifiers, Only without a key, otherwise With.
ContinuousKeyOutputValues DecodeContinuousKeyOutput(PedalRecord& record);
// No modifiers, right arrow, nothing ticked, 1.0 per second (speed 10), acceleration 100,
// accelerated, until release, count 10.
ContinuousKeyOutputValues ContinuousKeyOutputDefaults();
// Writes mode 5, ModifierByte (0 under No), UsageID (0 under Only) and the rate fields.
void EncodeContinuousKeyOutput(PedalRecord& record, const ContinuousKeyOutputValues& values);

// The Program rule is the Key Output tab's (KeyOutputProgramEnabled): allowed under No
// modifiers, otherwise (With, Only, or no form chosen yet) only with a modifier ticked.

}  // namespace tredbox
