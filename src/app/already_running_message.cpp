// What a second copy shows before it ends, the same on every platform.
#include "app/single_instance.h"

namespace tredbox {

UserMessage AlreadyRunningMessage() {
  UserMessage message;
  message.text = "既に起動しています．";
  message.icon = MessageIcon::Warning;
  message.buttons = MessageButtons::Ok;
  return message;
}

}  // namespace tredbox
