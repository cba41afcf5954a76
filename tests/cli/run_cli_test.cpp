// The checks every command's words get before anything is opened, in their order: flags
// that exclude each other, a word for a command that takes none, --device, the count of
// positional words, then the command's own checks.
#include "cli/run_cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/exit_codes.h"
#include "support/words.h"

namespace tredbox::cli {
namespace {

struct UsageCase {
  const char* line;  // after --simulate
  const char* said;  // the whole of standard error
};

class CommandWords : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandWords, AreRefusedBeforeAnythingIsOpened) {
  std::vector<std::string> arguments = testing::Words(GetParam().line);
  // A scenario file that does not exist: opening the session would say so.
  arguments.insert(arguments.begin(), "--simulate=no-such-scenario.json");
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCli(arguments, in, out, err), kExitBadInput);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandWords,
    ::testing::Values(
        UsageCase{"list extra", "tredbox-cli list: takes no argument \"extra\" (see tredbox-cli list --help)\n"},
        UsageCase{"list --device 1", "tredbox-cli list: unknown option --device (see tredbox-cli list --help)\n"},
        UsageCase{"doctor a b", "tredbox-cli doctor: takes no argument \"a\" (see tredbox-cli doctor --help)\n"},
        // A command that takes no word names the word before a bad --device.
        UsageCase{"show extra --device 0", "tredbox-cli show: takes no argument \"extra\" (see tredbox-cli show --help)\n"},
        UsageCase{"reset --device 0 extra", "tredbox-cli reset: takes no argument \"extra\" (see tredbox-cli reset --help)\n"},
        UsageCase{"watch --device 0", "tredbox-cli watch: --device must be a whole number from 1 to 127, not \"0\" "
                                      "(see tredbox-cli watch --help)\n"},
        // A command that takes words says a bad --device before their count.
        UsageCase{"set --device 0", "tredbox-cli set: --device must be a whole number from 1 to 127, not \"0\" "
                                    "(see tredbox-cli set --help)\n"},
        UsageCase{"set", "tredbox-cli set: needs PEDAL and SETTING (see tredbox-cli set --help)\n"},
        UsageCase{"set 3 key a", "tredbox-cli set: PEDAL must be a whole number from 0 to 2, not \"3\" "
                                 "(see tredbox-cli set --help)\n"},
        UsageCase{"set 0 key", "tredbox-cli set: key takes one word, given: 0 (see tredbox-cli set --help)\n"},
        UsageCase{"pedals --device 0 1 2", "tredbox-cli pedals: --device must be a whole number from 1 to 127, "
                                           "not \"0\" (see tredbox-cli pedals --help)\n"},
        UsageCase{"pedals 1 2", "tredbox-cli pedals: needs COUNT (1, 2 or 3) (see tredbox-cli pedals --help)\n"},
        UsageCase{"pedals 4", "tredbox-cli pedals: COUNT must be a whole number from 1 to 3, not \"4\" "
                              "(see tredbox-cli pedals --help)\n"},
        UsageCase{"backup", "tredbox-cli backup: needs one FILE (- for standard output) "
                            "(see tredbox-cli backup --help)\n"},
        UsageCase{"restore a b", "tredbox-cli restore: needs one FILE (- for standard input) "
                                 "(see tredbox-cli restore --help)\n"},
        // Flags that exclude each other are said first.
        UsageCase{"describe --exact --json", "tredbox-cli describe: --exact and --json cannot be used together "
                                             "(see tredbox-cli describe --help)\n"},
        UsageCase{"describe 1", "tredbox-cli describe: needs MODE COMMON_HEX and optionally ADDITIONAL_HEX "
                                "(see tredbox-cli describe --help)\n"},
        UsageCase{"describe 1 2 3 4", "tredbox-cli describe: needs MODE COMMON_HEX and optionally ADDITIONAL_HEX "
                                      "(see tredbox-cli describe --help)\n"},
        UsageCase{"describe 256 00", "tredbox-cli describe: MODE must be a whole number from 0 to 255, not \"256\" "
                                     "(see tredbox-cli describe --help)\n"}));

}  // namespace
}  // namespace tredbox::cli
