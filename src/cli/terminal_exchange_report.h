#pragma once
// The command-line tool's reaction to a failed exchange: one English line on standard
// error naming the device, the command and what went wrong, at the moment it fails.

#include <ostream>

#include "device/exchange_failure.h"

namespace tredbox::cli {

class TerminalExchangeReport : public ExchangeObserver {
 public:
  TerminalExchangeReport(std::ostream& err, int waitMs) : err_(err), waitMs_(waitMs) {}
  void ExchangeFailed(const ExchangeFailure& failure) override;

 private:
  std::ostream& err_;
  int waitMs_;
};

}  // namespace tredbox::cli
