/*
 * Writes one flushed line per failed exchange, worded by ExchangeFailureText from the failure and
 * waitMs_.
 */
#include "cli/terminal_exchange_report.h"

#include "cli/cli_texts.h"

namespace tredbox::cli {

void TerminalExchangeReport::ExchangeFailed(const ExchangeFailure& failure) {
  err_ << "tredbox-cli: " << ExchangeFailureText(failure, waitMs_) << '\n';
  err_.flush();
}

}  // namespace tredbox::cli
