/*
 * Builds the main window's wording from a device's pedal count, its holder, its firmware version
 * and the number of foot switches found. Each result depends on the arguments and the header's
 * constants alone, so no state is kept and calls may come in any order. Texts for a window area
 * are returned as strings, message boxes as a UserMessage with its icon and buttons set. The
 * functions that name pedals give nullopt for counts other than 1 to 3, and
 * UnhandledPedalCountText words that case.
 */
#include "services/main_window_texts.h"

namespace tredbox {

std::optional<std::array<PedalColumnTexts, 3>> PedalColumnTextsFor(std::uint8_t pedalCount) {
  const auto named = [](const std::string& name) {
    return PedalColumnTexts{name, name + "の設定（標準）", name + "の設定（高度）"};
  };
  const PedalColumnTexts unused{kUnusedPedalColumnText, kUnusedPedalColumnText, kUnusedPedalColumnText};
  // The array index is the pedal index, not the place from left to right: 0 is the middle column,
  // 1 the left and 2 the right. Two pedals therefore fill indexes 0 and 1 and leave 2 unused.
  // Counts 1 to 3 must keep giving a value, because IsPedalName dereferences the result for them
  // without a check.
  switch (pedalCount) {
    case 1:
      return std::array<PedalColumnTexts, 3>{named("ペダル"), unused, unused};
    case 2:
      return std::array<PedalColumnTexts, 3>{named("右ペダル"), named("左ペダル"), unused};
    case 3:
      return std::array<PedalColumnTexts, 3>{named("中央ペダル"), named("左ペダル"), named("右ペダル")};
    default:
      return std::nullopt;
  }
}

std::string StartGuidance() {
  // kExitHint starts with its own CR LF, so text put before it must not end in one, or a blank
  // line would appear.
  return std::string("フットスイッチを接続し，[") + kSearchButtonText +
         "]ボタンをクリックして下さい．\r\n2台以上を接続することもできます．" + kExitHint;
}

std::string OneDeviceFoundText() { return "接続されたフットスイッチの数 : 1"; }

std::string SeveralDevicesFoundText(int count) {
  return "接続されたフットスイッチの数 : " + std::to_string(count) + "\r\n右のリストから中から一つ選択して下さい．" +
         kExitHint;
}

std::string DeviceListEntry(int number, std::uint8_t pedalCount) {
  // std::to_string takes the uint8_t as an int, so a count of 3 appears as the digit 3 and not as
  // a character code.
  return "フットスイッチ No." + std::to_string(number) + " （ペダル数 " + std::to_string(pedalCount) + "）";
}

std::optional<std::string> SelectedDeviceGuidance(int numberOfTredboxes, std::uint8_t pedalCount) {
  std::string howToChange;
  switch (pedalCount) {
    case 1:
      howToChange = "\r\n設定を変更する場合，[ペダルの設定(標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．";
      break;
    case 2:
      howToChange =
          "\r\n設定を変更する場合，[左ペダルの設定(標準)]ボタンまたは[右ペダルの設定(標準)]ボタンをクリックしてフット"
          "スイッチの出力を設定して下さい．";
      break;
    case 3:
      howToChange =
          "\r\n設定を変更する場合，[左ペダルの設定(標準)]ボタン，[中央ペダルの設定(標準)]ボタンまたは[右ペダルの設定("
          "標準)]ボタンをクリックしてフットスイッチの出力を設定して下さい．";
      break;
    default:
      return std::nullopt;
  }
  // With a single foot switch there was nothing to pick, so only the other wording speaks of the
  // selected one.
  const std::string first = numberOfTredboxes == 1 ? "フットスイッチの現在の設定が下に表示されています．"
                                                   : "選択されたフットスイッチの現在の設定が下に表示されています．";
  return first + howToChange + "\r\nご希望の設定ができない場合，高度な設定をお試し下さい．" +
         "\r\nフットスイッチの設定を完了した場合または行わない場合，このプログラムを終了して下さい．";
}

std::string RejectedVersionGuidance(int numberOfTredboxes) {
  // With one device there is no other to choose, so the user is sent back to connecting and
  // searching.
  if (numberOfTredboxes == 1) return StartGuidance();
  return std::string("別のフットスイッチを選んで下さい．") + kExitHint;
}

std::string UnhandledPedalCountText(int numberOfTredboxes, std::uint8_t pedalCount) {
  const std::string which = numberOfTredboxes == 1 ? "フットスイッチ" : "選択されたフットスイッチ";
  std::string text = which + "はペダル数 " + std::to_string(pedalCount) +
                     " を報告しています．\r\nこのプログラムで設定できるのはペダル数 1～3 のフットスイッチです．";
  if (numberOfTredboxes >= 2) text += "\r\n別のフットスイッチを選んで下さい．";
  return text + kExitHint;
}

namespace {
// "tredbox-cli，PID 4242", as far as it is known; empty when nothing is.
std::string HolderName(const DeviceHolder& holder) {
  std::string name = holder.program;
  // A pid of 0 counts as unknown and is left out. The comma comes only after a program name, so an
  // empty program with pid 4242 gives "PID 4242" alone.
  if (holder.pid != 0) name += (name.empty() ? "" : "，") + std::string("PID ") + std::to_string(holder.pid);
  return name;
}
// Another user's program cannot be ended by this user: it is named as that user's, and
// the user is told to wait for it.
std::string InUseSentence(const std::string& which, const DeviceHolder& holder) {
  const std::string name = HolderName(holder);
  const std::string whose = holder.otherUser ? "他のユーザーのプログラム" : "他のプログラム";
  // Both forms end in the opening bracket that the button text and "]" complete in the return
  // below.
  const std::string then = holder.otherUser ? "そのユーザーがプログラムを終了してから，[" : "そのプログラムを終了してから，[";
  return which + "は" + whose + (name.empty() ? "" : "（" + name + "）") + "が使用中です．\r\n" + then +
         kSearchButtonText + "] ボタンをクリックして下さい．";
}
}  // namespace

std::string DeviceInUseListEntry(int number, const DeviceHolder& holder) {
  const std::string name = HolderName(holder);
  const std::string whose = holder.otherUser ? "他のユーザーのプログラム" : "他のプログラム";
  // Without a name the general phrase stands alone; another user's program gets that phrase before
  // its name; otherwise the name is enough. Another user's tredbox-cli with pid 4242 gives
  // "他のユーザーのプログラム，tredbox-cli，PID 4242".
  const std::string named = name.empty() ? whose : holder.otherUser ? whose + "，" + name : name;
  return "フットスイッチ No." + std::to_string(number) + " （使用中：" + named + "）";
}

UserMessage DeviceInUseMessage(const DeviceHolder& holder) {
  UserMessage message;
  message.text = InUseSentence("このフットスイッチ", holder);
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}

std::string DeviceInUseText(int numberOfTredboxes, const DeviceHolder& holder) {
  std::string text = InUseSentence(numberOfTredboxes == 1 ? "フットスイッチ" : "選択されたフットスイッチ", holder);
  if (numberOfTredboxes >= 2) text += "\r\n別のフットスイッチを選んで下さい．";
  return text + kExitHint;
}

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

UserMessage ExchangeErrorMessage() {
  UserMessage message;
  message.text = std::string("USB通信エラーが発生しました．\r\nフットスイッチの接続を確認し，[") + kSearchButtonText +
                 "] ボタンをクリックして下さい．";
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}

UserMessage NoDeviceFoundMessage() {
  return Warning("フットスイッチが見つかりません．\r\n1つ以上のヴェルキン製フットスイッチを接続して下さい．");
}

UserMessage UnsupportedDeviceMessage() {
  return Warning(
      "このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\nこのフットスイッチ用のアプリケー"
      "ションを使って下さい。");
}

UserMessage FactoryResetConfirmation() {
  UserMessage message;
  message.text =
      "このフットスイッチの設定を工場出荷状態に戻します．よろしいですか？\r\n工場出荷状態に戻す場合は [OK]，何も行わ"
      "ない場合は [キャンセル] をクリックして下さい．";
  message.icon = MessageIcon::Question;
  message.buttons = MessageButtons::OkCancel;
  // Cancel is preselected, so answering with the default button does not agree to the reset.
  message.cancelIsDefault = true;
  return message;
}

UserMessage PedalProgrammedMessage(const std::string& pedalName) {
  UserMessage message;
  message.text = "フットスイッチの" + pedalName + "の設定が正常に終わりました。";
  message.icon = MessageIcon::Information;
  message.buttons = MessageButtons::Ok;
  return message;
}

}  // namespace tredbox
