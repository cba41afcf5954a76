#pragma once
// The standard setting: the subset of pedal settings the standard dialog edits (a
// standard key with left-hand modifiers or modifiers alone, a single click of one
// button, a left double click). Decoding a record into the dialog's choices, the
// standard range test, the keyboard Program rule and the setting either tab stands for,
// without a window, so tests reach the same rules.

#include <cstdint>
#include <optional>
#include <string>

#include "model/click_choice.h"
#include "model/key_output_setting.h"
#include "model/language.h"
#include "model/pedal_record.h"
#include "model/pedal_setting.h"

namespace tredbox {

inline constexpr std::uint8_t kLeftHandModifiers = 0x0F;   // Ctrl, Shift, Alt, Windows key
inline constexpr std::uint8_t kRightHandModifiers = 0xF0;  // never shown nor written here

// The keyboard tab's three radio buttons (None: none of them checked).
enum class ModifierChoice { None, NoModifiers, WithModifiers, OnlyModifiers };
// The mouse tab's four radio buttons (None: none of them checked).
enum class MouseChoice { None, LeftClick, RightClick, CenterClick, DoubleClick };

// What the dialog shows for a record, in the order its load sets the controls.
struct StandardSettingView {
  bool mouseTab = false;             // Click and DoubleClick show the mouse tab
  std::optional<int> key;            // usage ID of the selected key; none for 0 or unlisted keys
  std::uint8_t checkedModifiers = 0;  // bits 0..3 of the record's ModifierByte (KeyOutput only)
  ModifierChoice modifierChoice = ModifierChoice::NoModifiers;
  MouseChoice mouseChoice = MouseChoice::LeftClick;  // None for a button code it cannot show
  bool withinStandard = false;
  friend bool operator==(const StandardSettingView&, const StandardSettingView&) = default;
};

// The record as the standard dialog decodes it. Reads OutputMode and CommonData 0..1 only.
StandardSettingView DecodeStandardSetting(const PedalRecord& record);

// True when the standard dialog can show the record whole: KeyOutput with no key or a
// standard key and no right-hand modifier; Click of one button; DoubleClick of the left button.
bool IsWithinStandard(const PedalRecord& record);

// The keyboard Program rule: whether Program may encode the keyboard tab. nullopt when
// no radio button is checked (the rule then leaves everything as it was).
std::optional<bool> KeyboardProgramAllowed(ModifierChoice choice, bool keySelected, bool anyModifierChecked);

struct StandardKeyboardValues {
  ModifierChoice choice = ModifierChoice::NoModifiers;
  std::uint8_t checkedModifiers = 0;  // the four check boxes as bits 0..3; other bits ignored
  std::optional<int> key;             // usage ID of the selected key, if any
};

// Keyboard tab: a key output of ModifierByte (0 for NoModifiers, else the checked
// left-hand bits) and UsageID (0 for OnlyModifiers, else the selected key). nullopt when
// a needed key is missing: nothing complete to write.
std::optional<KeyOutputSetting> StandardKeyboardSetting(const StandardKeyboardValues& values);

// Mouse tab: the click or double click chosen; nullopt for MouseChoice::None.
std::optional<PedalSetting> StandardMouseSetting(MouseChoice choice);

// The dialog's title (also the caption of its confirmation): "標準設定", then " No." and
// the device number when more than one device was found, then the pedal's word.
std::string StandardSettingTitle(int numberOfTredboxes, int selectedTredbox, int numberOfPedals,
                                 int selectedPedalNo, Language language = Language::Japanese);

}  // namespace tredbox
