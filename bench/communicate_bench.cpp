// One exchange through the device link against the same exchange on the bare platform
// (write, wait, read, wait), both on a virtual foot switch, so the link's own cost shows
// as the ratio of the two. The poll command is used: it is the exchange made every 10 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "device/command_set.h"
#include "device/device_link.h"
#include "simulation/virtual_hid_platform.h"
#include "services/diagnostic_log.h"

namespace tredbox {
namespace {

class SilentObserver : public ExchangeObserver {
 public:
  void ExchangeFailed(const ExchangeFailure&) override {}
};

struct Rig {
  DeviceTables state;
  VirtualHidPlatform platform;
  DiagnosticLog log{std::filesystem::temp_directory_path() / "tredbox-bench.log"};
  SilentObserver observer;
  DeviceLink link{state, platform, log, observer};
  VirtualFootSwitch* device;

  Rig() {
    device = &platform.AddFootSwitch();
    std::uint32_t error = 0;
    state.WriteHandle[1] = platform.Open(device->Path(), Access::Write, error);
    state.ReadHandle[1] = platform.Open(device->Path(), Access::Read, error);
    state.SelectedTredbox = 1;
  }
};

void BM_CommunicatePoll(benchmark::State& s) {
  Rig rig;
  for (auto _ : s) benchmark::DoNotOptimize(rig.link.Communicate(ReadPressedPedals, true));
}
BENCHMARK(BM_CommunicatePoll);

// A poll that finds a pedal pressed: its reply is a line in the log (opened, appended to
// and closed), as every 10 ms while a pedal is held.
void BM_CommunicatePressedPoll(benchmark::State& s) {
  Rig rig;
  rig.device->SetPressedPedals(1);
  for (auto _ : s) benchmark::DoNotOptimize(rig.link.Communicate(ReadPressedPedals, true));
  std::filesystem::remove(rig.log.File());
}
BENCHMARK(BM_CommunicatePressedPoll);

// One log line alone.
void BM_WriteLogLine(benchmark::State& s) {
  Rig rig;
  for (auto _ : s) rig.log.WriteLog("DeviceReply = 150 1 1");
  std::filesystem::remove(rig.log.File());
}
BENCHMARK(BM_WriteLogLine);

void BM_BareTransportPoll(benchmark::State& s) {
  Rig rig;
  Report out{};
  out[1] = ReadPressedPedals;
  Report in{};
  for (auto _ : s) {
    rig.platform.StartWrite(rig.state.WriteHandle[1], out);
    rig.platform.Wait(kExchangeWaitLimit);
    rig.platform.StartRead(rig.state.ReadHandle[1], in);
    benchmark::DoNotOptimize(rig.platform.Wait(kExchangeWaitLimit));
    benchmark::DoNotOptimize(in);
  }
}
BENCHMARK(BM_BareTransportPoll);

}  // namespace
}  // namespace tredbox
