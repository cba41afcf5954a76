/*
 * Checks the text made from a modifier byte: one name for each set bit, from the lowest bit up,
 * joined by a plus sign, and empty text for 0.
 */
#include "model/modifier_names.h"

#include <gtest/gtest.h>

namespace tredbox {
namespace {

struct ModifierCase {
  int byte;
  const char* text;
};
class ModifierNames : public ::testing::TestWithParam<ModifierCase> {};
TEST_P(ModifierNames, ListSetBitsInOrderJoinedByPlus) {
  EXPECT_EQ(GetModifierName(static_cast<std::uint8_t>(GetParam().byte)), GetParam().text);
}
// The single-bit cases fix the eight names, the others the order and the separator. 136 is 8 +
// 128, so the name for 8 comes first.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ModifierNames,
    ::testing::Values(ModifierCase{0, ""}, ModifierCase{1, "(左)Ctrl"}, ModifierCase{2, "(左)Shift"},
                      ModifierCase{4, "(左)Alt"}, ModifierCase{8, "(左)WindowsKey(GUI)"}, ModifierCase{16, "右Ctrl"},
                      ModifierCase{32, "右Shift"}, ModifierCase{64, "右Alt"}, ModifierCase{128, "右WindowsKey(GUI)"},
                      ModifierCase{3, "(左)Ctrl+(左)Shift"}, ModifierCase{17, "(左)Ctrl+右Ctrl"},
                      ModifierCase{136, "(左)WindowsKey(GUI)+右WindowsKey(GUI)"},
                      ModifierCase{96, "右Shift+右Alt"},
                      ModifierCase{255,
                                   "(左)Ctrl+(左)Shift+(左)Alt+(左)WindowsKey(GUI)+右Ctrl+右Shift+右Alt+"
                                   "右WindowsKey(GUI)"}));

}  // namespace
}  // namespace tredbox
