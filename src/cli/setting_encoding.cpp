/*
 * Translates a setting request into the value structures of the model's encoders, which then write
 * the record. The request's kind selects one branch, and each branch fills fresh values from the
 * request fields that matter to that kind before it calls one encoder. Zero has a meaning of its
 * own in several fields: no modifiers, no key, or repeating until the pedal is released. The
 * helpers keep that reading of repeats, and the choice of a single button, the same across kinds.
 */
#include "cli/setting_encoding.h"

#include <optional>

#include "model/click_setting.h"
#include "model/continuous_click_setting.h"
#include "model/continuous_key_output_setting.h"
#include "model/key_output_setting.h"
#include "model/modifier_plus_click_setting.h"
#include "model/plural_key_output_setting.h"
#include "model/pointer_move_setting.h"
#include "model/wheel_rotation_setting.h"

namespace tredbox::cli {

namespace {

// Shared by the repeating kinds other than Keys, which stores its repeats in a structure of its
// own.
RateValues RateOf(const RateRequest& rate) {
  RateValues values;
  values.SpeedIndex = rate.speedIndex;
  values.Accelerated = rate.accelerated;
  values.AccelerationIndex = rate.accelerationIndex;
  // Zero repeats means until release, and RepeatCount then keeps its default instead of becoming
  // 0. With repeats 5, UntilRelease is false and RepeatCount is 5.
  values.UntilRelease = rate.repeats == 0;
  if (rate.repeats != 0) values.RepeatCount = rate.repeats;
  return values;
}

// For codes that name one button. A combination of buttons has to go through ClickValues::Buttons
// instead.
ClickChoice SingleChoice(std::uint8_t button, bool doubleClick) { return ClickChoiceOf(doubleClick, button); }

// Empty when the pair matches no direction; the Move branch then leaves the direction at its
// default.
std::optional<PointerDirection> DirectionOf(const SettingRequest& request) {
  return PointerDirectionOf(DirectionPair{request.directionX, request.directionY});
}

}  // namespace

// Passes the caller's record on to the encoder, so it must already hold the setting to be changed.
void EncodeSetting(PedalRecord& record, const SettingRequest& request) {
  switch (request.kind) {
    case SettingKind::Key: {
      KeyOutputValues values;
      values.ModifierByte = request.modifiers;
      values.UsageId = request.usageId;
      // The modifiers are tested first, so the form is NoModifiers even when the usage ID is also
      // 0. Modifiers 1 with usage ID 0 give OnlyModifiers, and modifiers 1 with usage ID 6 give
      // WithModifiers.
      values.Form = request.modifiers == 0   ? ModifierForm::NoModifiers
                    : request.usageId == 0 ? ModifierForm::OnlyModifiers
                                           : ModifierForm::WithModifiers;
      EncodeKeyOutput(record, values);
      break;
    }
    case SettingKind::Click:
    case SettingKind::DoubleClick: {
      ClickValues values;
      const bool doubleClick = request.kind == SettingKind::DoubleClick;
      // Left and right together have the code 1 + 2 = 3, which is no single button, so they take
      // the plural form. A double click is kept out of that form whatever its code.
      values.Plural = !doubleClick && !IsSingleButtonCode(request.buttons);
      if (values.Plural) {
        values.Buttons = request.buttons;
      } else {
        values.Choice = SingleChoice(request.buttons, doubleClick);
      }
      EncodeClick(record, values);
      break;
    }
    case SettingKind::ModClick:
    case SettingKind::ModDoubleClick: {
      ModifierPlusClickValues values;
      values.ModifierByte = request.modifiers;
      values.Choice = SingleChoice(request.buttons, request.kind == SettingKind::ModDoubleClick);
      EncodeModifierPlusClick(record, values);
      break;
    }
    case SettingKind::RepeatKey: {
      ContinuousKeyOutputValues values;
      values.ModifierByte = request.modifiers;
      values.UsageId = request.usageId;
      // Same order of tests as for Key, but the continuous encoder has its own form type.
      values.Form = request.modifiers == 0   ? ContinuousKeyForm::NoModifiers
                    : request.usageId == 0 ? ContinuousKeyForm::OnlyModifiers
                                           : ContinuousKeyForm::WithModifiers;
      values.Rate = RateOf(request.rate);
      EncodeContinuousKeyOutput(record, values);
      break;
    }
    case SettingKind::Move: {
      PointerMoveValues values;
      if (const auto direction = DirectionOf(request)) values.Direction = *direction;
      values.Rate = RateOf(request.rate);
      EncodePointerMove(record, values);
      break;
    }
    case SettingKind::Wheel: {
      WheelRotationValues values;
      values.Backward = request.wheelDirection == kWheelBackward;
      values.Rate = RateOf(request.rate);
      EncodeWheelRotation(record, values);
      break;
    }
    case SettingKind::RepeatClick: {
      ContinuousClickValues values;
      values.ButtonCode = request.buttons;
      values.Rate = RateOf(request.rate);
      EncodeContinuousClick(record, values);
      break;
    }
    case SettingKind::Keys: {
      PluralKeySetting setting;
      setting.OnTime = request.onTime;
      setting.IntervalTime = request.intervalTime;
      // The same rule as in RateOf: zero repeats means until release and leaves NumberOfRepeats at
      // its default.
      setting.UntilRelease = request.repeats == 0;
      if (request.repeats != 0) setting.NumberOfRepeats = request.repeats;
      setting.Series = request.series;
      // The tables are created before the rows are filled, so cells that no output reaches keep
      // their initial values.
      setting.Outputs = CreatePluralKeyTables();
      setting.Outputs.PSKO_NumberOfOutput = static_cast<std::int32_t>(request.outputs.size());
      for (std::size_t row = 0; row < request.outputs.size() && row < kMaxOutputs; ++row) {
        const KeyCombination& output = request.outputs[row];
        KeyDataRow& data = setting.Outputs.PSKO_KeyData[row];
        // A row holds the modifier byte in cell 0 and the keys from cell 1 on. An output with
        // modifiers 1 and keys 6 and 7 becomes 1, 6, 7, with a key count of 2 that leaves out the
        // modifier cell.
        data[0] = output.modifiers;
        for (std::size_t k = 0; k < output.keys.size() && k < kKeysPerOutput; ++k) data[1 + k] = output.keys[k];
        setting.Outputs.PSKO_NumberOfKeys[row] = static_cast<std::int32_t>(output.keys.size());
        // Both count tables get the same number, as the request holds no earlier count that could
        // differ.
        setting.Outputs.PSKO_NumberOfKeysOriginal[row] = setting.Outputs.PSKO_NumberOfKeys[row];
      }
      EncodePluralKeySetting(setting, record);
      break;
    }
  }
}

}  // namespace tredbox::cli
