#pragma once
// One foot switch as both programs work with it: the device selected (its number, and
// its firmware and pedal count as the search found them) and the records of its pedals,
// with everything done to it: select it and check its version, read its pedals, program
// a pedal, set its pedal count, reset it, poll it. Built on DeviceOperations; it keeps
// what they return, so a front end finds the foot switch in one place. It holds no text
// and shows nothing: the failed exchange has been reported by the front end's observer,
// and the front end decides what a result means.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "device/device_operations.h"
#include "device/device_search.h"

namespace tredbox {

using PedalRecords = std::array<PedalRecord, kPedalSlots>;

class FootSwitchSession {
 public:
  explicit FootSwitchSession(DeviceOperations& operations) : operations_(operations) {}

  // Makes `device`, as the search found it, the foot switch every exchange addresses, and
  // runs the version check (ReadFirmwareVersion, 144). The device stays selected whatever
  // the check says; the records keep what they hold until a read replaces them.
  [[nodiscard]] VersionCheck Select(const FoundDevice& device);

  // The device every exchange addresses: the link's SelectedTredbox, which Select sets
  // (a search moves it on to the last device it numbered, as the windows expect).
  int Number() const { return operations_.Link().Tables().SelectedTredbox; }
  // The device as the search found it when it was selected.
  const FoundDevice& Device() const { return device_; }
  const FirmwareVersion& Firmware() const { return device_.firmware; }
  // The count the device reported at the search; SetPedalCount does not change it.
  std::uint8_t PedalCount() const { return device_.pedals; }

  const PedalRecords& Records() const { return records_; }
  // Pedal p's record; p must be a pedal index (0..2).
  const PedalRecord& Record(int p) const { return records_[static_cast<std::size_t>(p)]; }
  // Replaces the records with a front end's own copy, edited since the session last
  // wrote it (the windows' dialogs edit the windows' state), before a read or a reset
  // works on them: a read changes only the bytes it reads, a reset only the bytes of the
  // factory setting.
  void UseRecords(const PedalRecords& records) { records_ = records; }

  // Reads pedals 0..PedalCount()-1 (ReadPedalSetting 149, and for a key series five
  // ReadAdditionalChunk 152) into the records: mode and block, and the chunks that were
  // read. `policy` says which failed exchange ends the read. `onPedalStored(p, complete)`
  // runs right after pedal p's record was stored, before the next pedal is read;
  // `complete` is false for the pedal the read stopped in, whose record then holds what
  // was read of it.
  [[nodiscard]] PedalsReading ReadPedals(ReadFailurePolicy policy,
                                         const std::function<void(int, bool)>& onPedalStored = {});

  // Stores `record` as pedal p's, then sends it: WritePedalSetting (148),
  // FinishPedalSetting (146) and, with AdditionalChunks::Write for a key series, five
  // WriteAdditionalChunk (151); stops at the first failure. The record is kept whatever
  // reached the device.
  [[nodiscard]] ExchangeResult ProgramPedal(int p, const PedalRecord& record, AdditionalChunks chunks);

  // SetPedalCount (153).
  [[nodiscard]] ExchangeResult SetPedalCount(int count);

  // Puts the factory setting of every pedal into its record and sends it
  // (WritePedalSetting, 148); every pedal is tried. `onFactoryRecord(p)` runs once pedal
  // p's record holds its factory setting, before it is sent; `onSendFailed(p)` right after
  // a failed send. One step per pedal, in order.
  std::vector<ResetStep> Reset(const std::function<void(int)>& onFactoryRecord = {},
                               const std::function<void(int)>& onSendFailed = {});

  // ReadPressedPedals (150).
  [[nodiscard]] PollResult Poll();

 private:
  DeviceOperations& operations_;
  FoundDevice device_;
  PedalRecords records_{};
};

}  // namespace tredbox
