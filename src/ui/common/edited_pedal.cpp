/*
 * Fixes the pedal index and title numbers at construction; records, flags and language go through
 * the reference to the live state, which must therefore outlive this object.
 */
#include "ui/common/edited_pedal.h"

#include "ui/common/tredbox_state.h"

namespace tredbox {

EditedPedal::EditedPedal(TredboxState& state) : state_(state) {
  const DeviceTables& tables = state.Tables;
  title_.numberOfTredboxes = tables.NumberOfTredboxes;
  title_.selectedTredbox = tables.SelectedTredbox;
  // Checked first because the number indexes NumberOfPedals.
  title_.pedalCount = DeviceTables::IsDeviceNumber(tables.SelectedTredbox)
                          ? state.NumberOfPedals[static_cast<std::size_t>(tables.SelectedTredbox)]
                          : 0;
  title_.selectedPedalNo = state.SelectedPedalNo;
}

bool EditedPedal::HasRecord() const { return TredboxState::IsPedalIndex(Index()); }

PedalRecord EditedPedal::Record() const { return HasRecord() ? state_.RecordOf(Index()) : PedalRecord{}; }

void EditedPedal::Store(const PedalRecord& record) {
  if (HasRecord()) state_.StoreRecord(Index(), record);
}

// Unlike Record and Store, this checks no index: 3, say, would give pedal 0's flag.
bool& EditedPedal::Reused() { return state_.AdvancedSettingExisting(Index()); }

void EditedPedal::MarkProgrammed() { state_.SettingEnabled = true; }

Language EditedPedal::DisplayLanguage() const { return state_.DisplayLanguage; }

}  // namespace tredbox
