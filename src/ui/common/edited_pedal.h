#pragma once
// What a settings dialog sees of the windows' state: the one pedal it edits, as the main
// window hands it over (SelectedPedalNo when the dialog is made), that pedal's record and
// reuse flag, and the inputs of the dialog's title, taken once. The dialog stores the
// record back through the state's StoreRecord and says that it programmed.

#include <cstdint>

#include "model/language.h"
#include "model/pedal_record.h"

namespace tredbox {

struct TredboxState;

// The devices found, the addressed device, its pedal count and the pedal, as a dialog's
// title names them.
struct PedalTitleInputs {
  std::int32_t numberOfTredboxes = 0;
  std::int32_t selectedTredbox = 0;
  int pedalCount = 0;  // 0 when selectedTredbox is no device number
  std::int32_t selectedPedalNo = 0;
};

class EditedPedal {
 public:
  // The pedal the state hands over now; its title inputs as the state holds them now.
  explicit EditedPedal(TredboxState& state);

  // The pedal index as handed over; it may be no pedal index (after a pedal loop).
  std::int32_t Index() const { return title_.selectedPedalNo; }
  // True when Index() addresses one of the records.
  bool HasRecord() const;
  // The pedal's record; all zero when Index() is no pedal index.
  PedalRecord Record() const;
  // Stores `record` as the pedal's (StoreRecord); nothing when Index() is no pedal index.
  void Store(const PedalRecord& record);
  // The pedal's reuse flag (its advanced dialog is shown again as it was left); callers
  // check HasRecord() first.
  bool& Reused();
  // The user programmed the pedal: SettingEnabled.
  void MarkProgrammed();

  const PedalTitleInputs& Title() const { return title_; }
  // The language the windows show.
  Language DisplayLanguage() const;

 private:
  TredboxState& state_;
  PedalTitleInputs title_;
};

}  // namespace tredbox
