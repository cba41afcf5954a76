#pragma once
// Message boxes on a terminal: the text goes to standard error. Nobody can press a
// button, so a question is answered with its preselected choice (Cancel when Cancel is
// preselected). The same text shown twice in a row is printed once.

#include <ostream>
#include <string>

#include "services/user_messages.h"

namespace tredbox::cli {

// CR LF line breaks of a message text as a terminal line ends them.
std::string TerminalText(const std::string& text);

class StderrMessages : public UserMessages {
 public:
  explicit StderrMessages(std::ostream& err) : err_(err) {}

  MessageResult Show(const UserMessage& message) override;

 private:
  std::ostream& err_;
  std::string lastText_;
};

}  // namespace tredbox::cli
