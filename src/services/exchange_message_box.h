#pragma once
// The windows' reaction to a failed exchange: the exchange error message box, shown at
// the moment the exchange fails.

#include "device/exchange_failure.h"
#include "services/main_window_texts.h"
#include "services/user_messages.h"

namespace tredbox {

class ExchangeMessageBox : public ExchangeObserver {
 public:
  explicit ExchangeMessageBox(UserMessages& messages, Language language = Language::Japanese)
      : messages_(messages), language_(language) {}
  void ExchangeFailed(const ExchangeFailure&) override { messages_.Show(ExchangeErrorMessage(language_)); }

 private:
  UserMessages& messages_;
  Language language_;
};

}  // namespace tredbox
