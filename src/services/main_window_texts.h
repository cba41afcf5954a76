#pragma once
// The main window's texts that depend on the device: pedal names, guidance lines, the
// search result, the firmware label and its message boxes. Pure (no Qt), so the tests
// and the command-line tool reach them without a window. Line breaks are CR LF. Each
// text is made in the language it is given, Japanese unless English is asked for; the
// Japanese sentences are marked for the English catalogue (model/text_catalogue.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "device/command_set.h"
#include "device/device_holder.h"
#include "model/language.h"
#include "model/pedal_names.h"
#include "model/text_catalogue.h"
#include "services/user_messages.h"

namespace tredbox {

inline constexpr const char* kMainWindowCaption = "VELKIN Tredbox QX7";
inline constexpr MarkedText kSearchButton = TREDBOX_TEXT("MainWindowTexts", "フットスイッチを見つける");
inline constexpr MarkedText kPedalNamePlaceholderText = TREDBOX_TEXT("MainWindowTexts", "ペダル名称");
// The Japanese texts, as the windows show them today.
inline constexpr const char* kSearchButtonText = kSearchButton.source.data();
inline constexpr const char* kPedalNamePlaceholder = kPedalNamePlaceholderText.source.data();
std::string SearchButtonText(Language language);
std::string PedalNamePlaceholder(Language language);
// The texts of a column the foot switch has no pedal for, the same in every language.
inline constexpr const char* kUnusedPedalColumnText = "-----";
// The sentence the message area ends with, after a CR LF, while nothing is set up.
inline constexpr MarkedText kExitSentence =
    TREDBOX_TEXT("MainWindowTexts", "フットスイッチの設定を行わない場合，このプログラムを終了して下さい．");
inline const std::string kExitHint = "\r\n" + std::string(kExitSentence.source);

// The texts of one pedal column: name label, standard button, advanced button.
struct PedalColumnTexts {
  std::string name;
  std::string standardButton;
  std::string advancedButton;
  friend bool operator==(const PedalColumnTexts&, const PedalColumnTexts&) = default;
};

// The three columns' texts (index = pedal index) for a device with `pedalCount` pedals;
// nullopt for a count other than 1, 2 and 3, which names nothing.
std::optional<std::array<PedalColumnTexts, 3>> PedalColumnTextsFor(std::uint8_t pedalCount,
                                                                 Language language = Language::Japanese);

// The message area at start and after a rejected version with one device.
std::string StartGuidance(Language language = Language::Japanese);
// The message area after a search: one device, or several (count >= 2).
std::string OneDeviceFoundText(Language language = Language::Japanese);
std::string SeveralDevicesFoundText(int count, Language language = Language::Japanese);
// One device list entry, the same for one device as for several: "フットスイッチ No.1 （ペダル数 3）".
std::string DeviceListEntry(int number, std::uint8_t pedalCount, Language language = Language::Japanese);
// The entry of a foot switch another program holds, in place of its pedal count, which
// is not known: "フットスイッチ No.1 （使用中：tredbox-cli，PID 4242）", or "（使用中：他のプログラム）"
// when Windows does not say which program.
std::string DeviceInUseListEntry(int number, const DeviceHolder& holder, Language language = Language::Japanese);
// The message box and the message area once such a foot switch has been picked.
UserMessage DeviceInUseMessage(const DeviceHolder& holder, Language language = Language::Japanese);
std::string DeviceInUseText(int numberOfTredboxes, const DeviceHolder& holder,
                            Language language = Language::Japanese);
// The message area once device `numberOfTredboxes` ... has been read; nullopt for a
// pedal count other than 1, 2 and 3 (the area keeps its text).
std::optional<std::string> SelectedDeviceGuidance(int numberOfTredboxes, std::uint8_t pedalCount,
                                                  Language language = Language::Japanese);
// The message area after a rejected version.
std::string RejectedVersionGuidance(int numberOfTredboxes, Language language = Language::Japanese);
// The message area once a foot switch reporting `pedalCount` pedals, a count other than
// 1, 2 and 3, has been picked.
std::string UnhandledPedalCountText(int numberOfTredboxes, std::uint8_t pedalCount,
                                    Language language = Language::Japanese);

std::string FirmwareVersionText(const FirmwareVersion& version);

// The message of a failed exchange.
UserMessage ExchangeErrorMessage(Language language = Language::Japanese);
UserMessage NoDeviceFoundMessage(Language language = Language::Japanese);
UserMessage UnsupportedDeviceMessage(Language language = Language::Japanese);
UserMessage FactoryResetConfirmation(Language language = Language::Japanese);
UserMessage PedalProgrammedMessage(const std::string& pedalName, Language language = Language::Japanese);

inline constexpr const char* kFactoryResetLogLine =
    "The selected Tredbox is returning to the initial state in time of factory shipment.";

}  // namespace tredbox
