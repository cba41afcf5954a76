#include <signal.h>

#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/pedal_names.h"

namespace tredbox::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnInterrupt(int) { interrupted = 1; }

// Catches Ctrl+C and termination while it lives, so the run ends normally (and a trace
// gets its final state).
class InterruptGuard {
 public:
  InterruptGuard() {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
  }
  ~InterruptGuard() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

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
  while (!interrupted) {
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
