/*
 * Checks the caption of a dialog as one exact string for a number of devices, a selected device
 * number, a pedal count and a pedal index. A table of cases feeds one parameterised test with the
 * Japanese captions, and a separate test passes the language explicitly for the English ones. The
 * cases share no state, so they can run in any order.
 */
#include "services/advanced_dialog_caption.h"

#include <gtest/gtest.h>

namespace tredbox {
namespace {

// The fields stand in the order of the function's arguments, so the brace lists below read like
// calls.
struct CaptionCase {
  std::int32_t devices, selected;
  int pedalCount;
  std::int32_t pedal;
  const char* caption;
};

class AdvancedCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(AdvancedCaption, NamesDeviceAndPedal) {
  const CaptionCase c = GetParam();
  // The language is left out here, so this also pins Japanese as the default.
  EXPECT_EQ(AdvancedDialogCaption(c.devices, c.selected, c.pedalCount, c.pedal), c.caption);
}

// The device number appears only when there is more than one device: {2, 12, 1, 0} gives No.12,
// {1, 1, 1, 0} gives none. The same index names different pedals by count: 0 is the right pedal of
// two but the centre pedal of three. A count of 0, 1 or 4, or index 2 of two pedals, adds no pedal
// name.
INSTANTIATE_TEST_SUITE_P(Cases, AdvancedCaption,
                         ::testing::Values(CaptionCase{1, 1, 2, 1, "高度設定 左ペダル"},
                                           CaptionCase{1, 1, 2, 0, "高度設定 右ペダル"},
                                           CaptionCase{1, 1, 2, 2, "高度設定"},
                                           CaptionCase{3, 2, 3, 0, "高度設定 No.2 中央ペダル"},
                                           CaptionCase{2, 1, 2, 0, "高度設定 No.1 右ペダル"},
                                           CaptionCase{1, 1, 3, 1, "高度設定 左ペダル"},
                                           CaptionCase{1, 1, 3, 2, "高度設定 右ペダル"},
                                           CaptionCase{1, 1, 1, 0, "高度設定"},
                                           CaptionCase{2, 12, 1, 0, "高度設定 No.12"},
                                           CaptionCase{1, 1, 0, 0, "高度設定"},
                                           CaptionCase{1, 1, 4, 0, "高度設定"}));

TEST(AdvancedCaption, InEnglish) {
  EXPECT_EQ(AdvancedDialogCaption(3, 2, 3, 0, Language::English), "Advanced settings No.2 Centre pedal");
  EXPECT_EQ(AdvancedDialogCaption(1, 1, 2, 1, Language::English), "Advanced settings Left pedal");
  EXPECT_EQ(AdvancedDialogCaption(1, 1, 1, 0, Language::English), "Advanced settings");
}

}  // namespace
}  // namespace tredbox
