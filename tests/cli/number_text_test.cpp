// Numbers on the command line: whole numbers, tenths and ranges, refused rather than
// bent to fit.

#include "cli/number_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tredbox::cli {
namespace {

TEST(NumberText, WholeNumbersAreDigitsOnly) {
  EXPECT_EQ(ParseWholeNumber("0"), 0);
  // Leading zeros are dropped, not refused.
  EXPECT_EQ(ParseWholeNumber("007"), 7);
  EXPECT_EQ(ParseWholeNumber("65535"), 65535);
  // The last text is all digits and still refused: 9999999999 is more than a 32-bit integer holds.
  for (const std::string bad : {"", "-1", "+1", " 1", "1 ", "1.0", "0x10", "1e3", "9999999999"})
    EXPECT_EQ(ParseWholeNumber(bad), std::nullopt) << bad;
}

TEST(NumberText, TenthsTakeOneDecimalAtMost) {
  // The result counts tenths, so "2.5" gives 25, and a number without a decimal is multiplied by
  // ten: "10" gives 100.
  const std::pair<const char*, long> good[] = {{"0.1", 1}, {".5", 5}, {"2.5", 25}, {"10", 100}, {"500.0", 5000}};
  for (const auto& [text, tenths] : good) EXPECT_EQ(ParseTenths(text), tenths) << text;
  for (const std::string bad : {"", ".", "2.", "2.55", "2,5", "-1", "1.x", "a"}) EXPECT_EQ(ParseTenths(bad), std::nullopt) << bad;
}

TEST(NumberText, RangesAreRefusedNotClamped) {
  std::string error;
  // Both limits belong to the range: 4095 is taken, and 4096 gives no number but a message naming
  // the option, the range and the text typed.
  EXPECT_EQ(ParseRangedNumber("--on", "4095", 1, 4095, error), 4095);
  EXPECT_EQ(ParseRangedNumber("--on", "4096", 1, 4095, error), std::nullopt);
  EXPECT_EQ(error, "--on must be a whole number from 1 to 4095, not \"4096\"");
}

}  // namespace
}  // namespace tredbox::cli
