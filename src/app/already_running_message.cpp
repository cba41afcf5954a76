// What a second copy shows before it ends, the same on every platform.
#include "app/single_instance.h"
#include "model/text_catalogue.h"

namespace tredbox {

namespace {
constexpr MarkedText kAlreadyRunning = TREDBOX_TEXT("AlreadyRunningMessage", "既に起動しています．");
}  // namespace

UserMessage AlreadyRunningMessage(Language language) {
  UserMessage message;
  message.text = std::string(TextIn(language, kAlreadyRunning));
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}

}  // namespace tredbox
