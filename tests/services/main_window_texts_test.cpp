// The pure texts of the main window.
#include <gtest/gtest.h>

#include "services/main_window_texts.h"

namespace tredbox {
namespace {

// The second argument of SelectedDeviceGuidance is the one out of range here. 0 and 4 lie just
// past either end of the accepted pedal counts.
TEST(PedalColumnTextsFor, NamesNothingOutsideOneToThree) {
  EXPECT_FALSE(PedalColumnTextsFor(0));
  EXPECT_FALSE(PedalColumnTextsFor(4));
  EXPECT_FALSE(SelectedDeviceGuidance(1, 0));
  EXPECT_FALSE(SelectedDeviceGuidance(2, 255));
}

// The space is ASCII although the parentheses are full width. The second row has a two-digit
// number, which must appear whole.
TEST(DeviceListEntry, PutsAHalfWidthSpaceBeforeTheCount) {
  EXPECT_EQ(DeviceListEntry(1, 3), "フットスイッチ No.1 （ペダル数 3）");
  EXPECT_EQ(DeviceListEntry(12, 2), "フットスイッチ No.12 （ペダル数 2）");
}

TEST(PedalProgrammedMessage, NamesThePedalAndInforms) {
  const UserMessage message = PedalProgrammedMessage("左ペダル");
  EXPECT_EQ(message.text, "フットスイッチの左ペダルの設定が正常に終わりました。");
  EXPECT_EQ(message.caption, "VELKIN Tredbox");
  EXPECT_EQ(message.icon, MessageIcon::Information);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

TEST(ExchangeErrorMessageText, IsTheWarningWithCaptionBothSentencesAndOk) {
  const UserMessage message = ExchangeErrorMessage();
  EXPECT_EQ(message.caption, "VELKIN Tredbox");
  // These sentences end in the full-width "．", not the "。" of the message for a programmed pedal,
  // and CR LF parts them.
  EXPECT_EQ(message.text,
            "USB通信エラーが発生しました．\r\n"
            "フットスイッチの接続を確認し，[フットスイッチを見つける] ボタンをクリックして下さい．");
  EXPECT_EQ(message.icon, MessageIcon::Warning);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace tredbox
