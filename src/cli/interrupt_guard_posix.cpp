/*
 * Turns SIGINT and SIGTERM into a flag that a running command can poll, and restores the previous
 * handlers afterwards.
 */
#include <signal.h>

#include <csignal>

#include "cli/interrupt_guard.h"

namespace tredbox::cli {

namespace {
volatile std::sig_atomic_t interrupted = 0;
extern "C" void OnInterrupt(int) { interrupted = 1; }
struct sigaction oldInt {};
struct sigaction oldTerm {};
}  // namespace

InterruptGuard::InterruptGuard() {
  // Cleared before the handlers go in; clearing it afterwards could wipe out a signal that had
  // just arrived.
  interrupted = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &oldInt);
  sigaction(SIGTERM, &action, &oldTerm);
}

InterruptGuard::~InterruptGuard() {
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
}

bool InterruptGuard::Interrupted() const { return interrupted != 0; }

}  // namespace tredbox::cli
