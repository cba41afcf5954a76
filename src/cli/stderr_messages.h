#pragma once
// The core's message boxes on a terminal: the text goes to standard error. Nobody can
// press a button, so a question is answered with its preselected choice (Cancel when
// Cancel is preselected). The same text shown twice in a row is printed once.
// Exchange failures are counted, with the device each one addressed, so commands can
// tell a failed exchange from a good one.

#include <ostream>
#include <set>
#include <string>

#include "device/tredbox_state.h"
#include "shell/user_messages.h"

namespace tredbox::cli {

// CR LF line breaks of a message text as a terminal line ends them.
std::string TerminalText(const std::string& text);

class StderrMessages : public UserMessages {
 public:
  StderrMessages(std::ostream& err, const TredboxState& state) : err_(err), state_(state) {}

  MessageResult Show(const UserMessage& message) override;

  int ExchangeFailures() const { return exchangeFailures_; }
  // True when an exchange with device n failed since the program started.
  bool DeviceFailed(int n) const { return failedDevices_.count(n) > 0; }

 private:
  std::ostream& err_;
  const TredboxState& state_;
  std::string lastText_;
  int exchangeFailures_ = 0;
  std::set<int> failedDevices_;
};

}  // namespace tredbox::cli
