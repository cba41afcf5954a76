/*
 * Reports through isatty whether standard input is a terminal.
 */
#include <unistd.h>

#include "cli/terminal_confirmation.h"

namespace tredbox::cli {

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

}  // namespace tredbox::cli
