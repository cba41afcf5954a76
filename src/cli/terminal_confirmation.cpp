/*
 * Prompts on one stream, reads a line from another and accepts it only if the trimmed, lower-cased
 * word is y or yes, so " YES\r" passes and a blank line does not.
 */
#include "cli/terminal_confirmation.h"

namespace tredbox::cli {

bool IsYesAnswer(const std::string& answer) {
  const auto first = answer.find_first_not_of(" \t\r");
  if (first == std::string::npos) return false;
  const auto last = answer.find_last_not_of(" \t\r");
  std::string word = answer.substr(first, last - first + 1);
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return word == "y" || word == "yes";
}

bool AskYesNo(const std::string& prompt, std::istream& in, std::ostream& err) {
  err << prompt;
  err.flush();
  std::string answer;
  // End of input counts as no; the newline closes the prompt's line.
  if (!std::getline(in, answer)) {
    err << '\n';
    return false;
  }
  return IsYesAnswer(answer);
}

}  // namespace tredbox::cli
