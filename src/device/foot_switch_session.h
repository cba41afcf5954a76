#pragma once
// One foot switch as both programs work with it: which device is selected (the number
// every exchange addresses, and its firmware and pedal count as the search found them),
// with everything done to it: select it and check its version, read its pedals, program
// a pedal, set its pedal count, reset it, poll it. Built on DeviceOperations. The records
// of the pedals live in the front end's PedalRecordStore: the session stores each record
// it reads or resets there and sends what the store holds, so there is one copy. It holds
// no text and shows nothing: the failed exchange has been reported by the front end's
// observer, and the front end decides what a result means.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/pedal_record_store.h"

namespace tredbox {

class FootSwitchSession {
 public:
  FootSwitchSession(DeviceOperations& operations, PedalRecordStore& records)
      : operations_(operations), records_(records) {}

  // Makes `device`, as the search found it, the foot switch every exchange addresses,
  // sending nothing (a device another program holds, or one whose pedal count the front
  // end cannot handle, is picked but told nothing).
  void Pick(const FoundDevice& device);
  // The version check of the picked device (ReadFirmwareVersion, 144). The device stays
  // picked whatever the check says; the records keep what they hold until a read
  // replaces them.
  [[nodiscard]] VersionCheck CheckVersion() { return operations_.CheckVersion(); }
  // Pick, then CheckVersion.
  [[nodiscard]] VersionCheck Select(const FoundDevice& device);

  // The device every exchange addresses: the link's SelectedTredbox, which only Pick sets
  // after a search (a search moves it on to the last device it numbered, as the windows
  // expect).
  int Number() const { return operations_.Link().Tables().SelectedTredbox; }
  // The picked device's hardware ID, firmware and pedal count as the search found them;
  // SetPedalCount does not change the count.
  const std::string& HardwareId() const { return picked_.hardwareId; }
  const FirmwareVersion& Firmware() const { return picked_.firmware; }
  std::uint8_t PedalCount() const { return picked_.pedals; }

  // Pedal p's record as the store holds it; p must be a pedal index (0..2).
  PedalRecord Record(int p) const { return records_.RecordOf(p); }

  // Reads pedals 0..PedalCount()-1 (ReadPedalSetting 149, and for a key series five
  // ReadAdditionalChunk 152) into the store: mode and block, and the chunks that were
  // read; the other bytes keep what the store held. `policy` says which failed exchange
  // ends the read. `onPedalStored(p, complete)` runs right after pedal p's record was
  // stored, before the next pedal is read; `complete` is false for the pedal the read
  // stopped in, whose record then holds what was read of it.
  [[nodiscard]] PedalsReading ReadPedals(ReadFailurePolicy policy,
                                         const std::function<void(int, bool)>& onPedalStored = {});

  // Sends pedal p's record as the store holds it: WritePedalSetting (148),
  // FinishPedalSetting (146) and, with AdditionalChunks::Write for a key series, five
  // WriteAdditionalChunk (151); stops at the first failure.
  [[nodiscard]] ExchangeResult ProgramPedal(int p, AdditionalChunks chunks);
  // Stores `record` as pedal p's, then sends it as above. The record is kept whatever
  // reached the device.
  [[nodiscard]] ExchangeResult ProgramPedal(int p, const PedalRecord& record, AdditionalChunks chunks);

  // SetPedalCount (153).
  [[nodiscard]] ExchangeResult SetPedalCount(int count) { return operations_.SetNumberOfPedals(count); }

  // Puts the factory setting of every pedal into its record in the store and sends it
  // (WritePedalSetting, 148); every pedal is tried. `onFactoryRecord(p)` runs once pedal
  // p's record holds its factory setting, before it is sent; `onSendFailed(p)` right after
  // a failed send. One step per pedal, in order.
  std::vector<ResetStep> Reset(const std::function<void(int)>& onFactoryRecord = {},
                               const std::function<void(int)>& onSendFailed = {});

  // ReadPressedPedals (150).
  [[nodiscard]] PollResult Poll() { return operations_.CheckPedal(); }

 private:
  DeviceOperations& operations_;
  PedalRecordStore& records_;
  FoundDevice picked_;
};

}  // namespace tredbox
