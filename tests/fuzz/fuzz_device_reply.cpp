// Any 17 bytes from the device: through every reply reader, the record accessors, the
// setting description, and every mode's setting: the load's repairs, decode and encode.
// Input: 17 reply bytes, then optionally 63 bytes of additional data (else taken from
// five 152 replies made of the same 17 bytes).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/command_set.h"
#include "device/device_link.h"
#include "fuzz_support.h"
#include "model/pedal_setting.h"
#include "model/plural_key_outputs.h"
#include "model/setting_description.h"

using namespace tredbox;

namespace {

// The bytes (mode, CommonData, AdditionalData) an encode writes, found by encoding the
// tab's defaults over two different fillings: a byte written by the encode differs from
// the filling in at least one of them.
struct WrittenBytes {
  bool mode = false;
  bool common[kCommonDataSize] = {};
  bool additional[kAdditionalDataSize] = {};
};

template <typename Encode>
WrittenBytes BytesWrittenBy(Encode encode) {
  WrittenBytes written;
  for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
    PedalRecord record;
    record.OutputMode = fill;
    record.CommonData.fill(fill);
    record.AdditionalData.fill(fill);
    encode(record);
    written.mode = written.mode || record.OutputMode != fill;
    for (int i = 0; i < kCommonDataSize; ++i)
      written.common[i] = written.common[i] || record.CommonData[static_cast<std::size_t>(i)] != fill;
    for (int i = 0; i < kAdditionalDataSize; ++i)
      written.additional[i] = written.additional[i] || record.AdditionalData[static_cast<std::size_t>(i)] != fill;
  }
  return written;
}

// An encode changes no byte outside those it writes for the defaults.
void CheckOnlyItsBytes(const WrittenBytes& written, const PedalRecord& before, const PedalRecord& after) {
  if (!written.mode) FUZZ_CHECK(after.OutputMode == before.OutputMode);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kCommonDataSize); ++i)
    if (!written.common[i]) FUZZ_CHECK(after.CommonData[i] == before.CommonData[i]);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kAdditionalDataSize); ++i)
    if (!written.additional[i]) FUZZ_CHECK(after.AdditionalData[i] == before.AdditionalData[i]);
}

// What a tab shows for a pedal in another mode: a setting of every mode.
PedalSetting DefaultsOf(std::uint8_t mode) {
  switch (mode) {
    case KeyOutput: return KeyOutputDefaults();
    case Click: return ClickSetting{};
    case DoubleClick: return DoubleClickSetting{};
    case ModifierPlusClick: return ModifierPlusClickDefaults();
    case ModifierPlusDoubleClick: return ModifierPlusDoubleClickSetting{};
    case ContinuousKeyOutput: return ContinuousKeyOutputDefaults();
    case PointerMove: return PointerMoveDefaults();
    case WheelRotation: return WheelRotationDefaults();
    case ContinuousClick: return ContinuousClickDefaults();
    default: break;
  }
  PluralKeyOutputs tables = CreatePluralKeyTables();
  SetPluralKeyDefaults(tables);
  PluralKeyOutputSetting keys;
  keys.Outputs = OutputEntriesOf(tables);
  return keys;
}

// Values that the record cannot hold and an encode therefore normalizes: acceleration off
// stores AccelerationIndex 1 whatever the index was; a single output is written with the
// unit "output".
PedalSetting Comparable(PedalSetting setting) {
  std::visit(
      [](auto& values) {
        if constexpr (requires { values.Rate; }) {
          if (!values.Rate.Accelerated) values.Rate.AccelerationIndex = 0;
        }
        // A single output is always repeated by outputs: the unit means nothing then.
        if constexpr (requires { values.Series; }) {
          if (values.Outputs.size() == 1) values.Series = false;
        }
      },
      setting);
  return setting;
}

// The record in `mode`, repaired as the advanced dialog's load does; encoding its value
// writes only the bytes that mode writes; decoding that again gives the same value.
void RoundTrip(const PedalRecord& input, std::uint8_t mode) {
  PedalRecord repaired = input;
  repaired.OutputMode = mode;
  RepairForEditing(repaired);
  const std::optional<PedalSetting> first = Decode(repaired);
  FUZZ_CHECK(first.has_value());
  FUZZ_CHECK(OutputModeOf(*first) == mode);
  PedalRecord encoded = repaired;
  Encode(encoded, *first);
  const PedalSetting defaults = DefaultsOf(mode);
  const WrittenBytes written = BytesWrittenBy([&](PedalRecord& r) { Encode(r, defaults); });
  CheckOnlyItsBytes(written, repaired, encoded);
  const std::optional<PedalSetting> second = Decode(encoded);
  FUZZ_CHECK(second.has_value());
  FUZZ_CHECK(Comparable(*second) == Comparable(*first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kReportSize) return 0;
  Report reply{};
  std::memcpy(reply.data(), data, kReportSize);

  // Reply readers.
  const FirmwareVersion version = TakeFirmwareVersion(reply);
  FUZZ_CHECK(version.major == reply[3] && version.minor == reply[4] && version.revision == reply[5]);
  FUZZ_CHECK(TakeNumberOfPedals(reply) == reply[3]);
  FUZZ_CHECK(TakePressedPedals(reply) <= 7);
  PedalRecord record;
  record.OutputMode = TakeOutputMode(reply);
  record.CommonData = TakeCommonData(reply);
  if (size >= kReportSize + kAdditionalDataSize) {
    std::memcpy(record.AdditionalData.data(), data + kReportSize, kAdditionalDataSize);
  } else {
    for (int chunk = 0; chunk <= 4; ++chunk) TakeAdditionalChunk(reply, chunk, record.AdditionalData);
  }
  TakeAdditionalChunk(reply, -1, record.AdditionalData);  // outside 0..4: nothing
  TakeAdditionalChunk(reply, 5, record.AdditionalData);
  const std::string line = DeviceReplyLogLine(reply);
  FUZZ_CHECK(line.rfind("DeviceReply = ", 0) == 0);

  // Record accessors.
  for (int i = 0; i + 1 < kCommonDataSize; ++i) {
    CommonBlock copy = record.CommonData;
    const std::uint16_t value = IntoValue16(copy, i);
    IntoTwoCommonData(copy, value, i);
    FUZZ_CHECK(copy == record.CommonData);
  }
  for (int n = 1; n <= 10; ++n) {
    PedalRecord copy = record;
    WriteOutputEntry(copy, n, ReadOutputEntry(record, n));
    FUZZ_CHECK(copy == record);
  }
  if (const auto offsets = RateOffsetsOf(record.OutputMode)) {
    CommonBlock copy = record.CommonData;
    WriteRateFields(copy, *offsets, ReadRateFields(record.CommonData, *offsets));
    FUZZ_CHECK(copy == record.CommonData);
  }

  // The description is deterministic.
  const std::string description = DescribeSetting(record);
  FUZZ_CHECK(DescribeSetting(record) == description);
  FUZZ_CHECK(!OutputModeName(record.OutputMode).empty() || record.OutputMode > 9);
  SplitDescriptionLines(description);

  // Every mode's setting, as the advanced dialog loads and programs it.
  for (std::uint8_t mode = 0; mode <= PluralSimultaneousKeyOutput; ++mode) RoundTrip(record, mode);
  PedalRecord beyond = record;
  beyond.OutputMode = 10;
  FUZZ_CHECK(!Decode(beyond).has_value());
  return 0;
}
