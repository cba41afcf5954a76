#pragma once
// Message boxes, as the core asks for them. The windows show them modally; the
// command-line tool prints them; tests record and answer them.

#include <string>

namespace tredbox {

inline constexpr const char* kMessageCaption = "VELKIN Tredbox";

enum class MessageIcon { Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel };
enum class MessageResult { Ok, Cancel };

struct UserMessage {
  std::string text;
  std::string caption = kMessageCaption;
  MessageIcon icon = MessageIcon::Warning;
  MessageButtons buttons = MessageButtons::Ok;
  bool cancelIsDefault = false;  // with OkCancel: Cancel preselected
  friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

class UserMessages {
 public:
  virtual ~UserMessages() = default;
  // Shows the message and waits until the user has answered it.
  virtual MessageResult Show(const UserMessage& message) = 0;
};

}  // namespace tredbox
