#pragma once
// Mode 0 (KeyOutput): a key without modifiers, a key with modifiers, or modifiers alone.
// Offsets 0 (ModifierByte) and 1 (UsageID) of CommonData; nothing else.

#include <cstdint>

#include "model/pedal_record.h"

namespace tredbox {

struct KeyOutputSetting {
  static constexpr std::uint8_t kMode = KeyOutput;
  std::uint8_t ModifierByte = 0;
  std::uint8_t UsageID = 0;  // 0: modifiers alone (both 0: the pedal outputs nothing)

  // Offsets 0 and 1 as the record holds them.
  static KeyOutputSetting Decode(const PedalRecord& record);
  // Mode 0, offset 0 and offset 1.
  void Encode(PedalRecord& record) const;
  // The advanced dialog's load repair, in the record itself: neither modifier nor key,
  // or a usage ID beyond the catalogue, becomes key "a".
  static void Repair(PedalRecord& record);
  friend bool operator==(const KeyOutputSetting&, const KeyOutputSetting&) = default;
};

inline constexpr std::uint8_t kKeyOutputDefaultUsageId = 4;  // "a"

// The three radio buttons of a key tab (Key Output, Continuous Key Output).
enum class ModifierForm : std::uint8_t { NoModifiers, WithModifiers, OnlyModifiers };

// The load repair of a key and its modifiers: neither set, or a usage ID beyond the
// catalogue, becomes `replacement`.
void RepairKeyAndModifiers(std::uint8_t modifierByte, std::uint8_t& usageId, std::uint8_t replacement);
// The radio button a key and its modifiers show: No without modifiers, Only without a
// key, otherwise With.
ModifierForm ModifierFormOf(std::uint8_t modifierByte, std::uint8_t usageId);
// What a key tab's controls stand for: no modifiers under No (whatever is ticked), no key
// under Only (whatever is selected); selectedUsageId is 0 when no key is selected.
KeyOutputSetting KeyOutputOf(ModifierForm form, std::uint8_t tickedModifiers, std::uint8_t selectedUsageId);

// The Key Output tab for a pedal in another mode: no modifiers, key "a".
KeyOutputSetting KeyOutputDefaults();

// Program is allowed under No modifiers, otherwise only with a modifier ticked.
bool KeyOutputProgramEnabled(bool noModifiersChecked, std::uint8_t tickedModifiers);

}  // namespace tredbox
