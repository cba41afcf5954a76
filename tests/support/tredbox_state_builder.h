#pragma once
// Lays out the windows' state for a test, as the main window would have left it: the
// foot switches found, the pedals' records, the selected pedal. Each step says what it
// means, instead of the test writing the state's arrays byte by byte:
//
//   TredboxStateBuilder(state).OneFootSwitch(3).Record(0, KeyOutput, {0, 4});

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ui/common/tredbox_state.h"

namespace tredbox::testing {

class TredboxStateBuilder {
 public:
  explicit TredboxStateBuilder(TredboxState& state) : state_(state) {}

  // `count` foot switches found, `selected` the addressed one, with `pedals` pedals.
  TredboxStateBuilder& FootSwitches(std::int32_t count, std::int32_t selected, std::uint8_t pedals) {
    state_.Tables.NumberOfTredboxes = count;
    state_.Tables.SelectedTredbox = selected;
    state_.NumberOfPedals[static_cast<std::size_t>(selected)] = pedals;
    return *this;
  }
  TredboxStateBuilder& OneFootSwitch(std::uint8_t pedals) { return FootSwitches(1, 1, pedals); }

  // Pedal p's output mode and the first bytes of its parameter block; the other bytes
  // stay as they were.
  TredboxStateBuilder& Record(int p, std::uint8_t mode, std::initializer_list<std::uint8_t> firstBytes = {}) {
    return Record(p, mode, std::vector<std::uint8_t>(firstBytes));
  }
  TredboxStateBuilder& Record(int p, std::uint8_t mode, const std::vector<std::uint8_t>& firstBytes) {
    state_.OutputMode[Slot(p)] = mode;
    return CommonBytes(p, firstBytes);
  }
  // Bytes of pedal p's parameter block from byte `from` on.
  TredboxStateBuilder& CommonBytes(int p, const std::vector<std::uint8_t>& bytes, std::size_t from = 0) {
    for (std::size_t i = 0; i < bytes.size(); ++i) state_.CommonData[Slot(p)].at(from + i) = bytes[i];
    return *this;
  }
  // Every byte of pedal p's additional block set to `value`.
  TredboxStateBuilder& AdditionalFilled(int p, std::uint8_t value) {
    state_.AdditionalData[Slot(p)].fill(value);
    return *this;
  }
  // Pedal p's record all zero: mode 0 (Key Output) with nothing in it.
  TredboxStateBuilder& Cleared(int p) {
    state_.StoreRecord(p, PedalRecord{});
    return *this;
  }
  // Every byte of every record a value of its own, so that a write into the wrong byte or
  // the wrong pedal shows: byte i of pedal p's parameter block holds commonBase + 16p + i,
  // of its additional block additionalBase + p + i; the modes stay.
  TredboxStateBuilder& Patterned(std::uint8_t commonBase, std::uint8_t additionalBase) {
    for (std::size_t p = 0; p < kPedalSlots; ++p) {
      for (std::size_t i = 0; i < state_.CommonData[p].size(); ++i)
        state_.CommonData[p][i] = static_cast<std::uint8_t>(commonBase + 16 * p + i);
      for (std::size_t i = 0; i < state_.AdditionalData[p].size(); ++i)
        state_.AdditionalData[p][i] = static_cast<std::uint8_t>(additionalBase + p + i);
    }
    return *this;
  }
  // The same output mode on every pedal.
  TredboxStateBuilder& EveryMode(std::uint8_t mode) {
    state_.OutputMode.fill(mode);
    return *this;
  }
  // The pedal a dialog opens on, as the main window hands it over: SettingEnabled clear.
  TredboxStateBuilder& HandedOver(int pedal) {
    state_.SelectedPedalNo = pedal;
    state_.SettingEnabled = false;
    return *this;
  }

 private:
  static std::size_t Slot(int p) { return static_cast<std::size_t>(p); }
  TredboxState& state_;
};

}  // namespace tredbox::testing
