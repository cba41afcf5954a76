#pragma once
// Mode 0 (KeyOutput) as the advanced dialog's Key Output tab shows it: a key without
// modifiers, a key with modifiers, or modifiers alone. Offsets 0 (ModifierByte) and
// 1 (UsageID) of CommonData; nothing else.

#include <cstdint>

#include "model/pedal_record.h"

namespace tredbox {

enum class ModifierForm : std::uint8_t { NoModifiers, WithModifiers, OnlyModifiers };

struct KeyOutputValues {
  ModifierForm Form = ModifierForm::NoModifiers;
  std::uint8_t ModifierByte = 0;  // the ticked modifier boxes (kept, though unused, under No)
  std::uint8_t UsageId = 0;       // the selected key; 0 = no key selected
  friend bool operator==(const KeyOutputValues&, const KeyOutputValues&) = default;
};

inline constexpr std::uint8_t kKeyOutputDefaultUsageId = 4;  // "a"

// The load repair of a key and its modifiers: neither set, or a usage ID beyond the
// catalogue, becomes `replacement`.
void RepairKeyAndModifiers(std::uint8_t modifierByte, std::uint8_t& usageId, std::uint8_t replacement);
// What a repaired pair shows: No without modifiers, Only without a key, otherwise With.
KeyOutputValues KeyOutputValuesOf(std::uint8_t modifierByte, std::uint8_t usageId);

// Decodes a mode-0 record, repairing offset 1 in the record itself.
KeyOutputValues DecodeKeyOutput(PedalRecord& record);
// No modifiers, key "a", nothing ticked.
KeyOutputValues KeyOutputDefaults();
// Writes mode 0, offset 0 (0 under No) and offset 1 (0 under Only).
void EncodeKeyOutput(PedalRecord& record, const KeyOutputValues& values);

// Program is allowed under No modifiers, otherwise only with a modifier ticked.
bool KeyOutputProgramEnabled(bool noModifiersChecked, std::uint8_t tickedModifiers);

}  // namespace tredbox
