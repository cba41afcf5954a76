#include "services/advanced_dialog_caption.h"

namespace tredbox {

namespace {
// The caption's pedal name, with its leading space; empty where the count names no pedal.
const char* PedalNameOf(int pedalCount, std::int32_t pedalNo) {
  if (pedalCount == 2) {
    if (pedalNo == 0) return " 右ペダル";
    if (pedalNo == 1) return " 左ペダル";
  } else if (pedalCount == 3) {
    if (pedalNo == 0) return " 中央ペダル";
    if (pedalNo == 1) return " 左ペダル";
    if (pedalNo == 2) return " 右ペダル";
  }
  return "";
}
}  // namespace

std::string AdvancedDialogCaption(std::int32_t numberOfTredboxes, std::int32_t selectedTredbox,
                                  int pedalCount, std::int32_t pedalNo) {
  std::string caption = "高度設定";
  if (numberOfTredboxes > 1) caption += " No." + std::to_string(selectedTredbox);
  caption += PedalNameOf(pedalCount, pedalNo);
  return caption;
}

}  // namespace tredbox
