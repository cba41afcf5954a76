#pragma once
// The advanced dialog's window caption: "高度設定", the device number when several
// devices were found, and the pedal's name where the pedal count names its pedals.

#include <cstdint>
#include <string>

#include "model/language.h"

namespace tredbox {

// UTF-8. pedalCount is the selected device's pedal count; pedalNo 0..2.
std::string AdvancedDialogCaption(std::int32_t numberOfTredboxes, std::int32_t selectedTredbox,
                                  int pedalCount, std::int32_t pedalNo, Language language = Language::Japanese);

}  // namespace tredbox
