// The question asked on the terminal before a change: only a yes confirms.

#include "cli/terminal_confirmation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tredbox::cli {
namespace {

TEST(Confirmation, OnlyYesConfirms) {
  for (const std::string yes : {"y", "Y", "yes", " YES ", "yes\r"}) EXPECT_TRUE(IsYesAnswer(yes)) << yes;
  for (const std::string no : {"", "n", "no", "ok", "yess", "y es"}) EXPECT_FALSE(IsYesAnswer(no)) << no;
  std::istringstream answered("yes\n");
  std::ostringstream prompt;
  EXPECT_TRUE(AskYesNo("Go? ", answered, prompt));
  EXPECT_EQ(prompt.str(), "Go? ");
  std::istringstream nothing("");
  std::ostringstream ignored;
  EXPECT_FALSE(AskYesNo("Go? ", nothing, ignored));
}

}  // namespace
}  // namespace tredbox::cli
