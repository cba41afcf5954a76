// Time to describe one record of each output mode: the main window rebuilds every
// pedal's description after loading a device and after each Program.

#include <benchmark/benchmark.h>

#include <array>

#include "model/setting_description.h"

namespace {

using tredbox::PedalRecord;

// Builds on a default PedalRecord, so what is not set here keeps its default. RateOffsetsOf is
// dereferenced unchecked: call this only with a mode that has rate offsets, as the four calls in
// RecordOfMode do.
PedalRecord RateRecord(std::uint8_t mode, std::uint8_t b0, std::uint8_t b1) {
  PedalRecord record;
  record.OutputMode = mode;
  record.CommonData[0] = b0;
  record.CommonData[1] = b1;
  tredbox::WriteRateFields(record.CommonData, *tredbox::RateOffsetsOf(mode),
                           tredbox::RateFields{100, 2, 1, 0, 105, 500});
  return record;
}

PedalRecord PluralRecord() {
  PedalRecord record;
  record.OutputMode = tredbox::PluralSimultaneousKeyOutput;
  tredbox::WriteTimes(record.CommonData, 10, 10);
  tredbox::WriteNumberOfOutputAndUnit(record.CommonData, 10, true);
  tredbox::IntoTwoCommonData(record.CommonData, 3, tredbox::kPskoRepeatsOffset);
  // Outputs are numbered from 1, and every one up to kMaxOutputs is filled with the same entry, so
  // the description has a full series to go through.
  for (int n = 1; n <= tredbox::kMaxOutputs; ++n) {
    tredbox::OutputEntry entry;
    entry.ModifierByte = 3;
    entry.Keys = {4, 5, 6, 88, 135, 0};
    tredbox::WriteOutputEntry(record, n, entry);
  }
  return record;
}

// The default branch drops the record begun here and returns PluralRecord, which sets its own
// mode; a number that no case names is therefore measured as a plural record.
PedalRecord RecordOfMode(int mode) {
  PedalRecord record;
  record.OutputMode = static_cast<std::uint8_t>(mode);
  switch (mode) {
    case tredbox::KeyOutput: record.CommonData[0] = 1; record.CommonData[1] = 4; return record;
    case tredbox::Click: record.CommonData[0] = 7; return record;
    case tredbox::DoubleClick: record.CommonData[0] = 1; return record;
    case tredbox::ModifierPlusClick:
    case tredbox::ModifierPlusDoubleClick: record.CommonData[0] = 17; record.CommonData[1] = 1; return record;
    case tredbox::ContinuousKeyOutput: return RateRecord(tredbox::ContinuousKeyOutput, 3, 88);
    case tredbox::PointerMove: return RateRecord(tredbox::PointerMove, 1, 255);
    case tredbox::WheelRotation: return RateRecord(tredbox::WheelRotation, 255, 0);
    case tredbox::ContinuousClick: return RateRecord(tredbox::ContinuousClick, 4, 0);
    default: return PluralRecord();
  }
}

void BM_DescribeSetting(benchmark::State& state) {
  // Built once outside the timed loop, so only DescribeSetting is measured.
  const PedalRecord record = RecordOfMode(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tredbox::DescribeSetting(record));
}
// Runs the benchmark ten times, with mode 0 to 9 as the argument that state.range(0) reads.
BENCHMARK(BM_DescribeSetting)->DenseRange(0, 9)->ArgName("mode");

}  // namespace
