#include "model/continuous_click_setting.h"

namespace tredbox {

namespace {
constexpr int kButtonCodeOffset = 0;
constexpr std::uint8_t kLeft = 1;

bool IsOneButton(std::uint8_t code) { return code == 1 || code == 2 || code == 4; }
}  // namespace

ContinuousClickValues DecodeContinuousClick(PedalRecord& record) {
  ContinuousClickValues values;
  std::uint8_t& code = record.CommonData[kButtonCodeOffset];
  if (!IsOneButton(code)) code = kLeft;
  values.ButtonCode = code;
  values.Rate = DecodeRate(record, ContinuousClick);
  return values;
}

ContinuousClickValues ContinuousClickDefaults() { return ContinuousClickValues{}; }

void EncodeContinuousClick(PedalRecord& record, const ContinuousClickValues& values) {
  record.OutputMode = ContinuousClick;
  record.CommonData[kButtonCodeOffset] = IsOneButton(values.ButtonCode) ? values.ButtonCode : kLeft;
  EncodeRate(record, ContinuousClick, values.Rate);
}

}  // namespace tredbox
