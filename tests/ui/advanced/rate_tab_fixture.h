#pragma once
// The four rate tabs, each constructed on its own and loaded as the advanced dialog's frame
// loads it, on records whose bytes outside the mode's carry a pattern.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "model/pedal_record.h"
#include "model/rate_setting.h"
#include "support/find_child.h"
#include "support/recording_messages.h"

namespace tredbox::testing {

inline PedalRecord RecordOf(std::uint8_t mode, std::initializer_list<std::uint8_t> leading, const RateFields& rate) {
  PedalRecord record;
  record.OutputMode = mode;
  record.CommonData.fill(0xA5);  // offsets a mode does not define must survive
  record.AdditionalData.fill(0x5A);
  std::size_t i = 0;
  for (std::uint8_t byte : leading) record.CommonData[i++] = byte;
  if (const auto at = RateOffsetsOf(mode)) WriteRateFields(record.CommonData, *at, rate);
  return record;
}

inline RateFields RateOf(const PedalRecord& record) { return ReadRateFields(record.CommonData, *RateOffsetsOf(record.OutputMode)); }

// What the frame does with one tab at load: texts, lists, then the record or the defaults.
template <class Tab>
std::unique_ptr<Tab> Loaded(PedalRecord& record) {
  auto tab = std::make_unique<Tab>();
  tab->SetJapaneseTexts();
  tab->FillLists();
  if (tab->ClaimsMode(record.OutputMode))
    tab->Decode(record);
  else
    tab->SetDefaults();
  return tab;
}

class RateTabs : public ::testing::Test {
 protected:
  RecordingMessages messages;
};

}  // namespace tredbox::testing
