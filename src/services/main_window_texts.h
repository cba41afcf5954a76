#pragma once
// The main window's texts that depend on the device: pedal names, guidance lines, the
// search result, the firmware label and its message boxes. Pure (no Qt), so the tests
// and the command-line tool reach them without a window. Line breaks are CR LF.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "device/command_set.h"
#include "device/device_holder.h"
#include "services/user_messages.h"

namespace tredbox {

inline constexpr const char* kMainWindowCaption = "VELKIN Tredbox QX7";
inline constexpr const char* kSearchButtonText = "フットスイッチを見つける";
inline constexpr const char* kPedalNamePlaceholder = "ペダル名称";
// The texts of a column the foot switch has no pedal for.
inline constexpr const char* kUnusedPedalColumnText = "-----";
inline constexpr const char* kExitHint = "\r\nフットスイッチの設定を行わない場合，このプログラムを終了して下さい．";

// The texts of one pedal column: name label, standard button, advanced button.
struct PedalColumnTexts {
  std::string name;
  std::string standardButton;
  std::string advancedButton;
  friend bool operator==(const PedalColumnTexts&, const PedalColumnTexts&) = default;
};

// The three columns' texts (index = pedal index) for a device with `pedalCount` pedals;
// nullopt for a count other than 1, 2 and 3, which names nothing.
std::optional<std::array<PedalColumnTexts, 3>> PedalColumnTextsFor(std::uint8_t pedalCount);

// The message area at start and after a rejected version with one device.
std::string StartGuidance();
// The message area after a search: one device, or several (count >= 2).
std::string OneDeviceFoundText();
std::string SeveralDevicesFoundText(int count);
// One device list entry, the same for one device as for several: "フットスイッチ No.1 （ペダル数 3）".
std::string DeviceListEntry(int number, std::uint8_t pedalCount);
// The entry of a foot switch another program holds, in place of its pedal count, which
// is not known: "フットスイッチ No.1 （使用中：tredbox-cli，PID 4242）", or "（使用中：他のプログラム）"
// when Windows does not say which program.
std::string DeviceInUseListEntry(int number, const DeviceHolder& holder);
// The message box and the message area once such a foot switch has been picked.
UserMessage DeviceInUseMessage(const DeviceHolder& holder);
std::string DeviceInUseText(int numberOfTredboxes, const DeviceHolder& holder);
// The message area once device `numberOfTredboxes` ... has been read; nullopt for a
// pedal count other than 1, 2 and 3 (the area keeps its text).
std::optional<std::string> SelectedDeviceGuidance(int numberOfTredboxes, std::uint8_t pedalCount);
// The message area after a rejected version.
std::string RejectedVersionGuidance(int numberOfTredboxes);
// The message area once a foot switch reporting `pedalCount` pedals, a count other than
// 1, 2 and 3, has been picked.
std::string UnhandledPedalCountText(int numberOfTredboxes, std::uint8_t pedalCount);

std::string FirmwareVersionText(const FirmwareVersion& version);

// The message of a failed exchange.
UserMessage ExchangeErrorMessage();
UserMessage NoDeviceFoundMessage();
UserMessage UnsupportedDeviceMessage();
UserMessage FactoryResetConfirmation();
UserMessage PedalProgrammedMessage(const std::string& pedalName);

inline constexpr const char* kFactoryResetLogLine =
    "The selected Tredbox is returning to the initial state in time of factory shipment.";

}  // namespace tredbox
