#include <windows.h>

#include <atomic>

#include "cli/interrupt_guard.h"

namespace tredbox::cli {

namespace {
std::atomic<bool> interrupted{false};

// Runs on a thread of its own; the command's loop sees the flag on its next round.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
  interrupted = true;
  return TRUE;
}
}  // namespace

InterruptGuard::InterruptGuard() {
  interrupted = false;
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

InterruptGuard::~InterruptGuard() { SetConsoleCtrlHandler(OnConsoleEvent, FALSE); }

bool InterruptGuard::Interrupted() const { return interrupted; }

}  // namespace tredbox::cli
