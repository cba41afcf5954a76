/*
 * Sends each record or setting to the code of its output mode. Decode and RepairForEditing use the
 * mode byte as an index into tables built at compile time from the variant's alternatives, while
 * Encode visits the alternative that the setting holds. All of this rests on the alternatives
 * standing in mode order.
 */
#include "model/pedal_setting.h"

#include <array>
#include <utility>

namespace tredbox {

namespace {

constexpr std::size_t kModeCount = std::variant_size_v<PedalSetting>;

template <std::size_t... Mode>
constexpr bool InModeOrder(std::index_sequence<Mode...>) {
  // Reordering PedalSetting, or adding a type out of place, makes this false and stops the build
  // before a record can reach the wrong decoder.
  return ((std::variant_alternative_t<Mode, PedalSetting>::kMode == Mode) && ...);
}
static_assert(InModeOrder(std::make_index_sequence<kModeCount>{}), "alternative i is the setting of output mode i");

using Decoder = PedalSetting (*)(const PedalRecord&);
using Repairer = void (*)(PedalRecord&);

// One entry per mode, taken from the alternative of that index.
template <std::size_t... Mode>
constexpr std::array<Decoder, kModeCount> Decoders(std::index_sequence<Mode...>) {
  // Each Decode returns its own type, so a lambda converts the result to PedalSetting and gives
  // the table one function type.
  return {[](const PedalRecord& record) -> PedalSetting {
    return std::variant_alternative_t<Mode, PedalSetting>::Decode(record);
  }...};
}

template <std::size_t... Mode>
constexpr std::array<Repairer, kModeCount> Repairers(std::index_sequence<Mode...>) {
  // Needs no wrapper, but each alternative must offer a static Repair with the Repairer signature.
  return {&std::variant_alternative_t<Mode, PedalSetting>::Repair...};
}

constexpr auto kDecoders = Decoders(std::make_index_sequence<kModeCount>{});
constexpr auto kRepairers = Repairers(std::make_index_sequence<kModeCount>{});

}  // namespace

std::optional<PedalSetting> Decode(const PedalRecord& record) {
  // Guards the table access: the mode byte can hold up to 255, the table ends at 9.
  if (record.OutputMode >= kModeCount) return std::nullopt;
  return kDecoders[record.OutputMode](record);
}

void Encode(PedalRecord& record, const PedalSetting& setting) {
  std::visit([&record](const auto& alternative) { alternative.Encode(record); }, setting);
}

void RepairForEditing(PedalRecord& record) {
  if (record.OutputMode < kModeCount) kRepairers[record.OutputMode](record);
}

std::uint8_t OutputModeOf(const PedalSetting& setting) { return static_cast<std::uint8_t>(setting.index()); }

}  // namespace tredbox
