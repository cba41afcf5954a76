/*
 * Tests the standard setting of a pedal record in both directions: which records count as
 * standard, which dialog choices a record decodes to, and which bytes change when choices are
 * encoded. Most tests run a table of cases through one loop. The round-trip test instead walks
 * modes and byte values and takes standard records through decoding, the Program rule and
 * encoding, back to a record. The keyboard and mouse helpers join choice to setting and setting to
 * record, so whole records can be compared, untouched bytes included. The window title is tested
 * apart, as it depends on counts, positions and language and not on a record.
 */
#include "model/standard_setting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/key_catalogue.h"

namespace tredbox {
namespace {

// Offset 0 is the modifier byte in KeyOutput and the button code in Click and DoubleClick; offset
// 1 is the usage ID in KeyOutput. So Record(KeyOutput, 3, 0) is Ctrl (1) plus Shift (2) without a
// key, and Record(Click, 2) is a right click with offset 1 left at 0.
PedalRecord Record(std::uint8_t mode, std::uint8_t byte0, std::uint8_t byte1 = 0) {
  PedalRecord record;
  record.OutputMode = mode;
  record.CommonData[0] = byte0;
  record.CommonData[1] = byte1;
  return record;
}

// A record whose every byte is set, so that a write to a byte it should not touch shows.
PedalRecord Filled(std::uint8_t mode) {
  PedalRecord record;
  record.OutputMode = mode;
  // Counting up from a start value makes neighbouring bytes differ, so a value moved to the next
  // offset shows as well as an overwritten one.
  for (std::size_t i = 0; i < record.CommonData.size(); ++i) record.CommonData[i] = static_cast<std::uint8_t>(0xA0 + i);
  for (std::size_t i = 0; i < record.AdditionalData.size(); ++i)
    record.AdditionalData[i] = static_cast<std::uint8_t>(0x30 + i);
  return record;
}

// The name is printed when a case fails; it takes no part in the check.
struct RangeCase {
  const char* name;
  PedalRecord record;
  bool within;
};

// The cases fix three rules. Key output may use the left-hand modifier bits (1 to 8, so at most
// 15) with no key or a standard key; a click has exactly one button; a double click is the left
// button's. A modifier byte of 17 is 16 + 1, left and right Ctrl, and fails although usage 4 is a
// standard key.
TEST(StandardSetting, StandardRange) {
  const std::vector<RangeCase> cases = {
      {"nothing output", Record(KeyOutput, 0, 0), true},
      {"modifiers alone", Record(KeyOutput, 3, 0), true},
      {"all left modifiers with a", Record(KeyOutput, 15, 4), true},
      {"first standard key", Record(KeyOutput, 0, 4), true},
      {"last standard key", Record(KeyOutput, 0, 139), true},
      {"application key", Record(KeyOutput, 0, 101), true},
      {"second ] is standard", Record(KeyOutput, 0, 50), true},
      {"first ] is advanced", Record(KeyOutput, 0, 49), false},
      {"F13 is advanced", Record(KeyOutput, 0, 104), false},
      {"Non-US is advanced", Record(KeyOutput, 0, 100), false},
      {"reserved usage", Record(KeyOutput, 0, 165), false},
      {"beyond the catalogue", Record(KeyOutput, 0, 232), false},
      {"right Ctrl with a key", Record(KeyOutput, 16, 4), false},
      {"left and right Ctrl", Record(KeyOutput, 17, 4), false},
      {"right Windows key alone", Record(KeyOutput, 128, 0), false},
      {"left click", Record(Click, 1), true},
      {"right click", Record(Click, 2), true},
      {"centre click", Record(Click, 4), true},
      {"left and right together", Record(Click, 3), false},
      {"all three together", Record(Click, 7), false},
      {"click of no button", Record(Click, 0), false},
      {"left double click", Record(DoubleClick, 1), true},
      {"right double click", Record(DoubleClick, 2), false},
      {"centre double click", Record(DoubleClick, 4), false},
      {"modifier plus click", Record(ModifierPlusClick, 1, 1), false},
      {"modifier plus double click", Record(ModifierPlusDoubleClick, 1, 1), false},
      {"continuous key output", Record(ContinuousKeyOutput, 0, 4), false},
      {"pointer move", Record(PointerMove, 1, 0), false},
      {"wheel rotation", Record(WheelRotation, 1), false},
      {"continuous click", Record(ContinuousClick, 1), false},
      {"plural keys", Record(PluralSimultaneousKeyOutput, 0, 0), false},
      {"unknown mode", Record(10, 1, 4), false},
  };
  for (const auto& c : cases) {
    // The range test and the flag in the decoded view are separate results, so the same
    // expectation is put to both and they cannot drift apart unnoticed.
    EXPECT_EQ(IsWithinStandard(c.record), c.within) << c.name;
    EXPECT_EQ(DecodeStandardSetting(c.record).withinStandard, c.within) << c.name;
  }
}

// The view's values stand in the order mouse tab, key, checked modifiers, modifier choice, mouse
// choice, within standard.
struct DecodeCase {
  const char* name;
  PedalRecord record;
  StandardSettingView view;
};

// The modifier choice follows the whole bytes, not just what can be shown. Modifier byte 16 checks
// no box yet gives WithModifiers, and 17 checks only box 1. Usage 104 is dropped from the view,
// but with Shift the choice is still WithModifiers, not OnlyModifiers, because a key is there.
TEST(StandardSetting, DecodeShowsWhatItCanAndLeavesOutTheRest) {
  using MC = ModifierChoice;
  using BC = MouseChoice;
  const std::vector<DecodeCase> cases = {
      {"nothing output", Record(KeyOutput, 0, 0), {false, std::nullopt, 0, MC::NoModifiers, BC::LeftClick, true}},
      {"key alone", Record(KeyOutput, 0, 40), {false, 40, 0, MC::NoModifiers, BC::LeftClick, true}},
      {"Ctrl Shift alone", Record(KeyOutput, 3, 0), {false, std::nullopt, 3, MC::OnlyModifiers, BC::LeftClick, true}},
      {"Alt Windows with F1", Record(KeyOutput, 12, 58), {false, 58, 12, MC::WithModifiers, BC::LeftClick, true}},
      {"left and right Ctrl with a", Record(KeyOutput, 17, 4), {false, 4, 1, MC::WithModifiers, BC::LeftClick, false}},
      {"right Ctrl only with a", Record(KeyOutput, 16, 4), {false, 4, 0, MC::WithModifiers, BC::LeftClick, false}},
      {"advanced key", Record(KeyOutput, 0, 104), {false, std::nullopt, 0, MC::NoModifiers, BC::LeftClick, false}},
      {"Shift with advanced key", Record(KeyOutput, 2, 104), {false, std::nullopt, 2, MC::WithModifiers, BC::LeftClick, false}},
      {"left click", Record(Click, 1), {true, std::nullopt, 0, MC::NoModifiers, BC::LeftClick, true}},
      {"right click", Record(Click, 2), {true, std::nullopt, 0, MC::NoModifiers, BC::RightClick, true}},
      {"centre click", Record(Click, 4), {true, std::nullopt, 0, MC::NoModifiers, BC::CenterClick, true}},
      {"two buttons", Record(Click, 3), {true, std::nullopt, 0, MC::NoModifiers, BC::None, false}},
      {"left double click", Record(DoubleClick, 1), {true, std::nullopt, 0, MC::NoModifiers, BC::DoubleClick, true}},
      {"right double click", Record(DoubleClick, 2), {true, std::nullopt, 0, MC::NoModifiers, BC::None, false}},
      // Another mode: the byte at offset 0 is no modifier byte and is not shown as one.
      {"pointer move", Record(PointerMove, 255, 1), {false, std::nullopt, 0, MC::NoModifiers, BC::LeftClick, false}},
      {"modifier plus click", Record(ModifierPlusClick, 3, 1), {false, std::nullopt, 0, MC::NoModifiers, BC::LeftClick, false}},
  };
  // The whole view is compared, so the tab that is not in use must hold its defaults too:
  // LeftClick for the mouse, NoModifiers without a key for the keyboard.
  for (const auto& c : cases) EXPECT_EQ(DecodeStandardSetting(c.record), c.view) << c.name;
}

// The dialog's Program: the tab's setting, if it has a complete one, encoded.
bool EncodeStandardKeyboard(PedalRecord& record, const StandardKeyboardValues& values) {
  // Incomplete choices give no setting. The record is then left as it was and the result is false,
  // which the encoding tests check separately.
  const std::optional<KeyOutputSetting> setting = StandardKeyboardSetting(values);
  if (setting) Encode(record, *setting);
  return setting.has_value();
}

// MouseChoice::None gives no setting, so the record stays unchanged and the result is false.
bool EncodeStandardMouse(PedalRecord& record, MouseChoice choice) {
  const std::optional<PedalSetting> setting = StandardMouseSetting(choice);
  if (setting) Encode(record, *setting);
  return setting.has_value();
}

// The order differs from the view's: here the checked modifiers come before the key.
StandardKeyboardValues KeyboardValuesOf(const StandardSettingView& view) {
  return StandardKeyboardValues{view.modifierChoice, view.checkedModifiers, view.key};
}

// Over every mode and every value of the bytes the dialog reads: the load's decision and the
// range test agree, and a record in the standard range comes back byte for byte when the
// decoded choices are programmed. The one standard record Program cannot write is the
// pedal that outputs nothing, which needs a key before Program is allowed.
TEST(StandardSetting, EveryStandardRecordRoundTripsThroughTheDialogChoices) {
  // Mode 10 is an unknown mode, so the walk also covers a mode that must be refused. The counters
  // are int because a std::uint8_t would wrap from 255 to 0 and the byte loops would never end.
  for (int mode = 0; mode <= 10; ++mode) {
    for (int byte0 = 0; byte0 <= 255; ++byte0) {
      for (int byte1 = 0; byte1 <= 255; ++byte1) {
        // Two values of offset 1 remain for these modes: 256 x 2 = 512 records a mode, against
        // 65,536 for KeyOutput.
        if (mode != KeyOutput && byte1 > 1) break;  // other modes do not read offset 1
        const PedalRecord original = [&] {
          PedalRecord r = Filled(static_cast<std::uint8_t>(mode));
          r.CommonData[0] = static_cast<std::uint8_t>(byte0);
          r.CommonData[1] = static_cast<std::uint8_t>(byte1);
          return r;
        }();
        // For example, KeyOutput with bytes 12 and 58 decodes to WithModifiers, boxes 12 and key
        // 58; programming these must give 12 and 58 again.
        const StandardSettingView view = DecodeStandardSetting(original);
        // ASSERT ends the test at the first mismatch; with EXPECT a single broken rule could print
        // thousands of messages.
        ASSERT_EQ(view.withinStandard, IsWithinStandard(original)) << mode << " " << byte0 << " " << byte1;
        if (!view.withinStandard) continue;
        // Encoding starts from a copy, so equality at the end means that no byte changed, neither
        // those the encoder writes nor those it should leave alone.
        PedalRecord written = original;
        bool encoded = false;
        if (view.mouseTab) {
          encoded = EncodeStandardMouse(written, view.mouseChoice);
        } else {
          const auto allowed = KeyboardProgramAllowed(view.modifierChoice, view.key.has_value(), view.checkedModifiers != 0);
          // The rule has no answer for ModifierChoice::None. A standard record must not decode to
          // that choice, and the value is read just below.
          ASSERT_TRUE(allowed.has_value());
          if (!*allowed) {
            // Two zero bytes decode to NoModifiers without a key, which the rule refuses. A
            // refusal for another standard record fails here.
            EXPECT_TRUE(mode == KeyOutput && byte0 == 0 && byte1 == 0) << byte0 << " " << byte1;
            continue;
          }
          encoded = EncodeStandardKeyboard(written, KeyboardValuesOf(view));
        }
        ASSERT_TRUE(encoded) << mode << " " << byte0 << " " << byte1;
        ASSERT_EQ(written, original) << mode << " " << byte0 << " " << byte1;
      }
    }
  }
}

// The expected result has three states: allowed, refused, and no answer (std::nullopt).
struct AllowedCase {
  ModifierChoice choice;
  bool keySelected;
  bool anyModifier;
  std::optional<bool> allowed;
};

// NoModifiers needs a key and ignores the boxes, WithModifiers needs both a key and a box, and
// OnlyModifiers needs a box and ignores the key.
TEST(StandardSetting, KeyboardProgramRule) {
  using MC = ModifierChoice;
  const std::vector<AllowedCase> cases = {
      {MC::NoModifiers, false, false, false}, {MC::NoModifiers, true, false, true},
      {MC::NoModifiers, false, true, false},  {MC::NoModifiers, true, true, true},
      {MC::WithModifiers, false, false, false}, {MC::WithModifiers, true, false, false},
      {MC::WithModifiers, false, true, false},  {MC::WithModifiers, true, true, true},
      {MC::OnlyModifiers, false, false, false}, {MC::OnlyModifiers, true, false, false},
      {MC::OnlyModifiers, false, true, true},   {MC::OnlyModifiers, true, true, true},
      {MC::None, true, true, std::nullopt},     {MC::None, false, false, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeyboardProgramAllowed(c.choice, c.keySelected, c.anyModifier), c.allowed)
        << static_cast<int>(c.choice) << " key " << c.keySelected << " modifier " << c.anyModifier;
}

// The two byte values are read only when encoded is true; in the refused rows their zeros mean
// nothing.
struct KeyboardEncodeCase {
  const char* name;
  StandardKeyboardValues values;
  bool encoded;
  std::uint8_t modifierByte;
  std::uint8_t usageId;
};

// What the choice rules out is written as 0, not kept: NoModifiers with boxes 5 writes modifier
// byte 0, and OnlyModifiers with key 58 writes usage 0. Only the low four modifier bits pass, so
// 0xF3 becomes 3.
TEST(StandardSetting, KeyboardEncodingWritesModeModifierAndKeyOnly) {
  using MC = ModifierChoice;
  const std::vector<KeyboardEncodeCase> cases = {
      {"key alone", {MC::NoModifiers, 0, 4}, true, 0, 4},
      {"No ignores the check boxes", {MC::NoModifiers, 5, 40}, true, 0, 40},
      {"with Ctrl", {MC::WithModifiers, 1, 4}, true, 1, 4},
      {"with all four", {MC::WithModifiers, 15, 139}, true, 15, 139},
      {"only Ctrl and Shift", {MC::OnlyModifiers, 3, std::nullopt}, true, 3, 0},
      {"Only ignores the selected key", {MC::OnlyModifiers, 8, 58}, true, 8, 0},
      {"right-hand bits are never written", {MC::WithModifiers, 0xF3, 4}, true, 3, 4},
      {"no radio button sums the boxes", {MC::None, 2, 4}, true, 2, 4},
      {"No without a key", {MC::NoModifiers, 0, std::nullopt}, false, 0, 0},
      {"With without a key", {MC::WithModifiers, 1, std::nullopt}, false, 0, 0},
      {"key beyond the catalogue", {MC::NoModifiers, 0, 232}, false, 0, 0},
  };
  for (const auto& c : cases) {
    // The record starts in another mode, so the change to KeyOutput is visible. A refused case
    // must leave even this mode in place.
    const PedalRecord before = Filled(PointerMove);
    PedalRecord record = before;
    ASSERT_EQ(EncodeStandardKeyboard(record, c.values), c.encoded) << c.name;
    PedalRecord expected = before;
    if (c.encoded) {
      expected.OutputMode = KeyOutput;
      expected.CommonData[0] = c.modifierByte;
      expected.CommonData[1] = c.usageId;
    }
    EXPECT_EQ(record, expected) << c.name;
  }
}

struct MouseEncodeCase {
  MouseChoice choice;
  bool encoded;
  std::uint8_t mode;
  std::uint8_t buttonCode;
};

// A double click has the same button code as a left click, 1, and differs only in the mode. Offset
// 1 must keep its filled value here, unlike in keyboard encoding.
TEST(StandardSetting, MouseEncodingWritesModeAndButtonCodeOnly) {
  const std::vector<MouseEncodeCase> cases = {
      {MouseChoice::LeftClick, true, Click, 1},
      {MouseChoice::RightClick, true, Click, 2},
      {MouseChoice::CenterClick, true, Click, 4},
      {MouseChoice::DoubleClick, true, DoubleClick, 1},
      {MouseChoice::None, false, 0, 0},
  };
  for (const auto& c : cases) {
    const PedalRecord before = Filled(WheelRotation);
    PedalRecord record = before;
    ASSERT_EQ(EncodeStandardMouse(record, c.choice), c.encoded) << static_cast<int>(c.choice);
    PedalRecord expected = before;
    if (c.encoded) {
      expected.OutputMode = c.mode;
      expected.CommonData[0] = c.buttonCode;
    }
    EXPECT_EQ(record, expected) << static_cast<int>(c.choice);
  }
}

// Devices are numbered from 1, as the title shows them, but pedals from 0.
struct TitleCase {
  int devices;
  int device;
  int pedals;
  int pedal;
  std::string title;
};

// A pedal's name depends on the count as well as the position: pedal 0 is the right one of two but
// the centre one of three. A single pedal, a position past the count, or more than three pedals
// gives no name. The device number appears only with more than one device, so {3, 1, 1, 0} ends in
// No.1.
TEST(StandardSetting, TitleNamesDeviceAndPedal) {
  const std::vector<TitleCase> cases = {
      {1, 1, 1, 0, "標準設定"},
      {0, 0, 0, 0, "標準設定"},
      {1, 1, 2, 0, "標準設定 右ペダル"},
      {1, 1, 2, 1, "標準設定 左ペダル"},
      {1, 1, 2, 2, "標準設定"},
      {1, 1, 3, 0, "標準設定 中央ペダル"},
      {1, 1, 3, 1, "標準設定 左ペダル"},
      {1, 1, 3, 2, "標準設定 右ペダル"},
      {2, 2, 3, 2, "標準設定 No.2 右ペダル"},
      {3, 1, 1, 0, "標準設定 No.1"},
      {12, 10, 2, 1, "標準設定 No.10 左ペダル"},
      {1, 1, 4, 0, "標準設定"},
      {1, 1, 255, 1, "標準設定"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StandardSettingTitle(c.devices, c.device, c.pedals, c.pedal), c.title)
        << c.devices << " " << c.device << " " << c.pedals << " " << c.pedal;
}

// The parts keep their order in English; the rows cover number and pedal, pedal alone, and
// neither.
TEST(StandardSetting, TitleInEnglish) {
  EXPECT_EQ(StandardSettingTitle(2, 2, 3, 0, Language::English), "Standard settings No.2 Centre pedal");
  EXPECT_EQ(StandardSettingTitle(1, 1, 2, 0, Language::English), "Standard settings Right pedal");
  EXPECT_EQ(StandardSettingTitle(1, 1, 1, 0, Language::English), "Standard settings");
}

}  // namespace
}  // namespace tredbox
