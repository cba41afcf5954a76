/*
 * Packs and unpacks the fields of a pedal record: 16-bit values, rate fields, 12-bit times, output
 * counts and key entries. RateOffsetsOf chooses the layout that ReadRateFields and WriteRateFields
 * then follow, so both directions use the same positions. The mode 9 accessors work on fixed
 * offsets without looking at OutputMode, so the caller must know which mode the bytes belong to.
 */
#include "model/pedal_record.h"

namespace tredbox {

void IntoTwoCommonData(CommonBlock& common, std::uint16_t value16, int i) {
  // The value takes offsets i and i + 1, so 11 is the last start that fits in 13 bytes.
  if (i < 0 || i > kCommonDataSize - 2) return;
  // High byte first: 300 is stored as 1 and 44, and IntoValue16 reads back 1 * 256 + 44.
  common[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value16 >> 8);
  common[static_cast<std::size_t>(i) + 1] = static_cast<std::uint8_t>(value16 & 0xFF);
}

std::uint16_t IntoValue16(const CommonBlock& common, int i) {
  if (i < 0 || i > kCommonDataSize - 2) return 0;
  return static_cast<std::uint16_t>(common[static_cast<std::size_t>(i)] * 256 +
                                    common[static_cast<std::size_t>(i) + 1]);
}

// Modes 5 and 6 keep two bytes of their own before the rate fields, modes 7 and 8 one, which
// shifts every offset by one.
std::optional<RateFieldOffsets> RateOffsetsOf(std::uint8_t mode) {
  switch (mode) {
    case ContinuousKeyOutput:
    case PointerMove:
      return RateFieldOffsets{2, 4, 6, 7, 9, 11};
    case WheelRotation:
    case ContinuousClick:
      return RateFieldOffsets{1, 3, 5, 6, 8, 10};
    default:
      return std::nullopt;
  }
}

RateFields ReadRateFields(const CommonBlock& common, const RateFieldOffsets& at) {
  RateFields f;
  f.Addition = IntoValue16(common, at.Addition);
  f.IncrementInterval = IntoValue16(common, at.IncrementInterval);
  f.AdditionIncrement = common[static_cast<std::size_t>(at.AdditionIncrement)];
  f.NumberOfRepeats = IntoValue16(common, at.NumberOfRepeats);
  f.SpeedIndex = IntoValue16(common, at.SpeedIndex);
  f.AccelerationIndex = IntoValue16(common, at.AccelerationIndex);
  return f;
}

void WriteRateFields(CommonBlock& common, const RateFieldOffsets& at, const RateFields& f) {
  IntoTwoCommonData(common, f.Addition, at.Addition);
  IntoTwoCommonData(common, f.IncrementInterval, at.IncrementInterval);
  common[static_cast<std::size_t>(at.AdditionIncrement)] = f.AdditionIncrement;
  IntoTwoCommonData(common, f.NumberOfRepeats, at.NumberOfRepeats);
  IntoTwoCommonData(common, f.SpeedIndex, at.SpeedIndex);
  IntoTwoCommonData(common, f.AccelerationIndex, at.AccelerationIndex);
}

std::uint16_t ReadOnTime(const CommonBlock& common) {
  // The upper half of byte 2 holds bits 8 to 11 of the time, already four places up, so a factor
  // of 16 completes the shift.
  return static_cast<std::uint16_t>((common[2] & 240) * 16 + common[0]);
}

std::uint16_t ReadIntervalTime(const CommonBlock& common) {
  return static_cast<std::uint16_t>((common[2] & 15) * 256 + common[1]);
}

void WriteTimes(CommonBlock& common, std::uint16_t onTime, std::uint16_t intervalTime) {
  common[0] = static_cast<std::uint8_t>(onTime % 256);
  common[1] = static_cast<std::uint8_t>(intervalTime % 256);
  // Times 300 and 10 give bytes 44, 10 and 16, and ReadOnTime returns 16 * 16 + 44 = 300. Bits
  // above the twelfth are dropped, so 5000 would come back as 904; callers must limit the value
  // first.
  common[2] = static_cast<std::uint8_t>(((onTime >> 8) & 15) * 16 + ((intervalTime >> 8) & 15));
}

std::uint8_t ReadNumberOfOutput(const CommonBlock& common) {
  return static_cast<std::uint8_t>(common[3] & 127);
}

bool ReadSeries(const CommonBlock& common) { return (common[3] & 128) != 0; }

void WriteNumberOfOutputAndUnit(CommonBlock& common, std::uint8_t numberOfOutput, bool series) {
  // Bit 7 is the repeat unit and the low seven bits are the count: 3 outputs in series give 131.
  // Both are written together, so a caller changing one must pass the other again.
  common[3] = static_cast<std::uint8_t>((numberOfOutput & 127) + (series ? 128 : 0));
}

int OutputEntry::NumberOfKeys() const {
  int count = 1;
  // Keys 4, 0, 5 count as 1, because the 5 lies behind a gap.
  for (std::size_t k = 1; k < Keys.size() && Keys[k] != 0; ++k) ++count;
  return count;
}

namespace {
// Where output n's seven bytes start, in CommonData (n = 1) or AdditionalData (n >= 2).
const std::uint8_t* EntryBytes(const PedalRecord& record, int n) {
  // The first entry fills offsets 6 to 12, the end of CommonData.
  if (n == 1) return record.CommonData.data() + 6;
  // Output 10 starts at 8 * 7 = 56 and ends at 62, the last byte of the block.
  if (n >= 2 && n <= kMaxOutputs) return record.AdditionalData.data() + (n - 2) * kOutputEntrySize;
  return nullptr;
}
}  // namespace

OutputEntry ReadOutputEntry(const PedalRecord& record, int n) {
  OutputEntry entry;
  const std::uint8_t* bytes = EntryBytes(record, n);
  if (bytes == nullptr) return entry;
  entry.ModifierByte = bytes[0];
  for (std::size_t k = 0; k < entry.Keys.size(); ++k) entry.Keys[k] = bytes[1 + k];
  return entry;
}

void WriteOutputEntry(PedalRecord& record, int n, const OutputEntry& entry) {
  // The record here is not const, so removing the const that EntryBytes added is allowed and one
  // lookup serves reading and writing.
  auto* bytes = const_cast<std::uint8_t*>(EntryBytes(record, n));
  if (bytes == nullptr) return;
  bytes[0] = entry.ModifierByte;
  for (std::size_t k = 0; k < entry.Keys.size(); ++k) bytes[1 + k] = entry.Keys[k];
}

int ChunkOffset(int k) { return (k >= 0 && k < kChunkCount) ? 13 * k : 0; }

int ChunkLength(int k) {
  if (k < 0 || k >= kChunkCount) return 0;
  // The last chunk takes what four full ones leave: 63 - 52 = 11.
  return k == kChunkCount - 1 ? kAdditionalDataSize - 13 * 4 : 13;
}

}  // namespace tredbox
