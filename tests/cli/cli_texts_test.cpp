// The tool's texts of a failed exchange.

#include "cli/cli_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tredbox::cli {
namespace {

// Every way an exchange fails reads as one English sentence naming device and command.
TEST(ExchangeFailureText, NamesDeviceCommandAndWhatWentWrong) {
  using K = ExchangeFailureKind;
  using P = ExchangePhase;
  // Each failure holds, in order, the device number, the command's number, the phase, the kind of
  // failure and the system's error code. The same kind reads differently by phase: TimedOut is
  // "was not taken" for a write and "got no reply" for a read. The error code appears just in the
  // StartFailed sentences.
  const std::vector<std::pair<ExchangeFailure, std::string>> cases = {
      {{1, 149, P::Write, K::StartFailed, 2}, "foot switch No.1: read pedal setting (149) could not be sent (error 2)"},
      {{2, 148, P::Write, K::TimedOut, 0}, "foot switch No.2: write pedal setting (148) was not taken within 50 ms"},
      {{1, 150, P::Read, K::TimedOut, 0}, "foot switch No.1: read pressed pedals (150) got no reply within 50 ms"},
      {{1, 152, P::Read, K::StartFailed, 5},
       "foot switch No.1: read additional data (152): the reply could not be read (error 5)"},
      {{1, 153, P::Write, K::WaitFailed, 0},
       "foot switch No.1: set pedal count (153): waiting for the request to go out failed"},
      {{1, 145, P::Read, K::WaitFailed, 0}, "foot switch No.1: read pedal count (145): waiting for the reply failed"},
      {{3, 144, P::Read, K::UnexpectedReply, 0},
       "foot switch No.3: read firmware version (144) got a reply that does not answer it; the reply was not used"},
  };
  // The 50 is the wait in milliseconds, handed over separately because the failure does not carry
  // it; the TimedOut rows show it.
  for (const auto& [failure, text] : cases) EXPECT_EQ(ExchangeFailureText(failure, 50), text);
}

}  // namespace
}  // namespace tredbox::cli
