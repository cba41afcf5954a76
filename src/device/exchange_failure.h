#pragma once
// A failed exchange as a value: which device, which command, in which phase, how, and the
// platform's error code. The link returns it and hands it to the observer the program
// injects: the windows show their message box, the command-line tool records it.

#include <cstdint>
#include <optional>

namespace tredbox {

enum class ExchangePhase { Write, Read };

enum class ExchangeFailureKind {
  StartFailed,       // WriteFile / ReadFile left an error code other than 0 and 997
  CompletionFailed,  // the operation ended with an error code (the foot switch was unplugged while it waited)
  ShortTransfer,     // the operation ended having moved fewer bytes than the report
  TimedOut,          // the wait ran out (the pending operation was cancelled)
  WaitFailed,        // the wait gave another result (the pending operation was cancelled)
  // The reply does not answer the request (its byte 1 or 2 is wrong). Only a link that
  // checks replies reports it; see DeviceLink::CheckReplies.
  UnexpectedReply,
};

struct ExchangeFailure {
  int device = 0;   // the device number addressed
  int command = 0;  // the command code sent
  ExchangePhase phase = ExchangePhase::Write;
  ExchangeFailureKind kind = ExchangeFailureKind::StartFailed;
  std::uint32_t errorCode = 0;    // StartFailed and CompletionFailed only
  std::uint32_t transferred = 0;  // ShortTransfer only: the bytes moved
  friend bool operator==(const ExchangeFailure&, const ExchangeFailure&) = default;
};

// The outcome of one exchange, or of an operation made of exchanges: success, or the
// failure that ended it (already logged and, with MessageOn, handed to the observer).
// Ask it Failed() or Succeeded(); it is not a condition, so that no reader has to know
// that the exchanges once said "true" for a failure. Communicate's own result keeps that
// meaning as Failed().
class [[nodiscard]] ExchangeResult {
 public:
  ExchangeResult() = default;  // success
  // A failure; implicit, so that an operation returns the failure it met.
  ExchangeResult(const ExchangeFailure& failure) : failure_(failure) {}  // NOLINT(google-explicit-constructor)

  bool Failed() const { return failure_.has_value(); }
  bool Succeeded() const { return !failure_.has_value(); }
  // What went wrong; only for a failed result (std::bad_optional_access otherwise).
  const ExchangeFailure& Failure() const { return failure_.value(); }

  friend bool operator==(const ExchangeResult&, const ExchangeResult&) = default;

 private:
  std::optional<ExchangeFailure> failure_;
};

class ExchangeObserver {
 public:
  virtual ~ExchangeObserver() = default;
  // Called once per failed exchange made with MessageOn, after its log line.
  virtual void ExchangeFailed(const ExchangeFailure& failure) = 0;
};

}  // namespace tredbox
