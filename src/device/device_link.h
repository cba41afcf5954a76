#pragma once
// One exchange with the selected foot switch: write a 17-byte request, read the 17-byte
// reply, each phase limited in time. Failures are logged, shown, and reported as true.

#include <chrono>

#include "device/hid_platform.h"
#include "device/tredbox_state.h"
#include "shell/diagnostic_log.h"
#include "shell/user_messages.h"

namespace tredbox {

inline constexpr std::chrono::milliseconds kExchangeWaitLimit{3000};

// The user message of a failed exchange.
UserMessage ExchangeErrorMessage();
// The reply line of the log for reply `in`: "DeviceReply = " + byte 1 + bytes 2..2+byte2,
// never past the end of the report.
std::string DeviceReplyLogLine(const Report& in);

class DeviceLink {
 public:
  DeviceLink(TredboxState& state, HidPlatform& platform, const DiagnosticLog& log, UserMessages& messages,
             std::chrono::milliseconds waitLimit = kExchangeWaitLimit);

  // Request and reply buffers shared by every exchange. Bytes a request does not write
  // keep what the previous request left.
  Report OutputPacketBuffer{};
  Report InputPacketBuffer{};

  // Returns true when the exchange failed.
  bool Communicate(int CommunicationCommand, bool MessageOn);

  TredboxState& State() { return state_; }
  HidPlatform& Platform() { return platform_; }
  const DiagnosticLog& Log() const { return log_; }
  UserMessages& Messages() { return messages_; }

 private:
  bool Fail(const std::string& logLine, bool messageOn);
  Handle WriteHandleOfSelected() const;
  Handle ReadHandleOfSelected() const;

  TredboxState& state_;
  HidPlatform& platform_;
  const DiagnosticLog& log_;
  UserMessages& messages_;
  std::chrono::milliseconds waitLimit_;
};

}  // namespace tredbox
