// The pure texts of the main window.
#include <gtest/gtest.h>

#include <functional>

#include "services/main_window_texts.h"

namespace tredbox {
namespace {

// 0 and 4 lie just outside the range on either side, and 255 is the largest count a byte can hold.
// The result is empty rather than a text for the nearest count, so a caller has to test it before
// use.
TEST(PedalColumnTextsFor, NamesNothingOutsideOneToThree) {
  EXPECT_FALSE(PedalColumnTextsFor(0));
  EXPECT_FALSE(PedalColumnTextsFor(4));
  // The first argument is the number of devices found and the second the pedal count of the
  // selected one. The count alone decides here: neither one device nor several make a text for it.
  EXPECT_FALSE(SelectedDeviceGuidance(1, 0));
  EXPECT_FALSE(SelectedDeviceGuidance(2, 255));
}

// The device number is written without padding, so "No.1" and "No.12" differ in length.
TEST(DeviceListEntry, PutsAHalfWidthSpaceBeforeTheCount) {
  EXPECT_EQ(DeviceListEntry(1, 3), "フットスイッチ No.1 （ペダル数 3）");
  EXPECT_EQ(DeviceListEntry(12, 2), "フットスイッチ No.12 （ペダル数 2）");
}

// The pedal's name is put into the sentence as given. This text ends in "。" while others here end
// in "．"; the comparison is exact, so evening out the punctuation would fail the test.
TEST(PedalProgrammedMessage, NamesThePedalAndInforms) {
  const UserMessage message = PedalProgrammedMessage("左ペダル");
  EXPECT_EQ(message.text, "フットスイッチの左ペダルの設定が正常に終わりました。");
  EXPECT_EQ(message.caption, "VELKIN Tredbox");
  EXPECT_EQ(message.icon, MessageIcon::Information);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

// The two sentences are separated by CR LF, and the second names the search button in square
// brackets, so renaming that button means changing this text too.
TEST(ExchangeErrorMessageText, IsTheWarningWithCaptionBothSentencesAndOk) {
  const UserMessage message = ExchangeErrorMessage();
  EXPECT_EQ(message.caption, "VELKIN Tredbox");
  EXPECT_EQ(message.text,
            "USB通信エラーが発生しました．\r\n"
            "フットスイッチの接続を確認し，[フットスイッチを見つける] ボタンをクリックして下さい．");
  EXPECT_EQ(message.icon, MessageIcon::Warning);
  EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

// Every text made in both languages: Japanese exactly as the windows show it, and English
// with its numbers and names in their places.
struct TextCase {
  const char* what;
  // Wraps calls that differ in their arguments and in what they return, be it a string, an
  // optional or a message, so that one test can ask each for both languages. The call is made when
  // the test runs, not when the table is built.
  std::function<std::string(Language)> make;
  std::string japanese;
  std::string english;
};

// A program of the same user, known by name and process number. The case lambdas capture nothing,
// so they can use these two only because they stand at namespace scope.
const DeviceHolder kNamedHolder{4242, "tredbox"};
// Another user's program has no name to show, so the texts say "another user's program" and keep
// the process number: "in use: another user's program, PID 77".
const DeviceHolder kOtherUsersHolder{77, "", true};

class BothLanguages : public ::testing::TestWithParam<TextCase> {};
// Both texts of a case come from the same callable and the same values, so a number or name that
// is missing in one language shows up against the other.
TEST_P(BothLanguages, SayTheSame) {
  EXPECT_EQ(GetParam().make(Language::Japanese), GetParam().japanese);
  EXPECT_EQ(GetParam().make(Language::English), GetParam().english);
}
// The cases that dereference an optional use pedal counts of 2 or 3, for which a value exists;
// with a count outside 1 to 3 that would be undefined. A holder with process number 0 is told
// without any number. Tests are named by position from zero, as the labels hold spaces and commas
// that a test name may not: "list entry" is case2, and a case put in before it would shift that.
INSTANTIATE_TEST_SUITE_P(
    Texts, BothLanguages,
    ::testing::Values(
        TextCase{"start", [](Language l) { return StartGuidance(l); },
                 "フットスイッチを接続し，[フットスイッチを見つける]ボタンをクリックして下さい．\r\n2台以上を接続することもでき"
                 "ます．\r\nフットスイッチの設定を行わない場合，このプログラムを終了して下さい．",
                 "Connect the foot switch and click the [Find foot switches] button.\r\nYou can also connect two or "
                 "more.\r\nIf you do not want to set up a foot switch, close this program."},
        TextCase{"several found", [](Language l) { return SeveralDevicesFoundText(2, l); },
                 "接続されたフットスイッチの数 : 2\r\n右のリストから中から一つ選択して下さい．\r\nフットスイッチの設定を行わない"
                 "場合，このプログラムを終了して下さい．",
                 "Foot switches connected: 2\r\nChoose one from the list on the right.\r\nIf you do not want to set up "
                 "a foot switch, close this program."},
        TextCase{"list entry", [](Language l) { return DeviceListEntry(12, 3, l); },
                 "フットスイッチ No.12 （ペダル数 3）", "Foot switch No.12 (3 pedals)"},
        TextCase{"guidance, one of several", [](Language l) { return *SelectedDeviceGuidance(2, 2, l); },
                 "選択されたフットスイッチの現在の設定が下に表示されています．\r\n設定を変更する場合，[左ペダルの設定(標準)]"
                 "ボタンまたは[右ペダルの設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．\r\nご希望の設"
                 "定ができない場合，高度な設定をお試し下さい．\r\nフットスイッチの設定を完了した場合または行わない場合，こ"
                 "のプログラムを終了して下さい．",
                 "The selected foot switch's current settings are shown below.\r\nTo change a setting, click the [Left "
                 "pedal: standard setup] or [Right pedal: standard setup] button and set what the foot switch "
                 "outputs.\r\nIf the setting you want is not there, try the advanced settings.\r\nWhen you have "
                 "finished setting up the foot switch, or do not want to, close this program."},
        TextCase{"unhandled count, several", [](Language l) { return UnhandledPedalCountText(2, 4, l); },
                 "選択されたフットスイッチはペダル数 4 を報告しています．\r\nこのプログラムで設定できるのはペダル数 1～3 のフッ"
                 "トスイッチです．\r\n別のフットスイッチを選んで下さい．\r\nフットスイッチの設定を行わない場合，このプログ"
                 "ラムを終了して下さい．",
                 "The selected foot switch reports 4 pedals.\r\nThis program sets up foot switches with 1 to 3 "
                 "pedals.\r\nChoose another foot switch.\r\nIf you do not want to set up a foot switch, close this "
                 "program."},
        TextCase{"in use, listed", [](Language l) { return DeviceInUseListEntry(3, kNamedHolder, l); },
                 "フットスイッチ No.3 （使用中：tredbox，PID 4242）", "Foot switch No.3 (in use: tredbox, PID 4242)"},
        TextCase{"in use by another user, listed", [](Language l) { return DeviceInUseListEntry(3, kOtherUsersHolder, l); },
                 "フットスイッチ No.3 （使用中：他のユーザーのプログラム，PID 77）",
                 "Foot switch No.3 (in use: another user's program, PID 77)"},
        TextCase{"in use, picked", [](Language l) { return DeviceInUseMessage(kNamedHolder, l).text; },
                 "このフットスイッチは他のプログラム（tredbox，PID 4242）が使用中です．\r\nそのプログラムを終了してから，[フッ"
                 "トスイッチを見つける] ボタンをクリックして下さい．",
                 "This foot switch is in use by another program (tredbox, PID 4242).\r\nClose that program, then "
                 "click the [Find foot switches] button."},
        TextCase{"in use by another user, one device",
                 [](Language l) { return DeviceInUseText(1, DeviceHolder{0, "", true}, l); },
                 "フットスイッチは他のユーザーのプログラムが使用中です．\r\nそのユーザーがプログラムを終了してから，[フットス"
                 "イッチを見つける] ボタンをクリックして下さい．\r\nフットスイッチの設定を行わない場合，このプログラムを終了"
                 "して下さい．",
                 "The foot switch is in use by another user's program.\r\nWhen that user has closed the program, click "
                 "the [Find foot switches] button.\r\nIf you do not want to set up a foot switch, close this program."},
        TextCase{"no device", [](Language l) { return NoDeviceFoundMessage(l).text; },
                 "フットスイッチが見つかりません．\r\n1つ以上のヴェルキン製フットスイッチを接続して下さい．",
                 "No foot switch was found.\r\nConnect one or more VELKIN foot switches."},
        TextCase{"unsupported", [](Language l) { return UnsupportedDeviceMessage(l).text; },
                 "このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\nこのフットスイッチ用のアプ"
                 "リケーションを使って下さい。",
                 "This foot switch is not supported.\r\nIts version seems to be different.\r\nUse the application "
                 "made for this foot switch."},
        TextCase{"reset question", [](Language l) { return FactoryResetConfirmation(l).text; },
                 "このフットスイッチの設定を工場出荷状態に戻します．よろしいですか？\r\n工場出荷状態に戻す場合は [OK]，何も"
                 "行わない場合は [キャンセル] をクリックして下さい．",
                 "This returns the foot switch to its factory settings. Go ahead?\r\nClick [OK] to return it to its "
                 "factory settings, or [Cancel] to do nothing."},
        TextCase{"programmed", [](Language l) { return PedalProgrammedMessage(*PedalNameOf(3, 0, l), l).text; },
                 "フットスイッチの中央ペダルの設定が正常に終わりました。", "Centre pedal of the foot switch is set up."},
        TextCase{"pedal buttons", [](Language l) { return (*PedalColumnTextsFor(2, l))[1].advancedButton; },
                 "左ペダルの設定（高度）", "Left pedal: advanced setup"},
        TextCase{"search button", [](Language l) { return SearchButtonText(l); }, "フットスイッチを見つける",
                 "Find foot switches"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return "case" + std::to_string(info.index); });

// The constants serve code that needs a fixed Japanese text, and the functions serve either
// language. This keeps the constants from drifting away from the wording that the cases above
// expect, such as that of the search button.
TEST(MainWindowTexts, TheJapaneseConstantsAreTheMarkedTexts) {
  EXPECT_STREQ(kSearchButtonText, "フットスイッチを見つける");
  EXPECT_STREQ(kPedalNamePlaceholder, "ペダル名称");
  // The English placeholder is the same "Pedal name" that the accessible texts treat as no real
  // name, so the two have to change together.
  EXPECT_EQ(PedalNamePlaceholder(Language::English), "Pedal name");
}

}  // namespace
}  // namespace tredbox
