#pragma once
// The command sequences of everything the tool does with a device. The identification
// addresses the device number it is given (the search and the survey number the devices
// they find); every other operation works on the device the link addresses, which the
// foot switch session selects. Each takes the data it sends and returns what it read
// together with the failed exchange, if any (already logged and handed to the link's
// observer). No operation keeps state: the caller decides what to keep.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "device/command_set.h"
#include "device/device_link.h"

namespace tredbox {

// The pedal loops never go past the three records, whatever count a device reports.
int PedalLoopCount(std::uint8_t reportedPedals);
// True for a pedal count the programs can handle: 1 to kPedalSlots. A foot switch that
// reports another count is told nothing beyond its identification.
bool PedalCountHandled(std::uint8_t reportedPedals);

// The factory setting of pedal p put into `record` (only the bytes it defines).
void PutFactorySetting(PedalRecord& record, int p);

// Identification: the bytes are taken whether or not the exchanges went well.
struct [[nodiscard]] Identification {
  FirmwareVersion firmware;
  std::uint8_t pedals = 0;
  ExchangeResult failure;  // the first failed exchange
};

// The version check: judged on whatever the reply buffer holds, also after a failure.
struct [[nodiscard]] VersionCheck {
  FirmwareVersion firmware;
  bool accepted = false;  // major version 1
  ExchangeResult failure;
};

// One pedal as read: mode and block from the read command (also when it failed, from
// what the reply buffer held), and for mode 9 the additional data chunks read.
struct [[nodiscard]] PedalReading {
  int pedal = 0;
  std::uint8_t OutputMode = 0;
  CommonBlock CommonData{};
  AdditionalBlock AdditionalData{};
  int chunksRead = 0;      // chunks of AdditionalData the device sent (mode 9 only)
  ExchangeResult failure;  // the read command's failure (not acted on) or the chunk read's
};
// Puts what was read into `record`: mode and block, and only the chunks that were read.
void ApplyReading(PedalRecord& record, const PedalReading& reading);

struct [[nodiscard]] PedalsReading {
  std::vector<PedalReading> pedals;  // in order; the last one is incomplete when `stopped`
  ExchangeResult stopped;            // the failed exchange that ended the operation
};

// What a failed exchange does to a read of every pedal.
enum class ReadFailurePolicy {
  // A failed ReadPedalSetting (149) is not acted on: the pedal keeps what the reply
  // buffer held and the read goes on; a failed ReadAdditionalChunk (152) ends it. The
  // windows' rule.
  GoOnAfterFailedSettingRead,
  // Any failed exchange ends the read: a foot switch that stopped answering is not asked
  // again, pedal after pedal.
  StopAtFirstFailure,
};

// Whether programming a pedal also writes the five additional data chunks of a key
// series (mode 9; other modes have none to write). The standard dialog never edits them,
// so after it the foot switch keeps the chunks it holds.
enum class AdditionalChunks { Keep, Write };

struct [[nodiscard]] ResetStep {
  PedalRecord record;  // the factory setting as sent
  ExchangeResult failure;
};

struct [[nodiscard]] PollResult {
  std::uint8_t pressed = 0;  // bits 0..2: pedals 0..2
  ExchangeResult failure;
};

class DeviceOperations {
 public:
  explicit DeviceOperations(DeviceLink& link) : link_(link) {}

  // Addresses device n, then ReadFirmwareVersion (144) and ReadNumberOfPedals (145).
  Identification IdentifyDevice(int n);
  // ReadFirmwareVersion (144).
  VersionCheck CheckVersion();
  // Pedals 0..count-1: ReadPedalSetting (149) each, and for mode 9 five
  // ReadAdditionalChunk (152); `policy` says which failure ends the read. `afterPedalRead`
  // runs right after each pedal read completely.
  PedalsReading ReadPedalSettings(std::uint8_t pedalCount,
                                  ReadFailurePolicy policy = ReadFailurePolicy::GoOnAfterFailedSettingRead,
                                  const std::function<void(const PedalReading&)>& afterPedalRead = {});
  // WritePedalSetting (148) for pedal p.
  ExchangeResult SendPedalSetting(int p, const PedalRecord& record);
  // WritePedalSetting (148), FinishPedalSetting (146) and, with AdditionalChunks::Write
  // in mode 9, five WriteAdditionalChunk (151); stops at the first failure.
  ExchangeResult ProgramPedalSetting(int p, const PedalRecord& record, AdditionalChunks chunks);
  // SetPedalCount (153).
  ExchangeResult SetNumberOfPedals(int count);
  // The factory setting of every pedal, made from `records` (the pedals' current records)
  // and sent with WritePedalSetting (148). `afterFactoryRecord(p, record)` runs before pedal p is sent,
  // `onSendFailed(p, failure)` after a failed send; every pedal is tried.
  [[nodiscard]] std::vector<ResetStep> ReturnToInitialState(
      std::uint8_t pedalCount, const std::array<PedalRecord, kPedalSlots>& records,
      const std::function<void(int, const PedalRecord&)>& afterFactoryRecord = {},
      const std::function<void(int, const ExchangeFailure&)>& onSendFailed = {});
  // ReadPressedPedals (150).
  PollResult CheckPedal();

  DeviceLink& Link() { return link_; }

 private:
  DeviceLink& link_;
};

}  // namespace tredbox
