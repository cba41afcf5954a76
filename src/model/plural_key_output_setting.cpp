#include "model/plural_key_output_setting.h"

#include <algorithm>

#include "model/key_catalogue.h"

namespace tredbox {

namespace {

// A 12-bit time of 0 means nothing the device can do; 10 ms is the editor's default.
std::uint16_t RepairedTime(std::uint16_t time) { return time == 0 ? kPluralKeyDefaultTime : time; }

// The keys of output n as an editor row: key 1 always, keys 2..6 up to the first 0;
// a key byte the catalogue does not name is replaced, in the record too.
int DecodeOutput(PedalRecord& record, int n, KeyDataRow& row) {
  OutputEntry entry = ReadOutputEntry(record, n);
  bool repaired = false;
  row = KeyDataRow{};
  row[0] = entry.ModifierByte;
  int count = 0;
  for (std::size_t k = 0; k < entry.Keys.size(); ++k) {
    if (k > 0 && entry.Keys[k] == 0) break;
    if (entry.Keys[k] > kLastUsageId) {
      entry.Keys[k] = kPluralKeyReplacementKey;
      repaired = true;
    }
    row[1 + k] = entry.Keys[k];
    ++count;
  }
  if (repaired) WriteOutputEntry(record, n, entry);
  return count;
}

}  // namespace

void DecodePluralKeySetting(PedalRecord& record, PluralKeySetting& setting) {
  CommonBlock& common = record.CommonData;

  const std::uint16_t onTime = RepairedTime(ReadOnTime(common));
  if (onTime != ReadOnTime(common)) common[0] = static_cast<std::uint8_t>(onTime);
  const std::uint16_t intervalTime = RepairedTime(ReadIntervalTime(common));
  if (intervalTime != ReadIntervalTime(common)) common[1] = static_cast<std::uint8_t>(intervalTime);
  setting.OnTime = onTime;
  setting.IntervalTime = intervalTime;

  int numberOfOutput = ReadNumberOfOutput(common);
  if (numberOfOutput == 0 || numberOfOutput > kMaxOutputs) {
    numberOfOutput = kPluralKeyDefaultOutputs;
    WriteNumberOfOutputAndUnit(common, kPluralKeyDefaultOutputs, ReadSeries(common));
  }

  const std::uint16_t repeats = IntoValue16(common, kPskoRepeatsOffset);
  setting.UntilRelease = repeats == 0;
  setting.NumberOfRepeats = repeats == 0 ? kPluralKeyDefaultRepeats : repeats;
  setting.Series = repeats != 0 && ReadSeries(common);

  PluralKeyOutputs& outputs = setting.Outputs;
  for (int row = 0; row < kMaxOutputs; ++row) {
    const auto r = static_cast<std::size_t>(row);
    outputs.PSKO_KeyData[r] = KeyDataRow{};
    int count = 1;
    if (row < numberOfOutput) count = DecodeOutput(record, row + 1, outputs.PSKO_KeyData[r]);
    outputs.PSKO_NumberOfKeys[r] = count;
    outputs.PSKO_NumberOfKeysOriginal[r] = count;
    outputs.PSKO_SelectedKey[r] = 1;
  }
  outputs.PSKO_NumberOfOutput = numberOfOutput;
  outputs.PSKO_SelectedOutput = 0;
}

void SetPluralKeyDefaults(PluralKeySetting& setting) {
  PluralKeyOutputs& outputs = setting.Outputs;
  // Start from one empty output and build the three with the operations the user has,
  // so the counters move exactly as they would.
  for (int row = 0; row < kMaxOutputs; ++row) {
    const auto r = static_cast<std::size_t>(row);
    outputs.PSKO_KeyData[r] = KeyDataRow{};
    outputs.PSKO_NumberOfKeys[r] = 1;
    outputs.PSKO_NumberOfKeysOriginal[r] = 1;
    outputs.PSKO_SelectedKey[r] = 1;
  }
  outputs.PSKO_NumberOfOutput = 0;
  AddOutput(outputs);
  outputs.PSKO_SelectedOutput = 0;
  SetModifiers(outputs, 2);  // left Shift
  AddOutput(outputs);
  AddOutput(outputs);
  SelectOutput(outputs, 2);
  ChangeNumberOfKeys(outputs, 2);
  SelectOutput(outputs, 0);

  setting.UntilRelease = true;
  setting.NumberOfRepeats = kPluralKeyDefaultRepeats;
  setting.Series = false;
}

void EncodePluralKeySetting(const PluralKeySetting& setting, PedalRecord& record) {
  const PluralKeyOutputs& outputs = setting.Outputs;
  CommonBlock& common = record.CommonData;
  record.OutputMode = PluralSimultaneousKeyOutput;

  const auto onTime = std::clamp<std::uint16_t>(setting.OnTime, 1, kMaxTime12);
  const auto intervalTime = std::clamp<std::uint16_t>(setting.IntervalTime, 1, kMaxTime12);
  WriteTimes(common, onTime, intervalTime);

  const int numberOfOutput = std::clamp(outputs.PSKO_NumberOfOutput, 1, kMaxOutputs);
  WriteNumberOfOutputAndUnit(common, static_cast<std::uint8_t>(numberOfOutput), setting.Series && numberOfOutput > 1);

  const std::uint16_t repeats = setting.UntilRelease ? 0 : std::max<std::uint16_t>(setting.NumberOfRepeats, 1);
  IntoTwoCommonData(common, repeats, kPskoRepeatsOffset);

  for (int row = 0; row < kMaxOutputs; ++row) {
    const KeyDataRow& data = outputs.PSKO_KeyData[static_cast<std::size_t>(row)];
    OutputEntry entry;
    entry.ModifierByte = data[0];
    for (std::size_t k = 0; k < entry.Keys.size(); ++k) entry.Keys[k] = data[1 + k];
    WriteOutputEntry(record, row + 1, entry);
  }
}

}  // namespace tredbox
