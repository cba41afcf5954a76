/*
 * Checks the logarithmic scale that maps an index from 1 to 10000 onto a position of 1000 times
 * its base-ten logarithm, and the rate fields derived from a speed and an acceleration index.
 * Worked values pin the rounding edges, then sweeps compare the code under test with references
 * computed here in floating point. Further tests cover what holds between the two directions of
 * the scale, where several indices can share one position. The sweeps use ASSERT, so they stop at
 * the first index that disagrees.
 */
#include "model/rate_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/pedal_record.h"

namespace tredbox {
namespace {

// The formulas as written, in floating point, as an independent reference.
long double ThousandLog(long double n) { return 1000.0L * std::log10(n); }
// Adding 0.5 before the floor sends halves upward: 2.5 gives 3 and 2.4 gives 2.
int RoundHalfUp(long double x) { return static_cast<int>(std::floor(x + 0.5L)); }

// The index nearest to a position by search; halfway goes to the higher index.
int NearestIndexBySearch(int position) {
  // Start a little below the answer: every index below lies further away.
  int best = std::max(1, static_cast<int>(std::pow(10.0L, position / 1000.0L) * 0.9L));
  // The bound lies well above the highest answer needed, 10000 at position 4000.
  for (int n = best + 1; n <= 20000; ++n) {
    const long double dBest = std::fabs(ThousandLog(best) - position);
    const long double dN = std::fabs(ThousandLog(n) - position);
    // Indices are tried in rising order, so accepting an equal distance makes the higher one win.
    if (dN <= dBest) best = n;
    // The comparison has to come before this stop, so that the first index above the position
    // still competes. For position 151, index 2 lies at about 301.03 and would end the loop, but
    // it is nearer than index 1 at 0 and must be taken first.
    if (ThousandLog(n) > position + 1) break;
  }
  return best;
}

// The suites read this pair in opposite directions: one looks up the index for the position, the
// other the position for the index.
struct PositionCase {
  int position;
  int index;
};
class IndexAtPositionTest : public ::testing::TestWithParam<PositionCase> {};
TEST_P(IndexAtPositionTest, GivesTheNearestIndex) {
  EXPECT_EQ(IndexAtPosition(GetParam().position), GetParam().index);
}
// Nearness is measured on the scale, not between indices. Index 1 is at 0 and index 2 at about
// 301.03, so the change falls between 150 and 151: from 150 the distances are 150 and 151.03.
INSTANTIATE_TEST_SUITE_P(WorkedValues, IndexAtPositionTest,
                         ::testing::Values(PositionCase{0, 1}, PositionCase{140, 1}, PositionCase{150, 1},
                                           PositionCase{151, 2}, PositionCase{160, 2}, PositionCase{1000, 10},
                                           PositionCase{2667, 465}, PositionCase{3699, 5000},
                                           PositionCase{4000, 10000}));

class ThousandLogPositionTest : public ::testing::TestWithParam<PositionCase> {};
TEST_P(ThousandLogPositionTest, RoundsHalfUp) {
  EXPECT_EQ(ThousandLogPosition(GetParam().index), GetParam().position);
}
// Indices 464 and 465 lie at about 2666.52 and 2667.45 and both round to 2667, so this direction
// loses which of the two it was.
INSTANTIATE_TEST_SUITE_P(WorkedValues, ThousandLogPositionTest,
                         ::testing::Values(PositionCase{0, 1}, PositionCase{301, 2}, PositionCase{477, 3},
                                           PositionCase{1000, 10}, PositionCase{2667, 464},
                                           PositionCase{2667, 465}, PositionCase{2699, 500},
                                           PositionCase{3699, 5000}, PositionCase{4000, 10000}));

TEST(ThousandLogScale, PositionOfEveryIndexFollowsTheFormula) {
  for (int n = 1; n <= kMaxIndex; ++n) ASSERT_EQ(ThousandLogPosition(n), RoundHalfUp(ThousandLog(n))) << n;
}

TEST(ThousandLogScale, IndexOfEveryReachablePositionIsTheNearest) {
  for (int v = 0; v <= HighestPosition(kMaxIndex); ++v) ASSERT_EQ(IndexAtPosition(v), NearestIndexBySearch(v)) << v;
}

// Index 463 is at 2666 and 464 at 2667, still apart; 464 and 465 are the first neighbours to share
// a position. Below that point a trip through the position must return the same index.
TEST(ThousandLogScale, IndicesBelow464HaveTheirOwnPositionAndScrollBackToThemselves) {
  for (int n = 1; n < 464; ++n) {
    ASSERT_LT(ThousandLogPosition(n), ThousandLogPosition(n + 1)) << n;
    ASSERT_EQ(IndexAtPosition(ThousandLogPosition(n)), n) << n;
  }
}

TEST(ThousandLogScale, ScrollingToAnIndexPositionKeepsThatPosition) {
  // Shared positions from 464 on: the scrolled index may differ, its position may not.
  for (int n = 1; n <= kMaxIndex; ++n) {
    // For index 464 the position is 2667, which leads to index 465, whose position is 2667 again.
    const int v = ThousandLogPosition(n);
    ASSERT_EQ(ThousandLogPosition(IndexAtPosition(v)), v) << n;
  }
}

// One position further leaves the range: 3700 gives about 5012, above the continuous limit of
// 5000. A caller must therefore keep positions within HighestPosition for its mode.
TEST(ThousandLogScale, HighestPositionsReachOnlyIndicesInRange) {
  EXPECT_EQ(HighestPosition(kMaxIndex), 4000);
  EXPECT_EQ(HighestPosition(kMaxContinuousSpeedIndex), 3699);
  EXPECT_EQ(IndexAtPosition(4000), kMaxIndex);
  EXPECT_GT(IndexAtPosition(4001), kMaxIndex);
  EXPECT_EQ(IndexAtPosition(3699), kMaxContinuousSpeedIndex);
  EXPECT_GT(IndexAtPosition(3700), kMaxContinuousSpeedIndex);
}

// Zero and negative indices have no logarithm and are placed at 0, negative positions give the
// lowest index, and positions above 9000 count as 9000.
TEST(ThousandLogScale, OutOfRangeArgumentsStayOnTheScale) {
  EXPECT_EQ(ThousandLogPosition(0), 0);
  EXPECT_EQ(ThousandLogPosition(-5), 0);
  EXPECT_EQ(IndexAtPosition(-100), 1);
  EXPECT_EQ(IndexAtPosition(1'000'000), IndexAtPosition(9000));
}

// The expected values are in the order Addition, IncrementInterval, AdditionIncrement, SpeedIndex,
// AccelerationIndex.
struct DerivedCase {
  std::uint8_t mode;
  int speed;
  bool accelerated;
  int acceleration;
  DerivedRateFields expected;
};
class DeriveRateFieldsTest : public ::testing::TestWithParam<DerivedCase> {};
TEST_P(DeriveRateFieldsTest, GivesTheWorkedValues) {
  const auto c = GetParam();
  EXPECT_EQ(DeriveRateFields(c.mode, c.speed, c.accelerated, c.acceleration), c.expected);
}
// In the continuous modes Addition is 10000 * s / (10000 - s): speed 100 gives 101.01, so 101, and
// 5000 gives exactly 10000. Without acceleration the step is 0, the interval is the mode's
// numerator and the acceleration index is stored as 1, whatever was passed in.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, DeriveRateFieldsTest,
    ::testing::Values(
        // Pointer move: 2.5 goes up; the split at 1000 moves the excess into the step.
        DerivedCase{PointerMove, 10, true, 400, {10, 3, 1, 10, 400}},
        DerivedCase{PointerMove, 10, true, 1000, {10, 1, 1, 10, 1000}},
        DerivedCase{PointerMove, 10, true, 1499, {10, 1, 1, 10, 1499}},
        DerivedCase{PointerMove, 10, true, 1500, {10, 1, 2, 10, 1500}},
        DerivedCase{PointerMove, 10000, true, 10000, {10000, 1, 10, 10000, 10000}},
        DerivedCase{PointerMove, 10, true, 500, {10, 2, 1, 10, 500}},
        DerivedCase{PointerMove, 464, false, 500, {464, 1000, 0, 464, 1}},
        // Wheel: numerator 10000 and no split.
        DerivedCase{WheelRotation, 10, true, 3, {10, 3333, 1, 10, 3}},
        DerivedCase{WheelRotation, 10, true, 500, {10, 20, 1, 10, 500}},
        DerivedCase{WheelRotation, 10, true, 10000, {10, 1, 1, 10, 10000}},
        DerivedCase{WheelRotation, 10, false, 500, {10, 10000, 0, 10, 1}},
        // Continuous modes: tenths per second into the device's rate value.
        DerivedCase{ContinuousKeyOutput, 1, true, 100, {1, 10, 1, 1, 100}},
        DerivedCase{ContinuousKeyOutput, 25, true, 100, {25, 10, 1, 25, 100}},
        DerivedCase{ContinuousKeyOutput, 100, true, 100, {101, 10, 1, 100, 100}},
        DerivedCase{ContinuousClick, 1000, true, 2000, {1111, 1, 2, 1000, 2000}},
        DerivedCase{ContinuousClick, 5000, false, 100, {10000, 1000, 0, 5000, 1}}));

TEST(DeriveRateFields, ClampsIndicesOutsideTheModesRange) {
  // Out-of-range inputs (only the command-line tool can pass them) never divide by zero.
  EXPECT_EQ(DeriveRateFields(ContinuousClick, 10000, true, 0), DeriveRateFields(ContinuousClick, 5000, true, 1));
  // Each argument moves to the nearer end of its range: speed 0 becomes 1 and acceleration 60000
  // becomes 10000.
  EXPECT_EQ(DeriveRateFields(PointerMove, 0, true, 60000), DeriveRateFields(PointerMove, 1, true, 10000));
}

// The table's formulas in floating point, for every index of every mode.
DerivedRateFields ReferenceFields(std::uint8_t mode, int s, bool accelerated, int a) {
  DerivedRateFields f;
  const bool continuous = mode == ContinuousKeyOutput || mode == ContinuousClick;
  // The divisor stays positive because continuous speeds end at 5000; a speed of 10000 would make
  // it zero.
  f.Addition = static_cast<std::uint16_t>(continuous ? RoundHalfUp(10000.0L * s / (10000 - s)) : s);
  f.SpeedIndex = static_cast<std::uint16_t>(s);
  // AdditionIncrement is not set on this path, so the comparison relies on its default, which has
  // to be the 0 of the worked values.
  if (!accelerated) {
    f.IncrementInterval = mode == WheelRotation ? 10000 : 1000;
    f.AccelerationIndex = 1;
    return f;
  }
  f.AccelerationIndex = static_cast<std::uint16_t>(a);
  if (mode == WheelRotation) {
    f.IncrementInterval = static_cast<std::uint16_t>(RoundHalfUp(10000.0L / a));
    f.AdditionIncrement = 1;
  } else {
    // Up to 1000 the interval carries the acceleration and the step stays 1; above it the interval
    // stays 1 and the step grows. So 400 gives interval 3 and step 1, and 1500 gives interval 1
    // and step 2.
    f.IncrementInterval = static_cast<std::uint16_t>(a <= 1000 ? RoundHalfUp(1000.0L / a) : 1);
    f.AdditionIncrement = static_cast<std::uint8_t>(a <= 1000 ? 1 : RoundHalfUp(a / 1000.0L));
  }
  return f;
}

TEST(DeriveRateFields, FollowTheFormulasOverTheWholeRanges) {
  for (std::uint8_t mode : {ContinuousKeyOutput, PointerMove, WheelRotation, ContinuousClick}) {
    const int maxSpeed = MaxSpeedIndexOf(mode);
    for (int s = 1; s <= maxSpeed; ++s)
      ASSERT_EQ(DeriveRateFields(mode, s, false, 1), ReferenceFields(mode, s, false, 1)) << int{mode} << " " << s;
    // The formulas for step and interval do not use the speed, so one speed is enough for this
    // sweep.
    for (int a = 1; a <= kMaxIndex; ++a)
      ASSERT_EQ(DeriveRateFields(mode, 10, true, a), ReferenceFields(mode, 10, true, a)) << int{mode} << " " << a;
  }
}

TEST(DeriveRateFields, AcceleratedRelationsHoldEverywhere) {
  // Relations every writer keeps: step and interval at least 1, and one of them exactly 1.
  for (std::uint8_t mode : {ContinuousKeyOutput, PointerMove, WheelRotation, ContinuousClick}) {
    for (int a = 1; a <= kMaxIndex; ++a) {
      const auto f = DeriveRateFields(mode, 10, true, a);
      ASSERT_GE(f.AdditionIncrement, 1);
      ASSERT_GE(f.IncrementInterval, 1);
      // The wheel has no split at 1000: its interval alone carries the acceleration and reaches
      // 10000 at index 1, beyond the limit that holds for the other modes.
      if (mode == WheelRotation) {
        ASSERT_EQ(f.AdditionIncrement, 1);
      } else {
        // The limits are reached at the ends: index 1 gives interval 1000, and index 10000 gives
        // step 10.
        ASSERT_TRUE(a <= 1000 ? f.AdditionIncrement == 1 && f.IncrementInterval <= 1000
                              : f.IncrementInterval == 1 && f.AdditionIncrement <= 10)
            << a;
      }
    }
  }
}

}  // namespace
}  // namespace tredbox
