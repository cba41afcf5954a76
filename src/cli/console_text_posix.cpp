/*
 * Does nothing on construction or destruction: both are the compiler's defaults.
 */
#include "cli/console_text.h"

namespace tredbox::cli {

ConsoleText::ConsoleText() = default;
ConsoleText::~ConsoleText() = default;

}  // namespace tredbox::cli
