// The pedal index the main window reads from a pedal control's name.
#include "ui/main/pedal_control_name.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tredbox {
namespace {

TEST(PedalIndexOfControlName, ReadsTheIndexAfterPedal) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases{
      {"buttonSetPedal0Standard", 0}, {"buttonSetPedal1Standard", 1}, {"buttonSetPedal2Advanced", 2},
      {"labelPedal1Name", 1},         {"buttonSetPedal3Advanced", std::nullopt}, {"buttonSearch", std::nullopt},
      {"buttonSetPedal", std::nullopt}};
  for (const auto& [name, index] : cases) EXPECT_EQ(PedalIndexOfControlName(name), index) << name;
}

}  // namespace
}  // namespace tredbox
