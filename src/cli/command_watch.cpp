/*
 * Polls the selected foot switch and prints a line each time the set of pressed pedals changes.
 * The pressed pedals arrive as one byte, bit p standing for pedal p, which is turned into text or
 * JSON. The loop ends on an interrupt, at the end of a replayed recording or on a failed poll, and
 * only the last is an error.
 */
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/interrupt_guard.h"
#include "cli/pedal_names.h"

namespace tredbox::cli {

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};  // the main window's poll timer

// With pressed at 5, bits 0 and 2 are set, so the line lists pedals 0 and 2, each with its name if
// it has one; 0 gives "pressed: none".
std::string PressedLine(std::uint8_t pressed, std::uint8_t pedalCount, Language language) {
  std::string line = "pressed:";
  bool any = false;
  // The loop covers all slots, not just the pedal count, so a bit beyond that count still shows.
  for (int p = 0; p < kPedalSlots; ++p) {
    if (!(pressed & (1u << p))) continue;
    line += any ? ", " : " ";
    line += std::to_string(p);
    const std::string name = PedalName(pedalCount, p, language);
    if (name != kUnnamedPedal) line += " " + name;
    any = true;
  }
  return any ? line : line + " none";
}

// {"pressed": [0, 2], "names": ["中央ペダル", "右ペダル"]} on one line: the names stay
// Japanese, as in every JSON the tool writes.
std::string PressedJson(std::uint8_t pressed, std::uint8_t pedalCount) {
  nlohmann::ordered_json line;
  // Both arrays are created up front, so that with no pedal pressed the line still has them,
  // empty.
  line["pressed"] = nlohmann::ordered_json::array();
  line["names"] = nlohmann::ordered_json::array();
  for (int p = 0; p < kPedalSlots; ++p) {
    if (!(pressed & (1u << p))) continue;
    line["pressed"].push_back(p);
    line["names"].push_back(PedalName(pedalCount, p));
  }
  return line.dump();
}

}  // namespace

PreparedCommand PrepareWatch(const CommandContext& context, const CommandArguments& arguments) {
  PreparedCommand watch;
  // Ctrl+C is caught from before the foot switch is opened.
  auto guard = std::make_shared<const InterruptGuard>();
  // The work shares ownership of the guard, which keeps it alive after this function returns. A
  // std::function needs a copyable callable, which a unique_ptr capture would prevent.
  watch.work.run = [&context, &arguments, guard](CliSession* session) {
    FootSwitchSession& footSwitch = session->FootSwitch();
    const bool json = arguments.flags.count("json") > 0;
    bool first = true;
    std::uint8_t shown = 0;
    while (!guard->Interrupted() && !session->RecordingEnded()) {
      const PollResult poll = footSwitch.Poll();
      if (poll.failure.Failed()) {
        context.err << "tredbox-cli watch: foot switch No." << footSwitch.Number()
                    << " stopped answering; check the cable, then run tredbox-cli list\n";
        return kExitDeviceFailed;
      }
      // The first poll is printed even when it equals the initial 0, so the starting state is
      // seen. Polls of 0, 0, 1, 1, 0 give three lines: none, pedal 0, none.
      if (first || poll.pressed != shown) {
        // Flushed per line: a pipe's reader sees each change as it happens.
        context.out << (json ? PressedJson(poll.pressed, footSwitch.PedalCount())
                             : PressedLine(poll.pressed, footSwitch.PedalCount(), context.global.language))
                    << std::endl;
        shown = poll.pressed;
        first = false;
      }
      std::this_thread::sleep_for(kPollInterval);
    }
    return kExitDone;
  };
  return watch;
}

}  // namespace tredbox::cli
