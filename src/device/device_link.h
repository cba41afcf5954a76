#pragma once
// One exchange with the selected foot switch: write a 17-byte request, read the 17-byte
// reply, each phase limited in time. A failure is logged, handed to the observer and
// returned as a value.

#include <chrono>
#include <string>

#include "device/device_log.h"
#include "device/device_tables.h"
#include "device/exchange_failure.h"
#include "device/hid_platform.h"

namespace tredbox {

inline constexpr std::chrono::milliseconds kExchangeWaitLimit{3000};

// The reply line of the log for reply `in`: "DeviceReply = " + byte 1 + bytes 2..2+byte2,
// never past the end of the report.
std::string DeviceReplyLogLine(const Report& in);
// The log line of a failed exchange ("WAIT_TIMEOUT at ReadFile(...) for Command 149", ...).
std::string ExchangeFailureLogLine(const ExchangeFailure& failure);
// The line after it when the cancel of the failed phase did not end the operation within
// the platform's bound and its handle was given up.
std::string GivenUpLogLine(const ExchangeFailure& failure);

class DeviceLink {
 public:
  DeviceLink(DeviceTables& tables, HidPlatform& platform, const DeviceLog& log, ExchangeObserver& observer,
             std::chrono::milliseconds waitLimit = kExchangeWaitLimit);

  // Request and reply buffers shared by every exchange. Bytes a request does not write
  // keep what the previous request left.
  Report OutputPacketBuffer{};
  Report InputPacketBuffer{};

  // One exchange with device SelectedTredbox. Failed() is the exchange's "true on
  // failure"; the failure is then already logged and, with MessageOn, handed to the
  // observer, the front end's one reporter of failed exchanges.
  ExchangeResult Communicate(int CommunicationCommand, bool MessageOn);

  // Off by default: the windows take a reply by position, whatever its bytes 1 and 2 say.
  // The command-line tool turns it on, so that a reply that does not answer the request
  // (ReplyAnswers) fails the exchange instead of being used, and saved, as data.
  void CheckReplies(bool on) { checkReplies_ = on; }

  DeviceTables& Tables() { return tables_; }
  HidPlatform& Platform() { return platform_; }
  const DeviceLog& Log() const { return log_; }

 private:
  ExchangeResult Fail(const ExchangeFailure& failure, bool messageOn, CancelOutcome cancel = CancelOutcome::Ended);

  DeviceTables& tables_;
  HidPlatform& platform_;
  const DeviceLog& log_;
  ExchangeObserver& observer_;
  std::chrono::milliseconds waitLimit_;
  bool checkReplies_ = false;
};

}  // namespace tredbox
