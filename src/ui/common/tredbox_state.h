#pragma once
// The device and pedal state the main window and the dialogs hand to each other. The
// main window's device link addresses devices through its tables, its foot switch session
// stores the pedals' records in it, and the main window writes the rest from what the
// search returns; each dialog sees only the pedal it edits (ui/common/edited_pedal.h).
// One object, created by its owner (the program or a test) and passed by reference.

#include <array>
#include <cstdint>

#include "device/device_tables.h"
#include "device/pedal_record_store.h"
#include "model/language.h"
#include "model/pedal_record.h"

namespace tredbox {

// The records are the store of the window's foot switch session: what it reads lands here.
struct TredboxState final : PedalRecordStore {
  // The link's tables: the handles, NumberOfTredboxes and SelectedTredbox.
  DeviceTables Tables;

  // Per-device tables, indexed by device number, filled from the search's result.
  std::array<std::uint8_t, kDeviceTableSize> VersionNumberMajor{};
  std::array<std::uint8_t, kDeviceTableSize> VersionNumberMinor{};
  std::array<std::uint8_t, kDeviceTableSize> VersionNumberRevision{};
  std::array<std::uint8_t, kDeviceTableSize> NumberOfPedals{};

  // Records of the selected device's pedals.
  std::int32_t SelectedPedalNo = 0;
  std::array<std::uint8_t, kPedalSlots> OutputMode{};
  std::array<CommonBlock, kPedalSlots> CommonData{};
  std::array<AdditionalBlock, kPedalSlots> AdditionalData{};

  // The language every window of this run shows (the command line's --lang, else the
  // user's remembered choice, else Japanese); set once before the main window is made.
  Language DisplayLanguage = Language::Japanese;

  // Hand-over between the main window and the dialogs.
  bool SettingEnabled = false;
  bool AdvancedSettingExisting0 = false;
  bool AdvancedSettingExisting1 = false;
  bool AdvancedSettingExisting2 = false;

  // The reuse flag of pedal p; callers pass 0..2 (anything else lands on pedal 0's flag).
  bool& AdvancedSettingExisting(int p) {
    return p == 1 ? AdvancedSettingExisting1 : p == 2 ? AdvancedSettingExisting2 : AdvancedSettingExisting0;
  }

  // True when pedal index p addresses one of the three records.
  static bool IsPedalIndex(int p) { return p >= 0 && p < kPedalSlots; }

  // The 16-bit accessors of the selected pedal's parameter block.
  void IntoTwoCommonData(std::uint16_t value16, int i) {
    if (IsPedalIndex(SelectedPedalNo))
      tredbox::IntoTwoCommonData(CommonData[static_cast<std::size_t>(SelectedPedalNo)], value16, i);
  }
  std::uint16_t IntoValue16(int i) const {
    if (!IsPedalIndex(SelectedPedalNo)) return 0;
    return tredbox::IntoValue16(CommonData[static_cast<std::size_t>(SelectedPedalNo)], i);
  }

  // Pedal p's record as a value, and back. p must satisfy IsPedalIndex.
  PedalRecord RecordOf(int p) const override {
    const auto i = static_cast<std::size_t>(p);
    return PedalRecord{OutputMode[i], CommonData[i], AdditionalData[i]};
  }
  void StoreRecord(int p, const PedalRecord& record) override {
    const auto i = static_cast<std::size_t>(p);
    OutputMode[i] = record.OutputMode;
    CommonData[i] = record.CommonData;
    AdditionalData[i] = record.AdditionalData;
  }
};

}  // namespace tredbox
