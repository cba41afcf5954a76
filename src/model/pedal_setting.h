#pragma once
// A pedal's setting as a value: one type per output mode, in mode order, so that the
// alternative's index is the record's OutputMode. Both settings dialogs and the
// command-line tool produce and consume these values; each mode's bytes are read and
// written in its own file (key_output_setting.h and the others), and only there.

#include <cstdint>
#include <optional>
#include <variant>

#include "model/click_setting.h"
#include "model/continuous_click_setting.h"
#include "model/continuous_key_output_setting.h"
#include "model/key_output_setting.h"
#include "model/modifier_plus_click_setting.h"
#include "model/pedal_record.h"
#include "model/plural_key_output_setting.h"
#include "model/pointer_move_setting.h"
#include "model/wheel_rotation_setting.h"

namespace tredbox {

using PedalSetting =
    std::variant<KeyOutputSetting, ClickSetting, DoubleClickSetting, ModifierPlusClickSetting,
                 ModifierPlusDoubleClickSetting, ContinuousKeyOutputSetting, PointerMoveSetting, WheelRotationSetting,
                 ContinuousClickSetting, PluralKeyOutputSetting>;

// The record's setting, read as the record holds it; nullopt for a mode above 9.
std::optional<PedalSetting> Decode(const PedalRecord& record);

// Writes the setting's OutputMode and the bytes its mode defines; every other byte of
// the record keeps what it held.
void Encode(PedalRecord& record, const PedalSetting& setting);

// The advanced dialog's repairs of out-of-range values of the record's mode, in the
// record itself; a mode above 9 is left alone.
void RepairForEditing(PedalRecord& record);

// The output mode of a setting.
std::uint8_t OutputModeOf(const PedalSetting& setting);

// A setting of one of a few modes (a tab's pair, for instance) as a pedal setting.
template <class... Setting>
PedalSetting AsPedalSetting(const std::variant<Setting...>& setting) {
  return std::visit([](const auto& alternative) -> PedalSetting { return alternative; }, setting);
}

}  // namespace tredbox
