#include <chrono>
#include <ostream>
#include <thread>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/interrupt_guard.h"
#include "cli/pedal_names.h"

namespace tredbox::cli {

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};  // the main window's poll timer

std::string PressedLine(std::uint8_t pressed, std::uint8_t pedalCount) {
  std::string line = "pressed:";
  bool any = false;
  for (int p = 0; p < kPedalSlots; ++p) {
    if (!(pressed & (1u << p))) continue;
    line += any ? ", " : " ";
    line += std::to_string(p);
    const std::string name = PedalName(pedalCount, p);
    if (name != kUnnamedPedal) line += " " + name;
    any = true;
  }
  return any ? line : line + " none";
}

}  // namespace

int RunWatch(const CommandContext& context, const CommandArguments& arguments) {
  if (!arguments.positional.empty()) return UsageError(context, "watch", "takes no argument \"" + arguments.positional[0] + "\"");
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "watch", error);

  const InterruptGuard guard;
  int exitCode = kExitDone;
  SelectedDevice selected;
  const auto session = OpenDevice(context, device, selected, exitCode);
  if (!session) return exitCode;

  bool first = true;
  std::uint8_t shown = 0;
  while (!guard.Interrupted()) {
    const PollResult poll = session->Operations().CheckPedal(selected.found.number);
    if (poll.failure) {
      context.err << "tredbox-cli watch: foot switch No." << selected.found.number << " stopped answering\n";
      return kExitDeviceFailed;
    }
    if (first || poll.pressed != shown) {
      context.out << PressedLine(poll.pressed, selected.found.pedals) << std::endl;
      shown = poll.pressed;
      first = false;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return kExitDone;
}

}  // namespace tredbox::cli
