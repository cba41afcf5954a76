/*
 * Builds the main window's guidance, list entries, column labels and message boxes from pedal
 * counts, device counts and holders. A typical function picks marked sentences, has In look them
 * up in the wanted language and fill the %1 and %2 places, and joins them with Lines; several
 * message area texts then end with ExitHint. The message box functions wrap such a text in a
 * UserMessage and leave showing it to the caller. Nothing is kept between calls, so the functions
 * can be called in any order.
 */
#include "services/main_window_texts.h"

#include "model/text_catalogue.h"

namespace tredbox {

namespace {
// Sentences stand one a line, joined by CR LF.
constexpr std::string_view kLineBreak = "\r\n";

std::string In(Language language, const MarkedText& text) { return std::string(TextIn(language, text)); }
// The arguments are views, often of temporaries such as std::to_string(count), which live until
// the end of the calling expression. That suffices because the filled sentence comes back as a
// string of its own; a view of an argument must not be kept beyond the call.
std::string In(Language language, const MarkedText& text, std::initializer_list<std::string_view> arguments) {
  return WithArguments(TextIn(language, text), arguments);
}

// main_window_accessible_texts.cpp marks the same two button sentences again for the screen
// reader, so a change of wording here does not reach the accessible names.
constexpr MarkedText kStandardButton = TREDBOX_TEXT("MainWindowTexts", "%1の設定（標準）");
constexpr MarkedText kAdvancedButton = TREDBOX_TEXT("MainWindowTexts", "%1の設定（高度）");
// %1 is the search button's own text from SearchButtonText, so the name in brackets follows the
// button when its wording or the language changes.
constexpr MarkedText kConnectAndSearch =
    TREDBOX_TEXT("MainWindowTexts", "フットスイッチを接続し，[%1]ボタンをクリックして下さい．");
constexpr MarkedText kSeveralMayBeConnected = TREDBOX_TEXT("MainWindowTexts", "2台以上を接続することもできます．");
constexpr MarkedText kDevicesFound = TREDBOX_TEXT("MainWindowTexts", "接続されたフットスイッチの数 : %1");
constexpr MarkedText kChooseFromList = TREDBOX_TEXT("MainWindowTexts", "右のリストから中から一つ選択して下さい．");
constexpr MarkedText kDeviceListEntry = TREDBOX_TEXT("MainWindowTexts", "フットスイッチ No.%1 （ペダル数 %2）");
// Unlike the search button's name, the button names in these three sentences are written out. A
// change to the pedal names or to kStandardButton has to be carried over here by hand.
constexpr MarkedText kHowToChangeOne = TREDBOX_TEXT(
    "MainWindowTexts", "設定を変更する場合，[ペダルの設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．");
constexpr MarkedText kHowToChangeTwo =
    TREDBOX_TEXT("MainWindowTexts",
                 "設定を変更する場合，[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックしてフット"
                 "スイッチの出力を設定して下さい．");
constexpr MarkedText kHowToChangeThree =
    TREDBOX_TEXT("MainWindowTexts",
                 "設定を変更する場合，[左ペダルの設定(標準)]ボタン，[中央ペダルの設定(標準)]ボタンまたは[右ペダルの設定("
                 "標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．");
constexpr MarkedText kSettingsShown = TREDBOX_TEXT("MainWindowTexts", "フットスイッチの現在の設定が下に表示されています．");
constexpr MarkedText kSelectedSettingsShown =
    TREDBOX_TEXT("MainWindowTexts", "選択されたフットスイッチの現在の設定が下に表示されています．");
constexpr MarkedText kTryAdvanced = TREDBOX_TEXT("MainWindowTexts", "ご希望の設定ができない場合，高度な設定をお試し下さい．");
constexpr MarkedText kFinishedOrNot =
    TREDBOX_TEXT("MainWindowTexts", "フットスイッチの設定を完了した場合または行わない場合，このプログラムを終了して下さい．");
constexpr MarkedText kChooseAnother = TREDBOX_TEXT("MainWindowTexts", "別のフットスイッチを選んで下さい．");
constexpr MarkedText kReportsPedals = TREDBOX_TEXT("MainWindowTexts", "フットスイッチはペダル数 %1 を報告しています．");
constexpr MarkedText kSelectedReportsPedals =
    TREDBOX_TEXT("MainWindowTexts", "選択されたフットスイッチはペダル数 %1 を報告しています．");
constexpr MarkedText kOneToThreePedals =
    TREDBOX_TEXT("MainWindowTexts", "このプログラムで設定できるのはペダル数 1～3 のフットスイッチです．");
// A program that holds a foot switch: its name and process ID as far as they are known.
constexpr MarkedText kProgramAndPid = TREDBOX_TEXT("MainWindowTexts", "%1，PID %2");
constexpr MarkedText kPidOnly = TREDBOX_TEXT("MainWindowTexts", "PID %1");
constexpr MarkedText kOtherProgram = TREDBOX_TEXT("MainWindowTexts", "他のプログラム");
constexpr MarkedText kOtherUsersProgram = TREDBOX_TEXT("MainWindowTexts", "他のユーザーのプログラム");
constexpr MarkedText kHolderNamed = TREDBOX_TEXT("MainWindowTexts", "%1（%2）");
// Stands inside the parentheses of kInUseListEntry, hence a comma here where kHolderNamed, used in
// a full sentence, has parentheses of its own.
constexpr MarkedText kOtherUsersProgramNamed = TREDBOX_TEXT("MainWindowTexts", "%1，%2");
// %1: one of the three foot switch phrases below; %2: the holder.
constexpr MarkedText kInUseBy = TREDBOX_TEXT("MainWindowTexts", "%1は%2が使用中です．");
// The message box speaks of "this" foot switch. The message area takes one of the next two
// phrases, depending on whether one device is listed or not.
constexpr MarkedText kThisFootSwitch = TREDBOX_TEXT("MainWindowTexts", "このフットスイッチ");
constexpr MarkedText kTheFootSwitch = TREDBOX_TEXT("MainWindowTexts", "フットスイッチ");
constexpr MarkedText kTheSelectedFootSwitch = TREDBOX_TEXT("MainWindowTexts", "選択されたフットスイッチ");
constexpr MarkedText kEndThenSearch =
    TREDBOX_TEXT("MainWindowTexts", "そのプログラムを終了してから，[%1] ボタンをクリックして下さい．");
constexpr MarkedText kUserEndsThenSearch =
    TREDBOX_TEXT("MainWindowTexts", "そのユーザーがプログラムを終了してから，[%1] ボタンをクリックして下さい．");
constexpr MarkedText kInUseListEntry = TREDBOX_TEXT("MainWindowTexts", "フットスイッチ No.%1 （使用中：%2）");
constexpr MarkedText kExchangeError = TREDBOX_TEXT("MainWindowTexts", "USB通信エラーが発生しました．");
constexpr MarkedText kCheckConnectionThenSearch =
    TREDBOX_TEXT("MainWindowTexts", "フットスイッチの接続を確認し，[%1] ボタンをクリックして下さい．");
constexpr MarkedText kNoneFound = TREDBOX_TEXT("MainWindowTexts", "フットスイッチが見つかりません．");
constexpr MarkedText kConnectOneOrMore =
    TREDBOX_TEXT("MainWindowTexts", "1つ以上のヴェルキン製フットスイッチを接続して下さい．");
constexpr MarkedText kNotSupported = TREDBOX_TEXT("MainWindowTexts", "このフットスイッチには対応しておりません。");
constexpr MarkedText kOtherVersion = TREDBOX_TEXT("MainWindowTexts", "バージョンが異なるようです。");
constexpr MarkedText kUseItsApplication =
    TREDBOX_TEXT("MainWindowTexts", "このフットスイッチ用のアプリケーションを使って下さい。");
constexpr MarkedText kResetQuestion =
    TREDBOX_TEXT("MainWindowTexts", "このフットスイッチの設定を工場出荷状態に戻します．よろしいですか？");
constexpr MarkedText kResetAnswers = TREDBOX_TEXT(
    "MainWindowTexts", "工場出荷状態に戻す場合は [OK]，何も行わない場合は [キャンセル] をクリックして下さい．");
constexpr MarkedText kPedalProgrammed = TREDBOX_TEXT("MainWindowTexts", "フットスイッチの%1の設定が正常に終わりました。");

// The message area's last line: "\r\n" and the sentence on leaving the program.
std::string ExitHint(Language language) { return std::string(kLineBreak) + In(language, kExitSentence); }

// The break goes in before a line once some text is there, so the result neither starts nor ends
// with one: "A", "B" gives "A\r\nB". An empty first line therefore leaves no break behind it, and
// what is appended afterwards has to bring its own, as ExitHint does.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += kLineBreak;
    text += line;
  }
  return text;
}
}  // namespace

std::string SearchButtonText(Language language) { return In(language, kSearchButton); }
std::string PedalNamePlaceholder(Language language) { return In(language, kPedalNamePlaceholderText); }

std::optional<std::array<PedalColumnTexts, 3>> PedalColumnTextsFor(std::uint8_t pedalCount, Language language) {
  if (pedalCount < 1 || pedalCount > 3) return std::nullopt;
  std::array<PedalColumnTexts, 3> columns;
  for (int p = 0; p < 3; ++p) {
    // No name means that the device has no pedal at this index. All three texts then become
    // kUnusedPedalColumnText, the exact string the accessible texts compare with to tell an unused
    // column from a named one.
    const auto name = PedalNameOf(pedalCount, p, language);
    columns[static_cast<std::size_t>(p)] =
        name ? PedalColumnTexts{*name, In(language, kStandardButton, {*name}), In(language, kAdvancedButton, {*name})}
             : PedalColumnTexts{kUnusedPedalColumnText, kUnusedPedalColumnText, kUnusedPedalColumnText};
  }
  return columns;
}

std::string StartGuidance(Language language) {
  return Lines({In(language, kConnectAndSearch, {SearchButtonText(language)}), In(language, kSeveralMayBeConnected)}) +
         ExitHint(language);
}

std::string OneDeviceFoundText(Language language) { return In(language, kDevicesFound, {"1"}); }

std::string SeveralDevicesFoundText(int count, Language language) {
  // The count is not checked here; the caller keeps it at 2 or more. For 3 the text has three
  // lines: the number found, the request to choose from the list, and the exit sentence.
  return Lines({In(language, kDevicesFound, {std::to_string(count)}), In(language, kChooseFromList)}) +
         ExitHint(language);
}

std::string DeviceListEntry(int number, std::uint8_t pedalCount, Language language) {
  return In(language, kDeviceListEntry, {std::to_string(number), std::to_string(pedalCount)});
}

// The pointer stays null for just the counts that return nullopt in the switch, so it is set
// wherever it is dereferenced below.
std::optional<std::string> SelectedDeviceGuidance(int numberOfTredboxes, std::uint8_t pedalCount, Language language) {
  const MarkedText* howToChange = nullptr;
  switch (pedalCount) {
    case 1: howToChange = &kHowToChangeOne; break;
    case 2: howToChange = &kHowToChangeTwo; break;
    case 3: howToChange = &kHowToChangeThree; break;
    default: return std::nullopt;
  }
  // No ExitHint follows, because kFinishedOrNot already tells the user to leave the program,
  // whether the setup is done or not wanted.
  return Lines({In(language, numberOfTredboxes == 1 ? kSettingsShown : kSelectedSettingsShown),
                In(language, *howToChange), In(language, kTryAdvanced), In(language, kFinishedOrNot)});
}

// With one device there is nothing else to choose, so the user is led back to connecting and
// searching. Otherwise the list offers another device.
std::string RejectedVersionGuidance(int numberOfTredboxes, Language language) {
  if (numberOfTredboxes == 1) return StartGuidance(language);
  return In(language, kChooseAnother) + ExitHint(language);
}

std::string UnhandledPedalCountText(int numberOfTredboxes, std::uint8_t pedalCount, Language language) {
  const MarkedText& reports = numberOfTredboxes == 1 ? kReportsPedals : kSelectedReportsPedals;
  // std::to_string turns the 8-bit count into digits; appended directly to a string it would go in
  // as a character. For two devices and a count of 5 the lines are: 5 pedals reported, 1 to 3 can
  // be set up, choose another, exit sentence.
  std::string text = Lines({In(language, reports, {std::to_string(pedalCount)}), In(language, kOneToThreePedals)});
  if (numberOfTredboxes >= 2) text += std::string(kLineBreak) + In(language, kChooseAnother);
  return text + ExitHint(language);
}

namespace {
// "tredbox-cli，PID 4242", as far as it is known; empty when nothing is.
std::string HolderName(const DeviceHolder& holder, Language language) {
  // A pid of 0 stands for an unknown process ID. Program "tredbox-cli" with pid 0 gives
  // "tredbox-cli", an empty program with pid 4242 gives "PID 4242", and an empty program with pid
  // 0 gives the empty string, which both callers test for.
  if (holder.pid == 0) return holder.program;
  const std::string pid = std::to_string(holder.pid);
  return holder.program.empty() ? In(language, kPidOnly, {pid}) : In(language, kProgramAndPid, {holder.program, pid});
}
std::string Whose(const DeviceHolder& holder, Language language) {
  return In(language, holder.otherUser ? kOtherUsersProgram : kOtherProgram);
}
// Another user's program cannot be ended by this user: it is named as that user's, and
// the user is told to wait for it.
std::string InUseSentence(const MarkedText& which, const DeviceHolder& holder, Language language) {
  const std::string name = HolderName(holder, language);
  const std::string whose = Whose(holder, language);
  // For this user's "tredbox-cli" with pid 4242, `by` is "他のプログラム（tredbox-cli，PID 4242）". With
  // nothing known it is the bare "他のプログラム", which avoids empty parentheses.
  const std::string by = name.empty() ? whose : In(language, kHolderNamed, {whose, name});
  return Lines({In(language, kInUseBy, {In(language, which), by}),
                In(language, holder.otherUser ? kUserEndsThenSearch : kEndThenSearch, {SearchButtonText(language)})});
}
}  // namespace

std::string DeviceInUseListEntry(int number, const DeviceHolder& holder, Language language) {
  const std::string name = HolderName(holder, language);
  const std::string whose = Whose(holder, language);
  // The list entry is kept short: a known program of this user appears by name alone, while
  // another user's has "他のユーザーのプログラム，" before its name. Without a name, the phrase from Whose
  // stands alone.
  const std::string named = name.empty()      ? whose
                            : holder.otherUser ? In(language, kOtherUsersProgramNamed, {whose, name})
                                               : name;
  return In(language, kInUseListEntry, {std::to_string(number), named});
}

UserMessage DeviceInUseMessage(const DeviceHolder& holder, Language language) {
  UserMessage message;
  message.text = InUseSentence(kThisFootSwitch, holder, language);
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}

std::string DeviceInUseText(int numberOfTredboxes, const DeviceHolder& holder, Language language) {
  std::string text = InUseSentence(numberOfTredboxes == 1 ? kTheFootSwitch : kTheSelectedFootSwitch, holder, language);
  // The advice to pick another foot switch makes sense only when the list holds more than one.
  if (numberOfTredboxes >= 2) text += std::string(kLineBreak) + In(language, kChooseAnother);
  return text + ExitHint(language);
}

// Takes no language, since the label reads the same in both: 1, 2 and 3 give "Firmware Version:
// 1.2.3".
std::string FirmwareVersionText(const FirmwareVersion& version) {
  return "Firmware Version: " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.revision);
}

namespace {
UserMessage Warning(std::string text) {
  UserMessage message;
  message.text = std::move(text);
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}
}  // namespace

UserMessage ExchangeErrorMessage(Language language) {
  return Warning(
      Lines({In(language, kExchangeError), In(language, kCheckConnectionThenSearch, {SearchButtonText(language)})}));
}

UserMessage NoDeviceFoundMessage(Language language) {
  return Warning(Lines({In(language, kNoneFound), In(language, kConnectOneOrMore)}));
}

UserMessage UnsupportedDeviceMessage(Language language) {
  return Warning(Lines({In(language, kNotSupported), In(language, kOtherVersion), In(language, kUseItsApplication)}));
}

UserMessage FactoryResetConfirmation(Language language) {
  UserMessage message;
  message.text = Lines({In(language, kResetQuestion), In(language, kResetAnswers)});
  message.icon = MessageIcon::Question;
  message.buttons = MessageButtons::OkCancel;
  // The reset discards the pedal settings, so Cancel is preselected and a hasty confirmation
  // leaves them as they are.
  message.cancelIsDefault = true;
  return message;
}

// The name goes into the sentence as it is, so the caller must pass it in the same language, as
// PedalColumnTextsFor gives it.
UserMessage PedalProgrammedMessage(const std::string& pedalName, Language language) {
  UserMessage message;
  message.text = In(language, kPedalProgrammed, {pedalName});
  // Has to be set, because a UserMessage starts out with the warning icon and this one reports
  // success.
  message.icon = MessageIcon::Information;
  message.buttons = MessageButtons::Ok;
  return message;
}

}  // namespace tredbox
