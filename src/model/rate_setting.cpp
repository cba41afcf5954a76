/*
 * Moves the speed, acceleration and repeat settings between a record's CommonData and a
 * RateSetting, at the offsets of the mode passed in, not of record.OutputMode. DecodeRate keeps
 * out-of-range indices as stored, RepairRate corrects them in the record, and EncodeRate rebuilds
 * the dependent fields through DeriveRateFields, which clamps the indices.
 */
#include "model/rate_setting.h"

#include "model/rate_index.h"

namespace tredbox {

namespace {
constexpr std::uint16_t kContinuousDefaultAccelerationIndex = 100;

// Offsets of a rate mode; modes without rate fields never reach here, and read as
// pointer move so that nothing indexes outside the block.
RateFieldOffsets OffsetsOf(std::uint8_t mode) { return RateOffsetsOf(mode).value_or(*RateOffsetsOf(PointerMove)); }
}  // namespace

RateSetting RateDefaults(std::uint8_t mode) {
  RateSetting setting;
  // RepairRate puts in 500 for the continuous modes too, so a repaired index can differ from this
  // default.
  setting.AccelerationIndex =
      IsContinuousRateMode(mode) ? kContinuousDefaultAccelerationIndex : kRepairAccelerationIndex;
  return setting;
}

RateSetting DecodeRate(const PedalRecord& record, std::uint8_t mode) {
  const RateFields fields = ReadRateFields(record.CommonData, OffsetsOf(mode));
  RateSetting setting;
  setting.SpeedIndex = fields.SpeedIndex;
  setting.Accelerated = fields.AdditionIncrement != 0;
  setting.AccelerationIndex = fields.AccelerationIndex;
  setting.NumberOfRepeats = fields.NumberOfRepeats;
  return setting;
}

// Only the indices are rewritten; Addition and IncrementInterval keep their stored values until
// EncodeRate runs.
void RepairRate(PedalRecord& record, std::uint8_t mode) {
  const RateFieldOffsets at = OffsetsOf(mode);
  const RateFields fields = ReadRateFields(record.CommonData, at);
  if (!SpeedRangeOf(mode).Holds(fields.SpeedIndex))
    IntoTwoCommonData(record.CommonData, kDefaultSpeedIndex, at.SpeedIndex);
  if (!RangeOf(SettingNumber::AccelerationIndex).Holds(fields.AccelerationIndex))
    IntoTwoCommonData(record.CommonData, kRepairAccelerationIndex, at.AccelerationIndex);
}

void EncodeRate(PedalRecord& record, std::uint8_t mode, const RateSetting& setting) {
  // Pointer move with speed 10 and acceleration 500 gives Addition 10, IncrementInterval 1000 /
  // 500 = 2 and AdditionIncrement 1; unaccelerated, the last two are 1000 and 0.
  const DerivedRateFields derived =
      DeriveRateFields(mode, setting.SpeedIndex, setting.Accelerated, setting.AccelerationIndex);
  RateFields fields;
  fields.Addition = derived.Addition;
  fields.IncrementInterval = derived.IncrementInterval;
  fields.AdditionIncrement = derived.AdditionIncrement;
  fields.SpeedIndex = derived.SpeedIndex;
  fields.AccelerationIndex = derived.AccelerationIndex;
  fields.NumberOfRepeats = setting.NumberOfRepeats;
  WriteRateFields(record.CommonData, OffsetsOf(mode), fields);
}

}  // namespace tredbox
