#pragma once
// The windows' reaction to a failed exchange: the exchange error message box, shown at
// the moment the exchange fails.

#include "device/exchange_failure.h"
#include "services/main_window_texts.h"
#include "services/user_messages.h"

namespace tredbox {

class ExchangeMessageBox : public ExchangeObserver {
 public:
  explicit ExchangeMessageBox(UserMessages& messages) : messages_(messages) {}
  void ExchangeFailed(const ExchangeFailure&) override { messages_.Show(ExchangeErrorMessage()); }

 private:
  UserMessages& messages_;
};

}  // namespace tredbox
