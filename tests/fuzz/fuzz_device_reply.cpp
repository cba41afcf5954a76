// Any 17 bytes from the device: through every reply reader, the record accessors, the
// setting description, and every advanced tab's decode (with its repairs) and encode.
// Input: 17 reply bytes, then optionally 63 bytes of additional data (else taken from
// five 152 replies made of the same 17 bytes).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/command_set.h"
#include "device/device_link.h"
#include "fuzz_support.h"
#include "model/click_setting.h"
#include "model/continuous_click_setting.h"
#include "model/continuous_key_output_setting.h"
#include "model/key_output_setting.h"
#include "model/modifier_plus_click_setting.h"
#include "model/plural_key_output_setting.h"
#include "model/plural_key_outputs.h"
#include "model/pointer_move_setting.h"
#include "model/setting_description.h"
#include "model/wheel_rotation_setting.h"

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

// Values that the record cannot hold and an encode therefore normalizes: acceleration off
// stores AccelerationIndex 1 whatever the index was; a single output is written with the
// unit "output".
template <typename Values>
Values Comparable(Values values) {
  if constexpr (requires { values.Rate; }) {
    if (!values.Rate.Accelerated) values.Rate.AccelerationIndex = 0;
  }
  // A single output is always repeated by outputs: the unit means nothing then.
  if constexpr (requires { values.Series; }) {
    if (values.Outputs.PSKO_NumberOfOutput == 1) values.Series = false;
  }
  return values;
}

// decode(x) repairs x; encode(decode(x)) writes only its bytes; decoding that again gives
// the same values.
template <typename Values, typename Decode, typename Encode>
void RoundTrip(const PedalRecord& input, std::uint8_t mode, Decode decode, Encode encode, const Values& defaults) {
  static_cast<void>(defaults);
  PedalRecord repaired = input;
  repaired.OutputMode = mode;
  const Values first = decode(repaired);
  PedalRecord encoded = repaired;
  encode(encoded, first);
  const WrittenBytes written = BytesWrittenBy([&](PedalRecord& r) { encode(r, defaults); });
  CheckOnlyItsBytes(written, repaired, encoded);
  PedalRecord again = encoded;
  const Values second = decode(again);
  FUZZ_CHECK(Comparable(second) == Comparable(first));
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

  // Every tab of the advanced dialog.
  RoundTrip(record, KeyOutput, DecodeKeyOutput, EncodeKeyOutput, KeyOutputDefaults());
  RoundTrip(record, Click, DecodeClick, EncodeClick, ClickDefaults());
  RoundTrip(record, DoubleClick, DecodeClick, EncodeClick, ClickDefaults());
  RoundTrip(record, ModifierPlusClick, DecodeModifierPlusClick, EncodeModifierPlusClick, ModifierPlusClickDefaults());
  RoundTrip(record, ModifierPlusDoubleClick, DecodeModifierPlusClick, EncodeModifierPlusClick,
            ModifierPlusClickDefaults());
  RoundTrip(record, ContinuousKeyOutput, DecodeContinuousKeyOutput, EncodeContinuousKeyOutput,
            ContinuousKeyOutputDefaults());
  RoundTrip(record, PointerMove, DecodePointerMove, EncodePointerMove, PointerMoveDefaults());
  RoundTrip(record, WheelRotation, DecodeWheelRotation, EncodeWheelRotation, WheelRotationDefaults());
  RoundTrip(record, ContinuousClick, DecodeContinuousClick, EncodeContinuousClick, ContinuousClickDefaults());

  static const PluralKeyOutputs tables = CreatePluralKeyTables();
  auto decodePlural = [](PedalRecord& r) {
    PluralKeySetting setting;
    setting.Outputs = tables;
    DecodePluralKeySetting(r, setting);
    return setting;
  };
  auto encodePlural = [](PedalRecord& r, const PluralKeySetting& setting) { EncodePluralKeySetting(setting, r); };
  PluralKeySetting pluralDefaults;
  pluralDefaults.Outputs = tables;
  SetPluralKeyDefaults(pluralDefaults);
  RoundTrip(record, PluralSimultaneousKeyOutput, decodePlural, encodePlural, pluralDefaults);
  return 0;
}
