#pragma once
// The pedal setting record: output mode, 13-byte parameter block, 63-byte extension block.
// Every accessor here is bounds-safe: whatever bytes a device sends, nothing indexes
// outside the blocks.

#include <array>
#include <cstdint>
#include <optional>

namespace tredbox {

inline constexpr int kCommonDataSize = 13;
inline constexpr int kAdditionalDataSize = 63;
inline constexpr int kMaxOutputs = 10;
inline constexpr int kOutputEntrySize = 7;
inline constexpr int kKeysPerOutput = 6;

using CommonBlock = std::array<std::uint8_t, kCommonDataSize>;
using AdditionalBlock = std::array<std::uint8_t, kAdditionalDataSize>;

enum OutputModes : std::uint8_t {
  KeyOutput = 0,
  Click = 1,
  DoubleClick = 2,
  ModifierPlusClick = 3,
  ModifierPlusDoubleClick = 4,
  ContinuousKeyOutput = 5,
  PointerMove = 6,
  WheelRotation = 7,
  ContinuousClick = 8,
  PluralSimultaneousKeyOutput = 9,
};

// One pedal's record as a value, for pure functions (description, encoders, CLI).
struct PedalRecord {
  std::uint8_t OutputMode = 0;
  CommonBlock CommonData{};
  AdditionalBlock AdditionalData{};
  friend bool operator==(const PedalRecord&, const PedalRecord&) = default;
};

// 16-bit big-endian fields. Offsets outside 0..11 are ignored (write) or read as 0.
void IntoTwoCommonData(CommonBlock& common, std::uint16_t value16, int i);
std::uint16_t IntoValue16(const CommonBlock& common, int i);

// Offsets of the rate fields of modes 5..8 (modes 7 and 8 sit one offset lower).
struct RateFieldOffsets {
  int Addition;
  int IncrementInterval;
  int AdditionIncrement;  // one byte
  int NumberOfRepeats;
  int SpeedIndex;
  int AccelerationIndex;
};
// nullopt for modes without rate fields.
std::optional<RateFieldOffsets> RateOffsetsOf(std::uint8_t mode);

struct RateFields {
  std::uint16_t Addition = 0;
  std::uint16_t IncrementInterval = 0;
  std::uint8_t AdditionIncrement = 0;
  std::uint16_t NumberOfRepeats = 0;
  std::uint16_t SpeedIndex = 0;
  std::uint16_t AccelerationIndex = 0;
  friend bool operator==(const RateFields&, const RateFields&) = default;
};
RateFields ReadRateFields(const CommonBlock& common, const RateFieldOffsets& at);
void WriteRateFields(CommonBlock& common, const RateFieldOffsets& at, const RateFields& fields);

// Mode 9: times, output count, repeat unit.
inline constexpr std::uint16_t kMaxTime12 = 4095;
std::uint16_t ReadOnTime(const CommonBlock& common);
std::uint16_t ReadIntervalTime(const CommonBlock& common);
void WriteTimes(CommonBlock& common, std::uint16_t onTime, std::uint16_t intervalTime);
std::uint8_t ReadNumberOfOutput(const CommonBlock& common);  // offset 3 AND 127, unchecked
bool ReadSeries(const CommonBlock& common);                  // RepeatUnit: true = Series
void WriteNumberOfOutputAndUnit(CommonBlock& common, std::uint8_t numberOfOutput, bool series);
inline constexpr int kPskoRepeatsOffset = 4;

// One output of mode 9.
struct OutputEntry {
  std::uint8_t ModifierByte = 0;
  std::array<std::uint8_t, kKeysPerOutput> Keys{};  // Key1..Key6
  // Key1 always counts; Key2..Key6 up to the first 0.
  int NumberOfKeys() const;
  friend bool operator==(const OutputEntry&, const OutputEntry&) = default;
};
// n is 1..10; any other n gives an all-zero entry (read) or does nothing (write).
OutputEntry ReadOutputEntry(const PedalRecord& record, int n);
void WriteOutputEntry(PedalRecord& record, int n, const OutputEntry& entry);

// Chunks of the extension block as the commands carry them: 0..3 are 13 bytes, 4 is 11.
inline constexpr int kChunkCount = 5;
int ChunkOffset(int k);  // 13k
int ChunkLength(int k);  // 13 or 11; 0 for k outside 0..4

}  // namespace tredbox
