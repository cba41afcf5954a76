// The soak's stand-in for the message boxes: answers them at once and counts them against
// the failed exchanges the platform recorded.
#pragma once

#include <random>

#include "recording_platform.h"
#include "services/user_messages.h"
#include "soak_figures.h"

namespace tredbox::soak {

// The message boxes: answered at once, counted by kind, and each failure message matched
// against a failed exchange that has not shown one yet.
class SoakMessages : public UserMessages {
 public:
  SoakMessages(SoakPlatform& platform, std::mt19937_64& random, Figures& figures)
      : platform_(platform), random_(random), figures_(figures) {}

  int programmedShown = 0;

  MessageResult Show(const UserMessage& message) override;

 private:
  SoakPlatform& platform_;
  std::mt19937_64& random_;
  Figures& figures_;
};

}  // namespace tredbox::soak
