/*
 * Plays the device side of each request and reply exchange. TakeRequest has Decide settle a fate
 * from the unplugged flag and the configured fault; a request that gets through is recorded,
 * applied to the pedal records by Answer, and its reply is queued, replaced, held back or dropped.
 * NextReply hands out the queue oldest first, and DeliverLateReply moves a held reply into it. The
 * exchange counter places the fault, so a request's outcome depends on how many came before it.
 */
#include "simulation/virtual_foot_switch.h"

#include <algorithm>

namespace tredbox {

VirtualFootSwitch::VirtualFootSwitch(VirtualFootSwitchConfig config) : config_(std::move(config)) {
  clock_ = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  };
}

// Decide raises the counter only after this check, so it still holds the number of earlier
// exchanges. With after = 2 and count = 1 only the third exchange is hit; with count = 0 the third
// and all later ones are.
bool VirtualFootSwitch::FaultApplies() const {
  const VirtualFault& f = config_.fault;
  if (f.kind == VirtualFault::Kind::None || exchanges_ < f.after) return false;
  return f.count <= 0 || exchanges_ < f.after + f.count;
}

std::uint8_t VirtualFootSwitch::PressedPedals() const {
  if (config_.pressCycleMs <= 0) return config_.pressedPedals;
  // Each pedal the device has in turn, then none: a one-pedal demo never presses a
  // pedal it lacks.
  const int pedals = std::clamp<int>(config_.pedals, 0, 3);
  // With a 500 ms cycle and three pedals, 1200 ms gives phase 2 and the value 4; 1700 ms gives
  // phase 3, which equals the pedal count and means none. The added 1 also keeps the divisor above
  // zero when there are no pedals.
  const auto phase = (clock_().count() / config_.pressCycleMs) % (pedals + 1);
  return phase == pedals ? 0 : static_cast<std::uint8_t>(1u << phase);
}

Report VirtualFootSwitch::Answer(const Report& request) {
  Report reply{};
  const int command = request[1];
  reply[1] = request[1];
  const std::uint8_t pedal = request[2];
  // The bound is the size of the record array, not the configured pedal count. A pedal beyond it
  // still gets a reply, but no record is read or changed.
  const bool pedalExists = pedal < config_.records.size();
  switch (command) {
    case ReadFirmwareVersion:
      reply[2] = 3;
      reply[3] = config_.firmware.major;
      reply[4] = config_.firmware.minor;
      reply[5] = config_.firmware.revision;
      break;
    case ReadNumberOfPedals:
      reply[2] = 1;
      reply[3] = config_.pedals;
      break;
    case ReadPedalSetting:
      reply[2] = 14;
      if (pedalExists) {
        const PedalRecord& record = config_.records[pedal];
        reply[3] = record.OutputMode;
        std::copy(record.CommonData.begin(), record.CommonData.end(), reply.begin() + 4);
      }
      break;
    case ReadPressedPedals:
      reply[2] = 1;
      reply[3] = PressedPedals();
      break;
    case ReadAdditionalChunk: {
      const int chunk = request[3];
      const int length = ChunkLength(chunk);
      reply[2] = static_cast<std::uint8_t>(length);
      if (pedalExists && length > 0) {
        const auto& block = config_.records[pedal].AdditionalData;
        std::copy(block.begin() + ChunkOffset(chunk), block.begin() + ChunkOffset(chunk) + length,
                  reply.begin() + 3);
      }
      break;
    }
    case WritePedalSetting:
      if (pedalExists) {
        PedalRecord& record = config_.records[pedal];
        record.OutputMode = request[3];
        // Both this copy and the one for reading stay in bounds only while CommonData is exactly
        // as long as a report without its first four bytes.
        std::copy(request.begin() + 4, request.end(), record.CommonData.begin());
      }
      break;
    case WriteAdditionalChunk: {
      const int chunk = request[3];
      const int length = ChunkLength(chunk);
      if (pedalExists && length > 0) {
        auto& block = config_.records[pedal].AdditionalData;
        // Chunk data starts at byte 4 here but at byte 3 in a read reply, because the write
        // request carries the chunk number in byte 3.
        std::copy(request.begin() + 4, request.begin() + 4 + length, block.begin() + ChunkOffset(chunk));
      }
      break;
    }
    case SetPedalCount:
      if (request[2] >= 1 && request[2] <= 3) config_.pedals = request[2];
      break;
    default:  // FinishPedalSetting (146) and anything unknown: acknowledged, nothing stored
      break;
  }
  return reply;
}

ExchangeFate VirtualFootSwitch::TakeRequest(const Report& request) {
  currentFate_ = Decide(request);
  return currentFate_;
}

ExchangeFate VirtualFootSwitch::Decide(const Report& request) {
  if (unplugged_) return ExchangeFate::Unplugged;
  ExchangeFate fate = ExchangeFate::Normal;
  if (FaultApplies()) {
    switch (config_.fault.kind) {
      case VirtualFault::Kind::Unplug:
        unplugged_ = true;
        return ExchangeFate::Unplugged;
      case VirtualFault::Kind::WriteError: fate = ExchangeFate::WriteError; break;
      case VirtualFault::Kind::WriteTimeout: fate = ExchangeFate::WriteTimeout; break;
      case VirtualFault::Kind::WriteWaitFailure: fate = ExchangeFate::WriteWaitFailure; break;
      case VirtualFault::Kind::NoReply: fate = ExchangeFate::NoReply; break;
      case VirtualFault::Kind::ReadError: fate = ExchangeFate::ReadError; break;
      case VirtualFault::Kind::ReadWaitFailure: fate = ExchangeFate::ReadWaitFailure; break;
      case VirtualFault::Kind::Garbage: fate = ExchangeFate::Garbage; break;
      case VirtualFault::Kind::LateReply: fate = ExchangeFate::LateReply; break;
      case VirtualFault::Kind::None: break;
    }
  }
  // Failed writes count as exchanges too, so a fault limited by count runs out even if no request
  // gets through. An unplugged device returns earlier and leaves the counter alone.
  ++exchanges_;
  if (fate == ExchangeFate::WriteError || fate == ExchangeFate::WriteTimeout ||
      fate == ExchangeFate::WriteWaitFailure) {
    return fate;  // the request never reached the device
  }
  requests_.push_back(request);
  // The callback runs before Answer, so it sees the records as they were before this request.
  if (onRequest) onRequest(request);
  const Report reply = Answer(request);
  switch (fate) {
    case ExchangeFate::Normal:
    case ExchangeFate::ReadError:
    case ExchangeFate::ReadWaitFailure:
      replies_.push_back(reply);
      break;
    case ExchangeFate::Garbage:
      replies_.push_back(config_.fault.bytes);
      break;
    case ExchangeFate::LateReply:
      lateReply_ = reply;
      break;
    default:
      break;
  }
  return fate;
}

std::optional<Report> VirtualFootSwitch::NextReply() {
  if (replies_.empty()) return std::nullopt;
  Report reply = replies_.front();
  replies_.pop_front();
  return reply;
}

void VirtualFootSwitch::DeliverLateReply() {
  if (lateReply_) {
    replies_.push_back(*lateReply_);
    lateReply_.reset();
  }
}

}  // namespace tredbox
