#pragma once
// Where a foot switch session keeps the records of its pedals: each record it reads, puts
// a factory setting into or programs goes to the store, and it sends what the store holds.
// A front end's own pedal state implements it, so that there is one copy of each record;
// PedalRecordArray is the plain store of a front end that keeps nothing else.

#include <array>
#include <cstddef>

#include "device/device_tables.h"
#include "model/pedal_record.h"

namespace tredbox {

class PedalRecordStore {
 public:
  virtual ~PedalRecordStore() = default;
  // Pedal p's record; p is a pedal index (0 .. kPedalSlots - 1).
  virtual PedalRecord RecordOf(int p) const = 0;
  virtual void StoreRecord(int p, const PedalRecord& record) = 0;
};

// Three records and nothing else.
class PedalRecordArray final : public PedalRecordStore {
 public:
  PedalRecord RecordOf(int p) const override { return records_[static_cast<std::size_t>(p)]; }
  void StoreRecord(int p, const PedalRecord& record) override { records_[static_cast<std::size_t>(p)] = record; }

 private:
  std::array<PedalRecord, kPedalSlots> records_{};
};

}  // namespace tredbox
