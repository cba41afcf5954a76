#include <windows.h>

#include <atomic>

#include "cli/interrupt_guard.h"

namespace tredbox::cli {

namespace {
std::atomic<bool> interrupted{false};

// Runs on a thread of its own; the command's loop sees the flag on its next round.
// Ctrl+C and Ctrl+Break are taken over: the command ends by itself. Closing the console
// window, logging off and shutting down end the process as soon as this handler returns,
// so it returns only once the process has ended by itself (the command's loop stopping,
// the trace's final state, the console's code pages given back); the system ends it
// anyway after its own time-out.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      interrupted = true;
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      interrupted = true;
      Sleep(INFINITE);
      return TRUE;
    default:
      return FALSE;
  }
}
}  // namespace

InterruptGuard::InterruptGuard() {
  interrupted = false;
  SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

InterruptGuard::~InterruptGuard() { SetConsoleCtrlHandler(OnConsoleEvent, FALSE); }

bool InterruptGuard::Interrupted() const { return interrupted; }

}  // namespace tredbox::cli
