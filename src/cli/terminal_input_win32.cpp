#include <windows.h>

#include "cli/terminal_confirmation.h"

namespace tredbox::cli {

// A console, not a file, a pipe or the NUL device.
bool StandardInputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

}  // namespace tredbox::cli
