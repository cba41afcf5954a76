// tredbox-cli: the foot switch's configuration from a terminal or a script.

#include <iostream>

#include "cli/console_text.h"
#include "cli/run_cli.h"
#include "services/program_arguments.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(true);
  const tredbox::cli::ConsoleText utf8Console;
  return tredbox::cli::RunCli(tredbox::ProgramArguments(argc, argv), std::cin, std::cout, std::cerr);
}
