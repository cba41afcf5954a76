// The soak's stand-in for the message boxes: answers them at once and counts them against
// the failed exchanges the platform recorded.
#include "recording_messages.h"

#include "services/main_window_texts.h"

namespace tredbox::soak {

MessageResult SoakMessages::Show(const UserMessage& message) {
  if (message == ExchangeErrorMessage()) {
    ++figures_.failureMessages;
    if (platform_.unshownFailures <= 0) {
      platform_.Violation("the exchange failure message came without a failed exchange");
    } else {
      --platform_.unshownFailures;
    }
    return MessageResult::Ok;
  }
  if (message == FactoryResetConfirmation()) {
    ++figures_.otherMessages["factory reset question"];
    // Now and then the user thinks better of it.
    return std::uniform_int_distribution<int>(0, 9)(random_) == 0 ? MessageResult::Cancel : MessageResult::Ok;
  }
  if (message.icon == MessageIcon::Information) {
    ++figures_.otherMessages["pedal programmed"];
    ++programmedShown;
    return MessageResult::Ok;
  }
  if (message == NoDeviceFoundMessage()) {
    ++figures_.otherMessages["no foot switch found"];
  } else if (message == UnsupportedDeviceMessage()) {
    ++figures_.otherMessages["unsupported foot switch"];
  } else {
    ++figures_.otherMessages["settings dialog"];
  }
  return MessageResult::Ok;
}

}  // namespace tredbox::soak
