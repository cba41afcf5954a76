#pragma once
// What tredbox-cli says on standard error, in English, each line with the
// "tredbox-cli:" prefix: the device situations every command can meet, with the next
// step where one helps. The window's own texts are the window's; the terminal has these.

#include <ostream>
#include <string>

#include "device/command_set.h"
#include "device/device_search.h"
#include "device/exchange_failure.h"

namespace tredbox::cli {

// "read pedal setting (149)": a command as a message names it.
std::string CommandTitle(int command);

// One failed exchange, e.g. "foot switch No.1: read pedal setting (149) got no reply
// within 3000 ms". `waitMs` is the wait limit the link used.
std::string ExchangeFailureText(const ExchangeFailure& failure, int waitMs);

// The search stopped part-way.
void PrintSearchFailed(std::ostream& err);

// One line per interface that names a foot switch but whose driver gives reports of other
// lengths, e.g. "the HID interface HID\VID_1F2C&PID_0D3E&MI_02 (\\?\hid#...) has 9-byte
// input and 2-byte output reports (usage page 1), not a foot switch's 17 and 17; it is not
// used".
std::string RefusedInterfaceText(const RefusedInterface& refused);
void PrintRefusedInterfaces(std::ostream& err, const SearchResult& result);

// No foot switch was found: the message and where to look next.
void PrintNoFootSwitch(std::ostream& err);

// "No.1 reports firmware 2.0.0; tredbox-cli supports major version 1".
void PrintUnsupportedFirmware(std::ostream& err, int device, const FirmwareVersion& firmware);

// "No.1 reports 4 pedals; Tredbox handles foot switches of 1 to 3 pedals".
void PrintUnhandledPedalCount(std::ostream& err, int device, int pedals);

// The reset question's prompt.
std::string FactoryResetPrompt(int device, int pedals);

}  // namespace tredbox::cli
