#pragma once
// Records every message the code under test shows and answers each with a scripted
// result (Ok when nothing is scripted).

#include <deque>
#include <vector>

#include "services/user_messages.h"

namespace tredbox::testing {

class RecordingMessages : public UserMessages {
 public:
  MessageResult Show(const UserMessage& message) override {
    shown.push_back(message);
    if (answers.empty()) return MessageResult::Ok;
    const MessageResult next = answers.front();
    answers.pop_front();
    return next;
  }
  std::vector<UserMessage> shown;
  std::deque<MessageResult> answers;
};

}  // namespace tredbox::testing
