// Bytes as hex text and back: a text of another length or with a letter that is no hex
// digit gives nothing.

#include "formats/hex_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tredbox {
namespace {

TEST(Hex, RoundTripAndExactLength) {
  const std::array<std::uint8_t, 3> bytes{0x00, 0xAB, 0x7f};
  EXPECT_EQ(ToHex(bytes), "00ab7f");
  EXPECT_EQ(FromHex("00AB7f", 3), (std::vector<std::uint8_t>{0, 0xab, 0x7f}));
  EXPECT_FALSE(FromHex("00ab7", 3));
  EXPECT_FALSE(FromHex("00ab7f00", 3));
  EXPECT_FALSE(FromHex("0g0000", 3));
}

}  // namespace
}  // namespace tredbox
