#include "device/command_set.h"

#include <gtest/gtest.h>

namespace tredbox {
namespace {

// Replies written out byte by byte as the device sends them, so that a reader that takes
// its bytes from another position fails here even when the virtual foot switch agrees.

TEST(PedalSettingReply, ModeAtByte3AndTheParameterBlockAtBytes4To16) {
  const Report reply{0, 149, 14, 7, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC};
  EXPECT_EQ(TakeOutputMode(reply), 7);
  EXPECT_EQ(TakeCommonData(reply),
            (CommonBlock{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC}));
}

TEST(AdditionalChunkReply, ChunksZeroToThreeAreBytes3To15AndGoToThirteenBytesEach) {
  const Report reply{0, 152, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0xEE};
  for (int chunk = 0; chunk <= 3; ++chunk) {
    AdditionalBlock additional{};
    additional.fill(0x55);
    TakeAdditionalChunk(reply, chunk, additional);
    for (int i = 0; i < kAdditionalDataSize; ++i) {
      const bool inChunk = i >= 13 * chunk && i < 13 * chunk + 13;
      const int expected = inChunk ? i - 13 * chunk + 1 : 0x55;
      EXPECT_EQ(additional[static_cast<std::size_t>(i)], expected) << "chunk " << chunk << " byte " << i;
    }
  }
}

TEST(AdditionalChunkReply, ChunkFourIsBytes3To13AndFillsBytes52To62) {
  const Report reply{0, 152, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xEE, 0xEE, 0xEE};
  AdditionalBlock additional{};
  additional.fill(0x55);
  TakeAdditionalChunk(reply, 4, additional);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(additional[static_cast<std::size_t>(i)], 0x55) << i;
  for (int i = 52; i <= 62; ++i) EXPECT_EQ(additional[static_cast<std::size_t>(i)], i - 51) << i;
}

}  // namespace
}  // namespace tredbox
