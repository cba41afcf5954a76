// The platform seam the soak puts between the window's link and the virtual foot switches:
// it injects the faults and records every exchange and how it ended.
#include "recording_platform.h"

namespace tredbox::soak {

// Opens an exchange, which stays open until Failed or Succeeded closes it. An exchange still open
// here means the link began a new one without seeing the last one through.
std::uint32_t SoakPlatform::StartWrite(Handle writeHandle, const Report& report) {
  if (open_) Violation("an exchange began before the one before it had ended");
  open_ = true;
  reading_ = false;
  ++figures_.exchanges;
  current_ = ExchangeSeen{PathOf(writeHandle), report, false};
  device_ = current_.path.empty() ? nullptr : inner_.FootSwitchAt(current_.path);
  // The fault must be set before the write is passed on, so that it can strike this very exchange.
  // A device already unplugged gets none.
  if (faultsOn && device_ != nullptr && !device_->Unplugged() && Chance(faultRate_)) InjectFault(*device_);
  const std::uint32_t code = inner_.StartWrite(writeHandle, report);
  if (code != status::Success && code != status::IoPending) Failed();
  return code;
}
std::uint32_t SoakPlatform::StartRead(Handle readHandle, Report& report) {
  reading_ = true;
  readInto_ = &report;
  const std::uint32_t code = inner_.StartRead(readHandle, report);
  if (code != status::Success && code != status::IoPending) Failed();
  return code;
}
// An exchange waits twice. After the write reading_ is false, so a wait that is Done leaves the
// exchange open; only a Done wait after StartRead completes it.
WaitResult SoakPlatform::Wait(std::chrono::milliseconds limit) {
  const WaitResult outcome = inner_.Wait(limit);
  if (outcome.outcome != WaitOutcome::Done) {
    Failed();
  } else if (reading_) {
    Succeeded();
  }
  return outcome;
}

void SoakPlatform::InjectFault(VirtualFootSwitch& device) {
  VirtualFault fault;
  fault.kind = kFaultKinds[std::uniform_int_distribution<std::size_t>(0, kFaultKinds.size() - 1)(random_)];
  // Counts from the exchanges the device has had so far, so the single fault falls on the one
  // about to start.
  fault.after = device.ExchangeCount();
  fault.count = 1;
  static constexpr std::array<std::uint32_t, 3> kCodes{status::GenFailure, status::DeviceNotConnected,
                                                       status::AccessDenied};
  fault.code = kCodes[std::uniform_int_distribution<std::size_t>(0, kCodes.size() - 1)(random_)];
  for (auto& byte : fault.bytes) byte = static_cast<std::uint8_t>(random_());
  device.SetFault(fault);
  ++figures_.faults[FaultKindName(fault.kind)];
}

// Does nothing once the exchange is closed, so a start that fails and a wait that fails after it
// count as one failure and call for one message.
void SoakPlatform::Failed() {
  if (!open_) return;
  open_ = false;
  ++figures_.failedExchanges;
  ++unshownFailures;
  current_.ok = false;
  seenThisStep.push_back(current_);
}
void SoakPlatform::Succeeded() {
  open_ = false;
  current_.ok = true;
  seenThisStep.push_back(current_);
  // Only a garbage reply may answer another command than the one asked.
  if (device_ != nullptr && device_->CurrentFate() != ExchangeFate::Garbage && readInto_ != nullptr &&
      (*readInto_)[1] != current_.request[1]) {
    Violation("command " + std::to_string(current_.request[1]) + " was answered by the reply to command " +
              std::to_string((*readInto_)[1]));
  }
}

}  // namespace tredbox::soak
