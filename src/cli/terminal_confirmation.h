#pragma once
// Asking the person at the terminal before something that cannot be undone.

#include <istream>
#include <ostream>
#include <string>

namespace tredbox::cli {

// True when standard input is a terminal, so somebody can answer a question.
bool StandardInputIsTerminal();

// "y" or "yes" in any letter case, spaces around ignored.
bool IsYesAnswer(const std::string& answer);

// Prints `prompt` to `err`, reads one line from `in`; true only for a yes.
bool AskYesNo(const std::string& prompt, std::istream& in, std::ostream& err);

}  // namespace tredbox::cli
