// tredbox-cli: the foot switch's configuration from a terminal or a script.

#include <iostream>

#include "cli/console_text.h"
#include "cli/run_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(true);
  const tredbox::cli::ConsoleText utf8Console;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return tredbox::cli::RunCli(arguments, std::cin, std::cout, std::cerr);
}
