#include <windows.h>

#include <atomic>
#include <cstdio>

#include "cli/console_text.h"

namespace tredbox::cli {

namespace {

// The code pages to give back, for the console event handler, which runs on a thread of
// its own. 0: nothing to give back.
std::atomic<unsigned> outputToRestore{0};
std::atomic<unsigned> inputToRestore{0};

void RestoreCodePages() {
  if (const unsigned output = outputToRestore.exchange(0); output != 0) SetConsoleOutputCP(output);
  if (const unsigned input = inputToRestore.exchange(0); input != 0) SetConsoleCP(input);
}

// Ctrl+C, Ctrl+Break, closing the console window, logging off and shutting down end the
// process in the system's default handler, which runs no destructor: the code pages are
// given back here first. FALSE passes the event on, so the process still ends as the
// user asked. A command that stops by itself on these events (watch) has a handler of
// its own, called before this one.
BOOL WINAPI RestoreBeforeTheEnd(DWORD) {
  RestoreCodePages();
  return FALSE;
}

}  // namespace

// The console's code pages are the console's, shared with the shell that started the
// tool, so the old ones come back on every way the run ends. Without a console both
// calls give 0 and nothing is set.
ConsoleText::ConsoleText() : previousOutput_(GetConsoleOutputCP()), previousInput_(GetConsoleCP()) {
  outputToRestore = previousOutput_;
  inputToRestore = previousInput_;
  if (previousOutput_ == 0 && previousInput_ == 0) return;
  SetConsoleCtrlHandler(RestoreBeforeTheEnd, TRUE);
  if (previousOutput_ != 0) SetConsoleOutputCP(CP_UTF8);
  if (previousInput_ != 0) SetConsoleCP(CP_UTF8);
}

ConsoleText::~ConsoleText() {
  std::fflush(nullptr);  // the last texts still in the old code page's hands would be garbled
  RestoreCodePages();
  if (previousOutput_ != 0 || previousInput_ != 0) SetConsoleCtrlHandler(RestoreBeforeTheEnd, FALSE);
}

}  // namespace tredbox::cli
