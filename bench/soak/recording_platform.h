// The platform seam the soak puts between the window's link and the virtual foot switches:
// it injects the faults and records every exchange and how it ended.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "device/forwarding_hid_platform.h"
#include "simulation/scenario.h"
#include "simulation/virtual_hid_platform.h"
#include "soak_figures.h"

namespace tredbox::soak {

inline constexpr std::array kFaultKinds{
    VirtualFault::Kind::NoReply,          VirtualFault::Kind::WriteError,   VirtualFault::Kind::ReadError,
    VirtualFault::Kind::Unplug,           VirtualFault::Kind::Garbage,      VirtualFault::Kind::LateReply,
    VirtualFault::Kind::WriteTimeout,     VirtualFault::Kind::WriteWaitFailure,
    VirtualFault::Kind::ReadWaitFailure,
};

// One exchange as the platform saw it.
struct ExchangeSeen {
  std::string path;
  Report request{};
  bool ok = false;
};

// The platform seam between the window's link and the virtual foot switches. It decides
// the faults, and tells from the platform's own results which exchanges failed, so the
// messages can be counted against them.
class SoakPlatform : public ForwardingHidPlatform {
 public:
  SoakPlatform(VirtualHidPlatform& inner, std::mt19937_64& random, double faultRate, Figures& figures)
      : ForwardingHidPlatform(inner), inner_(inner), random_(random), faultRate_(faultRate), figures_(figures) {}

  // Failed exchanges that have not shown their message yet.
  int unshownFailures = 0;
  std::vector<ExchangeSeen> seenThisStep;
  bool faultsOn = true;

  Handle Open(const std::string& path, Access access, std::uint32_t& lastError) override {
    const Handle handle = inner_.Open(path, access, lastError);
    if (handle != kInvalidHandle) paths_[handle] = path;
    return handle;
  }
  void Close(Handle handle) override {
    paths_.erase(handle);
    inner_.Close(handle);
  }

  std::uint32_t StartWrite(Handle writeHandle, const Report& report) override;
  std::uint32_t StartRead(Handle readHandle, Report& report) override;
  WaitResult Wait(std::chrono::milliseconds limit) override;
  CancelOutcome Cancel(Handle handle) override {
    ++figures_.cancels;
    return inner_.Cancel(handle);
  }

  void Violation(const std::string& what) { figures_.violations.push_back(what); }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

  std::string PathOf(Handle handle) const {
    const auto found = paths_.find(handle);
    return found == paths_.end() ? std::string() : found->second;
  }

  void InjectFault(VirtualFootSwitch& device);
  void Failed();
  void Succeeded();

  VirtualHidPlatform& inner_;
  std::mt19937_64& random_;
  double faultRate_;
  Figures& figures_;
  std::map<Handle, std::string> paths_;
  ExchangeSeen current_;
  VirtualFootSwitch* device_ = nullptr;
  Report* readInto_ = nullptr;
  bool open_ = false;
  bool reading_ = false;
};

}  // namespace tredbox::soak
