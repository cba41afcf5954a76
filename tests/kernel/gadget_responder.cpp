// The foot switch's side of a USB HID gadget (/dev/hidgN on a Linux USB device
// controller): reads each request the host sends as a 16-byte output report, answers it
// through the virtual foot switch of a scenario file (faults included) as a 16-byte input
// report, and writes the device-side trace as the demo's --trace does.
//
//   gadget_responder --node=/dev/hidg2 --scenario=FILE [--device=N] [--trace=FILE]
//                    [--udc=/sys/kernel/config/usb_gadget/NAME/UDC] [--ready=FILE]
//
// --device picks the scenario's Nth foot switch (1 by default); --ready is created once
// the node is open, since the gadget queues requests before anyone reads them. An unplug
// fault unbinds the gadget (an empty line into --udc) at its exchange. A late reply is
// sent once the host's read has given up on it. SIGTERM or SIGINT ends the responder
// after the trace's final state is written.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "device/device_link.h"
#include "simulation/demo_options.h"
#include "simulation/request_trace.h"
#include "simulation/scenario.h"
#include "simulation/virtual_hid_platform.h"

namespace {

using namespace tredbox;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kWireReportSize = kReportSize - 1;  // no report ID on the wire
// A late reply comes this long after the host has stopped waiting for it.
constexpr auto kLateReplyDelay = kExchangeWaitLimit + std::chrono::milliseconds(500);

volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

struct Options {
  std::string node;
  std::string scenario;
  std::string trace;
  std::string udc;
  std::string ready;
  int device = 1;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (auto v = OptionValue(argument, "node")) options.node = *v;
    else if (auto v = OptionValue(argument, "scenario")) options.scenario = *v;
    else if (auto v = OptionValue(argument, "trace")) options.trace = *v;
    else if (auto v = OptionValue(argument, "udc")) options.udc = *v;
    else if (auto v = OptionValue(argument, "ready")) options.ready = *v;
    else if (auto v = OptionValue(argument, "device")) options.device = std::atoi(v->c_str());
    else {
      std::cerr << "gadget_responder: unknown argument " << argument << "\n";
      return std::nullopt;
    }
  }
  if (options.node.empty() || options.scenario.empty() || options.device < 1) {
    std::cerr << "gadget_responder: --node=FILE and --scenario=FILE are needed (--device from 1)\n";
    return std::nullopt;
  }
  return options;
}

bool SendReply(int fd, const Report& reply) {
  const ssize_t written = write(fd, reply.data() + 1, kWireReportSize);
  if (written != static_cast<ssize_t>(kWireReportSize)) {
    std::cerr << "gadget_responder: write: " << (written < 0 ? std::strerror(errno) : "short") << "\n";
    return false;
  }
  return true;
}

void Unbind(const std::string& udc) {
  if (udc.empty()) return;
  std::ofstream out(udc);
  out << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseOptions(argc, argv);
  if (!options) return 2;

  VirtualHidPlatform platform;
  try {
    PopulatePlatform(platform, LoadScenarioFile(options->scenario));
  } catch (const std::exception& e) {
    std::cerr << "gadget_responder: " << e.what() << "\n";
    return 2;
  }
  const auto footSwitches = platform.FootSwitches();
  if (static_cast<std::size_t>(options->device) > footSwitches.size()) {
    std::cerr << "gadget_responder: " << options->scenario << " has no foot switch " << options->device << "\n";
    return 2;
  }
  VirtualFootSwitch& footSwitch = *footSwitches[static_cast<std::size_t>(options->device - 1)];

  // The trace's lines as the demo writes them, the foot switch numbered 1.
  std::ofstream trace;
  if (!options->trace.empty()) {
    trace.open(options->trace, std::ios::binary | std::ios::trunc);
    if (!trace) {
      std::cerr << "gadget_responder: " << options->trace << ": cannot be written\n";
      return 2;
    }
    footSwitch.onRequest = [&trace](const Report& request) {
      trace << RequestTrace::RequestLine(1, request) << '\n' << std::flush;
    };
  }

  const int fd = open(options->node.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "gadget_responder: " << options->node << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  // Without SA_RESTART: a write the host does not take (nobody reads the foot switch any
  // more) ends with EINTR instead of holding the responder.
  struct sigaction stop {};
  stop.sa_handler = RequestStop;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);
  if (!options->ready.empty()) std::ofstream(options->ready) << getpid() << "\n";

  std::optional<Clock::time_point> lateReplyAt;
  int result = 0;
  while (!stopRequested) {
    int waitMs = 100;
    if (lateReplyAt) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*lateReplyAt - Clock::now()).count();
      if (left <= 0) {
        footSwitch.DeliverLateReply();
        lateReplyAt.reset();
        if (const auto reply = footSwitch.NextReply(); reply && !SendReply(fd, *reply)) break;
        continue;
      }
      waitMs = static_cast<int>(std::min<long long>(left, waitMs));
    }
    pollfd readable{fd, POLLIN, 0};
    const int ready = poll(&readable, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      std::cerr << "gadget_responder: poll: " << std::strerror(errno) << "\n";
      result = 1;
      break;
    }
    if (ready == 0) continue;
    Report request{};
    const ssize_t got = read(fd, request.data() + 1, kWireReportSize);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      std::cerr << "gadget_responder: read: " << (got < 0 ? std::strerror(errno) : "end of file") << "\n";
      break;  // the gadget was unbound by someone else
    }
    switch (footSwitch.TakeRequest(request)) {
      case ExchangeFate::Unplugged:
        Unbind(options->udc);
        stopRequested = 1;
        break;
      case ExchangeFate::LateReply:
        lateReplyAt = Clock::now() + kLateReplyDelay;
        break;
      case ExchangeFate::NoReply:
      case ExchangeFate::WriteError:  // a request that never reached the device cannot be
      case ExchangeFate::WriteTimeout:  // refused over USB once it has arrived: no reply
      case ExchangeFate::WriteWaitFailure:
        break;
      default:
        if (const auto reply = footSwitch.NextReply(); reply && !SendReply(fd, *reply)) stopRequested = 1;
        break;
    }
  }
  close(fd);
  if (trace.is_open()) trace << RequestTrace::FinalStateLine(1, footSwitch) << '\n' << std::flush;
  return result;
}
