#pragma once
// Pedal records for tests, built from the bytes a case names.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/pedal_record.h"

namespace tredbox::testing {

// A record of `mode` whose first CommonData bytes are `bytes`; every other byte of the
// record holds `filler` (a value a reader must not show, where a test wants to see that).
inline PedalRecord RecordOf(std::uint8_t mode, std::initializer_list<std::uint8_t> bytes, std::uint8_t filler = 0) {
  PedalRecord record;
  record.OutputMode = mode;
  record.CommonData.fill(filler);
  record.AdditionalData.fill(filler);
  std::size_t i = 0;
  for (std::uint8_t b : bytes) record.CommonData[i++] = b;
  return record;
}

// Modes 5 to 8: the mode's leading bytes plus its rate fields.
inline PedalRecord RateRecordOf(std::uint8_t mode, std::initializer_list<std::uint8_t> leading, const RateFields& rate,
                                std::uint8_t filler = 0) {
  PedalRecord record = RecordOf(mode, leading, filler);
  WriteRateFields(record.CommonData, *RateOffsetsOf(mode), rate);
  return record;
}

}  // namespace tredbox::testing
