#pragma once
// A command line's words as the shell splits a plain line: at white space.

#include <sstream>
#include <string>
#include <vector>

namespace tredbox::testing {

inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace tredbox::testing
