#include "model/rate_setting.h"

#include <algorithm>

#include "model/rate_index.h"

namespace tredbox {

namespace {
constexpr std::uint16_t kContinuousDefaultAccelerationIndex = 100;

// Offsets of a rate mode; modes without rate fields never reach here from the tabs, and
// read as pointer move so that nothing indexes outside the block.
RateFieldOffsets OffsetsOf(std::uint8_t mode) { return RateOffsetsOf(mode).value_or(*RateOffsetsOf(PointerMove)); }
}  // namespace

RateValues RateDefaults(std::uint8_t mode) {
  RateValues values;
  values.AccelerationIndex = IsContinuousRateMode(mode) ? kContinuousDefaultAccelerationIndex : kRepairAccelerationIndex;
  return values;
}

RateValues DecodeRate(PedalRecord& record, std::uint8_t mode) {
  const RateFieldOffsets at = OffsetsOf(mode);
  RateFields fields = ReadRateFields(record.CommonData, at);

  if (fields.SpeedIndex < kMinIndex || fields.SpeedIndex > MaxSpeedIndexOf(mode)) {
    fields.SpeedIndex = kDefaultSpeedIndex;
    IntoTwoCommonData(record.CommonData, fields.SpeedIndex, at.SpeedIndex);
  }
  if (fields.AccelerationIndex < kMinIndex || fields.AccelerationIndex > kMaxIndex) {
    fields.AccelerationIndex = kRepairAccelerationIndex;
    IntoTwoCommonData(record.CommonData, fields.AccelerationIndex, at.AccelerationIndex);
  }

  RateValues values;
  values.SpeedIndex = fields.SpeedIndex;
  values.AccelerationIndex = fields.AccelerationIndex;
  values.Accelerated = fields.AdditionIncrement != 0;
  values.UntilRelease = fields.NumberOfRepeats == 0;
  values.RepeatCount = values.UntilRelease ? kDefaultRepeatCount : fields.NumberOfRepeats;
  return values;
}

void EncodeRate(PedalRecord& record, std::uint8_t mode, const RateValues& values) {
  const DerivedRateFields derived =
      DeriveRateFields(mode, values.SpeedIndex, values.Accelerated, values.AccelerationIndex);
  RateFields fields;
  fields.Addition = derived.Addition;
  fields.IncrementInterval = derived.IncrementInterval;
  fields.AdditionIncrement = derived.AdditionIncrement;
  fields.SpeedIndex = derived.SpeedIndex;
  fields.AccelerationIndex = derived.AccelerationIndex;
  fields.NumberOfRepeats = values.UntilRelease ? 0 : std::max<std::uint16_t>(values.RepeatCount, 1);
  WriteRateFields(record.CommonData, OffsetsOf(mode), fields);
}

}  // namespace tredbox
