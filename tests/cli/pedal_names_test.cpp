// The pedals' names the tool prints.

#include "cli/pedal_names.h"

#include <gtest/gtest.h>

namespace tredbox::cli {
namespace {

// A name depends on the number of pedals as well as the index: index 0 is the right pedal of two
// but the centre one of three. Dashes answer a pair that has no name, such as index 2 of two
// pedals.
TEST(PedalNames, AsTheMainWindowNamesThem) {
  EXPECT_EQ(PedalName(1, 0), "ペダル");
  EXPECT_EQ(PedalName(1, 1), "-----");
  EXPECT_EQ(PedalName(2, 0), "右ペダル");
  EXPECT_EQ(PedalName(2, 1), "左ペダル");
  EXPECT_EQ(PedalName(2, 2), "-----");
  EXPECT_EQ(PedalName(3, 0), "中央ペダル");
  EXPECT_EQ(PedalName(3, 1), "左ペダル");
  EXPECT_EQ(PedalName(3, 2), "右ペダル");
  EXPECT_EQ(PedalName(4, 0), "-----");
  EXPECT_EQ(PedalName(0, 0), "-----");
}

}  // namespace
}  // namespace tredbox::cli
