#pragma once
// The texts the main window shows or logs for the flows the command-line tool shares
// with it: the same functions, so the two never drift apart.

#include <string>

#include "services/main_window_texts.h"

namespace tredbox::cli {

inline std::string NoFootSwitchText() { return NoDeviceFoundMessage().text; }
inline std::string UnsupportedVersionText() { return UnsupportedDeviceMessage().text; }
inline std::string FactoryResetQuestionText() { return FactoryResetConfirmation().text; }
inline std::string ProgramSuccessText(const std::string& pedalName) { return PedalProgrammedMessage(pedalName).text; }

}  // namespace tredbox::cli
