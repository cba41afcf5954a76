#include "services/advanced_dialog_caption.h"

#include "model/text_catalogue.h"
#include "services/main_window_texts.h"

namespace tredbox {

namespace {
constexpr MarkedText kAdvancedSettings = TREDBOX_TEXT("AdvancedDialogCaption", "高度設定");
}  // namespace

std::string AdvancedDialogCaption(std::int32_t numberOfTredboxes, std::int32_t selectedTredbox,
                                  int pedalCount, std::int32_t pedalNo, Language language) {
  std::string caption(TextIn(language, kAdvancedSettings));
  if (numberOfTredboxes > 1) caption += " No." + std::to_string(selectedTredbox);
  // The pedal's name, after a space, where the count names its pedals; a lone pedal's
  // caption names none.
  if (pedalCount == 2 || pedalCount == 3)
    if (const auto name = PedalNameOf(static_cast<std::uint8_t>(pedalCount), pedalNo, language))
      caption += " " + *name;
  return caption;
}

}  // namespace tredbox
