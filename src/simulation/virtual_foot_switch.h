#pragma once
// An in-process foot switch: answers the command set as the device does, stores what it
// is sent, records every request, and can be told to misbehave.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/command_set.h"
#include "device/hid_platform.h"
#include "model/pedal_record.h"

namespace tredbox {

inline constexpr const char* kFootSwitchHardwareId = "HID\\VID_1F2C&PID_0D3E&MI_02";

struct VirtualFault {
  enum class Kind {
    None,
    NoReply,           // the request is taken, no reply comes: the read times out
    WriteError,        // the write fails at once with `code`
    ReadError,         // the read fails at once with `code`
    Unplug,            // the device goes away: every later open, write and read fails
    Garbage,           // the reply is `bytes`, whatever was asked
    LateReply,         // the reply comes only after the read has given up on it
    WriteTimeout,      // the write never completes
    WriteWaitFailure,  // waiting for the write fails
    ReadWaitFailure,   // waiting for the read fails
  };
  Kind kind = Kind::None;
  int after = 0;                             // exchanges that go well before the fault
  int count = 0;                             // exchanges the fault affects; 0: all later ones
  std::uint32_t code = status::GenFailure;   // WriteError, ReadError
  Report bytes{};                            // Garbage
};

struct VirtualFootSwitchConfig {
  std::vector<std::string> hardwareIds{kFootSwitchHardwareId};
  std::string path;  // empty: the platform names it
  FirmwareVersion firmware{1, 0, 0};
  std::uint8_t pedals = 3;
  std::array<PedalRecord, 3> records{};
  std::uint8_t pressedPedals = 0;  // bits 0..7 as the poll reply carries them
  int pressCycleMs = 0;            // > 0: press pedal 0, 1, 2 and none in turn
  VirtualFault fault;
};

// What the device does with one exchange, decided when the request is written.
enum class ExchangeFate { Normal, NoReply, WriteError, ReadError, Garbage, LateReply, WriteTimeout,
                          WriteWaitFailure, ReadWaitFailure, Unplugged };

class VirtualFootSwitch {
 public:
  using SteadyClock = std::function<std::chrono::milliseconds()>;

  explicit VirtualFootSwitch(VirtualFootSwitchConfig config);

  const VirtualFootSwitchConfig& Config() const { return config_; }
  const std::string& Path() const { return config_.path; }
  void SetPath(std::string path) { config_.path = std::move(path); }

  // Decides the fate of the next exchange and, unless the write itself fails, takes the
  // request: stores what it carries and queues the reply (or holds it back).
  ExchangeFate TakeRequest(const Report& request);
  // The reply that a read takes now, if one is waiting.
  std::optional<Report> NextReply();
  void DiscardReplies() { replies_.clear(); }
  // A reply held back by LateReply arrives now.
  void DeliverLateReply();

  // The fate decided by the last request written.
  ExchangeFate CurrentFate() const { return currentFate_; }

  bool Unplugged() const { return unplugged_; }
  void Unplug() { unplugged_ = true; }

  // Device state, as the device holds it.
  const std::vector<Report>& Requests() const { return requests_; }
  // Drops the requests recorded so far, so a long run does not keep them all.
  void ForgetRequests() { requests_.clear(); }
  // Exchanges decided so far: a fault whose `after` is this count hits the next one.
  int ExchangeCount() const { return exchanges_; }
  const PedalRecord& Record(int pedal) const { return config_.records[static_cast<std::size_t>(pedal)]; }
  std::uint8_t PedalCount() const { return config_.pedals; }
  void SetPressedPedals(std::uint8_t bits) { config_.pressedPedals = bits; }
  void SetFault(const VirtualFault& fault) { config_.fault = fault; }
  void SetClock(SteadyClock clock) { clock_ = std::move(clock); }
  std::uint8_t PressedPedals() const;

  // Called with every request the device takes.
  std::function<void(const Report&)> onRequest;

  // The reply the device gives to `request` (after storing what it carries).
  Report Answer(const Report& request);

 private:
  bool FaultApplies() const;
  ExchangeFate Decide(const Report& request);

  VirtualFootSwitchConfig config_;
  std::vector<Report> requests_;
  std::deque<Report> replies_;
  std::optional<Report> lateReply_;
  int exchanges_ = 0;
  ExchangeFate currentFate_ = ExchangeFate::Normal;
  bool unplugged_ = false;
  SteadyClock clock_;
};

}  // namespace tredbox
