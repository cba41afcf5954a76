#include <windows.h>

#include <cstdio>

#include "cli/console_text.h"

namespace tredbox::cli {

// The console's code pages are the console's, shared with the shell that started the
// tool, so the old ones come back when the run ends. Without a console both calls give 0
// and nothing is set.
ConsoleText::ConsoleText() : previousOutput_(GetConsoleOutputCP()), previousInput_(GetConsoleCP()) {
  if (previousOutput_ != 0) SetConsoleOutputCP(CP_UTF8);
  if (previousInput_ != 0) SetConsoleCP(CP_UTF8);
}

ConsoleText::~ConsoleText() {
  std::fflush(nullptr);  // the last texts still in the old code page's hands would be garbled
  if (previousOutput_ != 0) SetConsoleOutputCP(previousOutput_);
  if (previousInput_ != 0) SetConsoleCP(previousInput_);
}

}  // namespace tredbox::cli
