#pragma once
// The texts the main window shows or logs for the flows the command-line tool shares
// with it, byte for byte.

#include <string>

namespace tredbox::cli {

inline constexpr const char* kNoFootSwitchText =
    "フットスイッチが見つかりません．\r\n1つ以上のヴェルキン製フットスイッチを接続して下さい．";
inline constexpr const char* kUnsupportedVersionText =
    "このフットスイッチには対応しておりません。\r\nバージョンが異なるようです。\r\n"
    "このフットスイッチ用のアプリケーションを使って下さい。";
inline constexpr const char* kFactoryResetQuestionText =
    "このフットスイッチの設定を工場出荷状態に戻します．よろしいですか？\r\n"
    "工場出荷状態に戻す場合は [OK]，何も行わない場合は [キャンセル] をクリックして下さい．";
inline constexpr const char* kFactoryResetLogLine =
    "The selected Tredbox is returning to the initial state in time of factory shipment.";

inline std::string ProgramSuccessText(const std::string& pedalName) {
  return "フットスイッチの" + pedalName + "の設定が正常に終わりました。";
}

}  // namespace tredbox::cli
