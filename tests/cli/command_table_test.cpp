// The one list of commands, its help and its options.

#include <gtest/gtest.h>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help_texts.h"

namespace tredbox::cli {
namespace {

TEST(CommandTable, EachCommandsHelpBeginsWithItsUsageLine) {
  for (const CommandEntry& command : CommandTable()) {
    EXPECT_EQ(CommandHelp(command.name).rfind("Usage: " + command.usage + "\n", 0), 0u) << command.name;
    EXPECT_TRUE(IsCommandName(command.name));
    // Only a command that works on one foot switch takes --device.
    EXPECT_EQ(command.ValueOptions().count("device") == 1, command.NeedsDevice()) << command.name;
  }
  EXPECT_FALSE(IsCommandName("help"));
  EXPECT_EQ(FindCommand("frobnicate"), nullptr);
}

}  // namespace
}  // namespace tredbox::cli
