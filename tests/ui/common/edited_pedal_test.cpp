// What a settings dialog sees of the windows' state: the pedal handed over when the view
// is made, its record and reuse flag, and the title inputs taken once.

#include "ui/common/edited_pedal.h"

#include <gtest/gtest.h>

#include "support/tredbox_state_builder.h"
#include "ui/common/tredbox_state.h"

namespace tredbox {
namespace {

using testing::TredboxStateBuilder;

struct TitleCase {
  std::int32_t found;
  std::int32_t selected;
  std::uint8_t pedals;
  int pedal;
  int pedalCount;  // as the title names it
};

class EditedPedalTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(EditedPedalTitle, TakesTheInputsOnceWhenMade) {
  const TitleCase c = GetParam();
  TredboxState state;
  TredboxStateBuilder(state).FootSwitches(c.found, c.selected, c.pedals).HandedOver(c.pedal);
  const EditedPedal pedal(state);
  // The state moves on (another search, another pedal): the dialog's title stays.
  TredboxStateBuilder(state).FootSwitches(5, 4, 1).HandedOver(2);
  EXPECT_EQ(pedal.Title().numberOfTredboxes, c.found);
  EXPECT_EQ(pedal.Title().selectedTredbox, c.selected);
  EXPECT_EQ(pedal.Title().pedalCount, c.pedalCount);
  EXPECT_EQ(pedal.Title().selectedPedalNo, c.pedal);
  EXPECT_EQ(pedal.Index(), c.pedal);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditedPedalTitle,
                         ::testing::Values(TitleCase{1, 1, 3, 0, 3}, TitleCase{2, 2, 2, 1, 2},
                                           // no device addressed yet: no pedal count to name
                                           TitleCase{0, 0, 3, 2, 0},
                                           // after a pedal loop the index is the count
                                           TitleCase{1, 1, 3, 3, 3}));

TEST(EditedPedal, StoresOnlyItsOwnPedalThroughTheState) {
  TredboxState state;
  TredboxStateBuilder(state).OneFootSwitch(3).Patterned(10, 100).HandedOver(1);
  const PedalRecord other0 = state.RecordOf(0);
  const PedalRecord other2 = state.RecordOf(2);
  EditedPedal pedal(state);
  ASSERT_TRUE(pedal.HasRecord());
  EXPECT_EQ(pedal.Record(), state.RecordOf(1));

  PedalRecord edited = pedal.Record();
  edited.OutputMode = WheelRotation;
  edited.CommonData[4] = 0xAB;
  edited.AdditionalData[62] = 0xCD;
  pedal.Store(edited);
  EXPECT_EQ(state.RecordOf(1), edited);
  EXPECT_EQ(state.RecordOf(0), other0);
  EXPECT_EQ(state.RecordOf(2), other2);

  EXPECT_FALSE(state.SettingEnabled);
  pedal.MarkProgrammed();
  EXPECT_TRUE(state.SettingEnabled);
  pedal.Reused() = true;
  EXPECT_TRUE(state.AdvancedSettingExisting1);
  EXPECT_FALSE(state.AdvancedSettingExisting0);
  EXPECT_FALSE(state.AdvancedSettingExisting2);
}

TEST(EditedPedal, AnIndexThatIsNoPedalHasAnEmptyRecordAndStoresNothing) {
  for (const int index : {-1, 3}) {
    TredboxState state;
    TredboxStateBuilder(state).OneFootSwitch(3).Patterned(10, 100).HandedOver(index);
    const TredboxState before = state;
    EditedPedal pedal(state);
    EXPECT_FALSE(pedal.HasRecord()) << index;
    EXPECT_EQ(pedal.Record(), PedalRecord{}) << index;
    PedalRecord edited;
    edited.OutputMode = Click;
    pedal.Store(edited);
    for (int p = 0; p < kPedalSlots; ++p) EXPECT_EQ(state.RecordOf(p), before.RecordOf(p)) << index << " " << p;
  }
}

}  // namespace
}  // namespace tredbox
