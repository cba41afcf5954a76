// The windows' state: its 16-bit accessors work on the selected pedal's record only.

#include "ui/common/tredbox_state.h"

#include <gtest/gtest.h>

namespace tredbox {
namespace {

TEST(Value16, StateAccessorsTouchOnlyTheSelectedPedal) {
  TredboxState state;
  state.SelectedPedalNo = 1;
  state.IntoTwoCommonData(500, 9);
  EXPECT_EQ(state.IntoValue16(9), 500);
  EXPECT_EQ(state.CommonData[1][9], 1);
  EXPECT_EQ(state.CommonData[0], CommonBlock{});
  EXPECT_EQ(state.CommonData[2], CommonBlock{});
  state.SelectedPedalNo = 3;  // after a pedal loop: never an index
  state.IntoTwoCommonData(1, 0);
  EXPECT_EQ(state.IntoValue16(0), 0);
}

}  // namespace
}  // namespace tredbox
