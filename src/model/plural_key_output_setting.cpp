/*
 * Converts mode 9, a sequence of up to ten key combinations with times and repeats, between record
 * bytes, a setting value and the editor's row arrays. Decode and Encode link record and value;
 * LoadOutputs and OutputEntriesOf link the value's entries and the rows. Keys behind the first gap
 * are cleared when entries are decoded or loaded into rows, but Encode and OutputEntriesOf copy
 * entries as they are. Rows count from 0, while outputs in the record count from 1.
 */
#include "model/plural_key_output_setting.h"

#include <algorithm>

#include "model/key_catalogue.h"
#include "model/setting_ranges.h"

namespace tredbox {

namespace {

// Key 1 always; keys 2..6 up to the first 0, and nothing after it.
OutputEntry KeysUpToFirstGap(OutputEntry entry) {
  // The count is at least 1, so key 1 stays even when it is 0. Keys 7, 0, 9 become 7, 0, 0.
  const auto count = static_cast<std::size_t>(entry.NumberOfKeys());
  for (std::size_t k = count; k < entry.Keys.size(); ++k) entry.Keys[k] = 0;
  return entry;
}

}  // namespace

PluralKeyOutputSetting PluralKeyOutputSetting::Decode(const PedalRecord& record) {
  const CommonBlock& common = record.CommonData;
  PluralKeyOutputSetting setting;
  setting.OnTime = ReadOnTime(common);
  setting.IntervalTime = ReadIntervalTime(common);
  setting.NumberOfRepeats = IntoValue16(common, kPskoRepeatsOffset);
  setting.Series = ReadSeries(common);
  // The stored count has seven bits and can say 127, but only ten entries exist.
  const int numberOfOutput = std::min<int>(ReadNumberOfOutput(common), kMaxOutputs);
  for (int n = 1; n <= numberOfOutput; ++n) setting.Outputs.push_back(KeysUpToFirstGap(ReadOutputEntry(record, n)));
  return setting;
}

void PluralKeyOutputSetting::Encode(PedalRecord& record) const {
  CommonBlock& common = record.CommonData;
  record.OutputMode = kMode;
  const SettingRange& onTime = RangeOf(SettingNumber::OnTime);
  const SettingRange& intervalTime = RangeOf(SettingNumber::IntervalTime);
  // Limited here because WriteTimes cuts off high bits, which would turn a time that is too long
  // into an unrelated short one.
  WriteTimes(common, static_cast<std::uint16_t>(std::clamp<int>(OnTime, onTime.low, onTime.high)),
             static_cast<std::uint16_t>(std::clamp<int>(IntervalTime, intervalTime.low, intervalTime.high)));
  const SettingRange& outputs = RangeOf(SettingNumber::NumberOfOutputs);
  const int numberOfOutput = std::clamp(static_cast<int>(Outputs.size()), outputs.low, outputs.high);
  // With a single output the series flag is written as false, whatever the setting holds.
  WriteNumberOfOutputAndUnit(common, static_cast<std::uint8_t>(numberOfOutput), Series && numberOfOutput > 1);
  IntoTwoCommonData(common, NumberOfRepeats, kPskoRepeatsOffset);
  // Goes through all ten entries, not just those in use, so keys of an earlier, longer sequence do
  // not linger in the record.
  for (int n = 1; n <= kMaxOutputs; ++n) {
    const auto index = static_cast<std::size_t>(n - 1);
    WriteOutputEntry(record, n, index < Outputs.size() ? Outputs[index] : OutputEntry{});
  }
}

void PluralKeyOutputSetting::Repair(PedalRecord& record) {
  CommonBlock& common = record.CommonData;
  // A 12-bit time of 0 means nothing the device can do; 10 ms is the editor's default.
  if (!RangeOf(SettingNumber::OnTime).Holds(ReadOnTime(common))) common[0] = kPluralKeyDefaultTime;
  // Only the low byte is set. For a time of 0 the upper four bits in byte 2 are 0 already, so the
  // result is exactly the default.
  if (!RangeOf(SettingNumber::IntervalTime).Holds(ReadIntervalTime(common))) common[1] = kPluralKeyDefaultTime;

  int numberOfOutput = ReadNumberOfOutput(common);
  if (!RangeOf(SettingNumber::NumberOfOutputs).Holds(numberOfOutput)) {
    numberOfOutput = kPluralKeyDefaultOutputs;
    // The repeat unit shares this byte and is read back in to keep it. The loop below then checks
    // the entries of the new count.
    WriteNumberOfOutputAndUnit(common, kPluralKeyDefaultOutputs, ReadSeries(common));
  }

  // A key byte the catalogue does not name, among the keys an output counts.
  for (int n = 1; n <= numberOfOutput; ++n) {
    OutputEntry entry = ReadOutputEntry(record, n);
    // Bytes behind the first gap are not counted and stay as they are, even above 231.
    const auto count = static_cast<std::size_t>(entry.NumberOfKeys());
    bool repaired = false;
    for (std::size_t k = 0; k < count; ++k) {
      if (entry.Keys[k] > kLastUsageId) {
        entry.Keys[k] = kPluralKeyReplacementKey;
        repaired = true;
      }
    }
    if (repaired) WriteOutputEntry(record, n, entry);
  }
}

void LoadOutputs(PluralKeyOutputs& outputs, const std::vector<OutputEntry>& entries) {
  for (int row = 0; row < kMaxOutputs; ++row) {
    const auto r = static_cast<std::size_t>(row);
    KeyDataRow& data = outputs.PSKO_KeyData[r];
    // Every row is reset first, so rows beyond the given entries hold nothing from the pedal
    // loaded before.
    data = KeyDataRow{};
    int count = 1;
    if (r < entries.size()) {
      // Trimmed before copying, so the row's bytes agree with the key count stored beside them.
      const OutputEntry entry = KeysUpToFirstGap(entries[r]);
      data[0] = entry.ModifierByte;
      std::copy(entry.Keys.begin(), entry.Keys.end(), data.begin() + 1);
      count = entry.NumberOfKeys();
    }
    outputs.PSKO_NumberOfKeys[r] = count;
    outputs.PSKO_NumberOfKeysOriginal[r] = count;
    outputs.PSKO_SelectedKey[r] = 1;
  }
  // An empty list still gives one output, whose row is blank, so the selected row 0 always exists.
  outputs.PSKO_NumberOfOutput = std::clamp(static_cast<int>(entries.size()), 1, kMaxOutputs);
  outputs.PSKO_SelectedOutput = 0;
}

std::vector<OutputEntry> OutputEntriesOf(const PluralKeyOutputs& outputs) {
  std::vector<OutputEntry> entries;
  // The count is limited before it serves as a row index, so a value outside 1 to 10 cannot lead
  // past the arrays.
  const int numberOfOutput = std::clamp(outputs.PSKO_NumberOfOutput, 1, kMaxOutputs);
  for (int row = 0; row < numberOfOutput; ++row) {
    const KeyDataRow& data = outputs.PSKO_KeyData[static_cast<std::size_t>(row)];
    OutputEntry entry;
    entry.ModifierByte = data[0];
    // The modifier byte sits in column 0, so key 1 comes from column 1, the reverse of the copy in
    // LoadOutputs.
    std::copy(data.begin() + 1, data.end(), entry.Keys.begin());
    entries.push_back(entry);
  }
  return entries;
}

void SetPluralKeyDefaults(PluralKeyOutputs& outputs) {
  // Start from one empty output and build the three with the operations the user has,
  // so the counters move exactly as they would.
  for (int row = 0; row < kMaxOutputs; ++row) {
    const auto r = static_cast<std::size_t>(row);
    outputs.PSKO_KeyData[r] = KeyDataRow{};
    outputs.PSKO_NumberOfKeys[r] = 1;
    outputs.PSKO_NumberOfKeysOriginal[r] = 1;
    outputs.PSKO_SelectedKey[r] = 1;
  }
  // The count starts at 0 because the first output is also made by AddOutput; three calls follow
  // in all.
  outputs.PSKO_NumberOfOutput = 0;
  AddOutput(outputs);
  // SetModifiers is not told which output to change, so the selection must be in place before the
  // call.
  outputs.PSKO_SelectedOutput = 0;
  SetModifiers(outputs, 2);  // left Shift
  AddOutput(outputs);
  AddOutput(outputs);
  // Row 2 is the third output, the one that gets two keys.
  SelectOutput(outputs, 2);
  ChangeNumberOfKeys(outputs, 2);
  // Ends with the first output selected, as LoadOutputs does.
  SelectOutput(outputs, 0);
}

}  // namespace tredbox
