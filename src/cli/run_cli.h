#pragma once
// The whole program behind main(): parses the command line, prints help or runs one
// command, and returns the exit code.

#include <iosfwd>
#include <string>
#include <vector>

namespace tredbox::cli {

// `arguments` without the program name.
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tredbox::cli
