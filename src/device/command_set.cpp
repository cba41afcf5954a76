/*
 * Packs command data into request reports and unpacks replies. Requests carry their data from byte
 * 2, while replies have the command in byte 1, a length in byte 2 and data from byte 3. The
 * builders leave byte 1 to the sender, and ReplyAnswers needs the finished request to compare a
 * reply with it.
 */
#include "device/command_set.h"

#include <algorithm>

namespace tredbox {

void PutFinishPedalSetting(Report& out) {
  out[2] = 25;
  out[3] = 20;
  out[4] = 15;
  out[5] = 15;
}

void PutWritePedalSetting(Report& out, std::uint8_t pedal, std::uint8_t mode, const CommonBlock& common) {
  out[2] = pedal;
  out[3] = mode;
  std::copy(common.begin(), common.end(), out.begin() + 4);
}

void PutReadPedalSetting(Report& out, std::uint8_t pedal) { out[2] = pedal; }

void PutWriteAdditionalChunk(Report& out, std::uint8_t pedal, int chunk, const AdditionalBlock& additional) {
  const int length = ChunkLength(chunk);
  // A chunk of length 0 leaves the report untouched, so bytes 2 and 3 still hold the previous
  // request's values.
  if (length == 0) return;
  out[2] = pedal;
  out[3] = static_cast<std::uint8_t>(chunk);
  const auto first = additional.begin() + ChunkOffset(chunk);
  std::copy(first, first + length, out.begin() + 4);
}

void PutReadAdditionalChunk(Report& out, std::uint8_t pedal, int chunk) {
  out[2] = pedal;
  out[3] = static_cast<std::uint8_t>(chunk);
}

void PutSetPedalCount(Report& out, std::uint8_t count) { out[2] = count; }

FirmwareVersion TakeFirmwareVersion(const Report& in) { return {in[3], in[4], in[5]}; }

std::uint8_t TakeNumberOfPedals(const Report& in) { return in[3]; }

std::uint8_t TakeOutputMode(const Report& in) { return in[3]; }

CommonBlock TakeCommonData(const Report& in) {
  CommonBlock common{};
  // Byte 3 of this reply is the output mode (TakeOutputMode), so the common block starts at byte
  // 4.
  std::copy(in.begin() + 4, in.begin() + 4 + kCommonDataSize, common.begin());
  return common;
}

void TakeAdditionalChunk(const Report& in, int chunk, AdditionalBlock& additional) {
  const int length = ChunkLength(chunk);
  if (length == 0) return;
  // Reply chunks start at byte 3, one byte earlier than in the write request, which carries pedal
  // and chunk number first.
  std::copy(in.begin() + 3, in.begin() + 3 + length, additional.begin() + ChunkOffset(chunk));
}

// A byte of 13 (binary 1101) gives 5: pedals 0 and 2.
std::uint8_t TakePressedPedals(const Report& in) { return static_cast<std::uint8_t>(in[3] & 7); }

std::optional<std::uint8_t> ExpectedReplyLength(const Report& request) {
  switch (request[1]) {
    case ReadFirmwareVersion: return 3;
    case ReadNumberOfPedals: return 1;
    // The extra 1 is the mode byte ahead of the common block.
    case ReadPedalSetting: return static_cast<std::uint8_t>(1 + kCommonDataSize);
    case ReadPressedPedals: return 1;
    case ReadAdditionalChunk: {
      // The chunk number is read back from where PutReadAdditionalChunk stored it.
      const int length = ChunkLength(request[3]);
      if (length == 0) return std::nullopt;
      return static_cast<std::uint8_t>(length);
    }
    default: return std::nullopt;
  }
}

bool ReplyAnswers(const Report& request, const Report& reply) {
  const auto length = ExpectedReplyLength(request);
  return !length || (reply[1] == request[1] && reply[2] == *length);
}

}  // namespace tredbox
