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

int RunWatch(const CommandContext& context) {
  const CommandArguments arguments = ReadCommandArguments(context.arguments, {"device"}, {});
  if (!arguments.error.empty()) return UsageError(context, "watch", arguments.error);
  if (!arguments.positional.empty()) return UsageError(context, "watch", "takes no argument \"" + arguments.positional[0] + "\"");
  std::string error;
  const auto device = DeviceOption(arguments, error);
  if (!error.empty()) return UsageError(context, "watch", error);

  int exitCode = kExitDone;
  const auto session = OpenSession(context, exitCode);
  if (!session) return exitCode;
  const InterruptGuard guard;
  SelectedDevice selected;
  if (const int code = SelectDevice(*session, device, context.err, selected); code != kExitDone) return code;

  bool first = true;
  std::uint8_t shown = 0;
  while (!guard.Interrupted()) {
    std::uint8_t pressed = 0;
    if (session->Operations().CheckPedal(pressed)) {
      context.err << "tredbox-cli watch: foot switch No." << selected.found.number << " stopped answering\n";
      return kExitDeviceFailed;
    }
    if (first || pressed != shown) {
      context.out << PressedLine(pressed, selected.found.pedals) << std::endl;
      shown = pressed;
      first = false;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  return kExitDone;
}

}  // namespace tredbox::cli
