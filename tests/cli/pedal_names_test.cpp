// The pedals' names the tool prints.

#include "cli/pedal_names.h"

#include <gtest/gtest.h>

namespace tredbox::cli {
namespace {

// The same index names a different pedal as the count changes: index 0 is the only pedal of one,
// the right of two and the centre of three. A count of 0 or 4, or an index equal to the count,
// gives dashes. Without a language argument the names are Japanese.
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

struct EnglishPedalCase {
  int pedalCount;
  // Signed, so that a row can ask for index -1, below the first pedal.
  int pedalIndex;
  const char* name;
};
class EnglishPedalNames : public ::testing::TestWithParam<EnglishPedalCase> {};
TEST_P(EnglishPedalNames, NameTheSamePedalsInEnglish) {
  // The count is narrowed here, so rows must keep it within 0 to 255.
  EXPECT_EQ(PedalName(static_cast<std::uint8_t>(GetParam().pedalCount), GetParam().pedalIndex, Language::English),
            GetParam().name);
}
// Three pedals are also asked for index 3 and -1, just past either end.
INSTANTIATE_TEST_SUITE_P(
    Table, EnglishPedalNames,
    ::testing::Values(EnglishPedalCase{1, 0, "Pedal"}, EnglishPedalCase{1, 1, "-----"},
                      EnglishPedalCase{2, 0, "Right pedal"}, EnglishPedalCase{2, 1, "Left pedal"},
                      EnglishPedalCase{2, 2, "-----"}, EnglishPedalCase{3, 0, "Centre pedal"},
                      EnglishPedalCase{3, 1, "Left pedal"}, EnglishPedalCase{3, 2, "Right pedal"},
                      EnglishPedalCase{3, 3, "-----"}, EnglishPedalCase{3, -1, "-----"},
                      EnglishPedalCase{4, 0, "-----"}));

}  // namespace
}  // namespace tredbox::cli
