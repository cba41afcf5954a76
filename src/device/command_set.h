#pragma once
// The foot switch's commands: request layouts and the reply bytes the tool uses.
// A builder writes only the request bytes its command uses; the others keep what the
// previous request left in the buffer.

#include <cstdint>
#include <optional>

#include "device/hid_platform.h"
#include "model/pedal_record.h"

namespace tredbox {

enum CommandCode : int {
  ReadFirmwareVersion = 144,
  ReadNumberOfPedals = 145,
  FinishPedalSetting = 146,
  WritePedalSetting = 148,
  ReadPedalSetting = 149,
  ReadPressedPedals = 150,
  WriteAdditionalChunk = 151,
  ReadAdditionalChunk = 152,
  SetPedalCount = 153,
};

// Request data (bytes 2..16) per command.
void PutFinishPedalSetting(Report& out);  // 25, 20, 15, 15
void PutWritePedalSetting(Report& out, std::uint8_t pedal, std::uint8_t mode, const CommonBlock& common);
void PutReadPedalSetting(Report& out, std::uint8_t pedal);
void PutWriteAdditionalChunk(Report& out, std::uint8_t pedal, int chunk, const AdditionalBlock& additional);
void PutReadAdditionalChunk(Report& out, std::uint8_t pedal, int chunk);
void PutSetPedalCount(Report& out, std::uint8_t count);

// Reply data.
struct FirmwareVersion {
  std::uint8_t major = 0, minor = 0, revision = 0;
  friend bool operator==(const FirmwareVersion&, const FirmwareVersion&) = default;
};
FirmwareVersion TakeFirmwareVersion(const Report& in);
std::uint8_t TakeNumberOfPedals(const Report& in);
std::uint8_t TakeOutputMode(const Report& in);
CommonBlock TakeCommonData(const Report& in);
// Copies chunk `chunk` of the reply into its place in `additional`.
void TakeAdditionalChunk(const Report& in, int chunk, AdditionalBlock& additional);
// Bits 0..2: pedals 0..2 pressed; higher bits dropped.
std::uint8_t TakePressedPedals(const Report& in);

// The data length a reply to `request` carries in its byte 2, for the commands whose
// reply data is used (144, 145, 149, 150, 152); nullopt for the others.
std::optional<std::uint8_t> ExpectedReplyLength(const Report& request);
// True when `reply` answers `request`: byte 1 echoes the command and byte 2 is the length
// the command gives. A command whose reply data is not used accepts any reply.
bool ReplyAnswers(const Report& request, const Report& reply);

}  // namespace tredbox
