// The demo's press cycle presses each pedal the virtual foot switch has, in turn, then
// none; never a pedal beyond its pedal count.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "simulation/virtual_foot_switch.h"

namespace tredbox {
namespace {

std::vector<int> PressesOverOneRound(int pedals) {
  VirtualFootSwitchConfig config;
  config.pedals = static_cast<std::uint8_t>(pedals);
  config.pressCycleMs = 100;
  VirtualFootSwitch device(config);
  std::chrono::milliseconds now{0};
  device.SetClock([&now] { return now; });
  std::vector<int> presses;
  for (int step = 0; step < 5; ++step, now += std::chrono::milliseconds(100)) presses.push_back(device.PressedPedals());
  return presses;
}

TEST(VirtualFootSwitchPressCycle, PressesOnlyThePedalsItHas) {
  const std::vector<std::pair<int, std::vector<int>>> cases{
      {3, {1, 2, 4, 0, 1}},
      {2, {1, 2, 0, 1, 2}},
      {1, {1, 0, 1, 0, 1}},
      {0, {0, 0, 0, 0, 0}},
  };
  for (const auto& [pedals, presses] : cases) EXPECT_EQ(PressesOverOneRound(pedals), presses) << pedals << " pedals";
}

}  // namespace
}  // namespace tredbox
