// The README's command-line examples, run as a reader would run them: every
// "    tredbox-cli ..." line of its command-line section, in order, in one folder, against
// the built-in virtual foot switch, must end with the exit code its comment gives (0 when
// it gives none).

#ifndef _WIN32
#include <signal.h>
#endif

#include <fstream>
#include <regex>

#include "cli_fixture.h"

#ifndef TREDBOX_README
#error "TREDBOX_README must name the README"
#endif

namespace tredbox::testing {
namespace {

#ifndef _WIN32
struct ReadmeExample {
  std::string line;  // as the README shows it
  std::vector<std::string> arguments;
  std::string input;  // "< FILE"
  int exitCode = 0;
};

// Words as the shell splits them: spaces separate, double quotes group.
std::vector<std::string> ShellWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

std::vector<ReadmeExample> CommandLineExamples() {
  std::ifstream in(TREDBOX_README);
  std::vector<ReadmeExample> examples;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Command-line tool";
    if (!inSection || line.rfind("    tredbox-cli ", 0) != 0) continue;
    ReadmeExample example;
    example.line = line.substr(4);
    std::string command = example.line;
    if (const auto comment = command.find(" #"); comment != std::string::npos) {
      const std::string note = command.substr(comment);
      std::smatch code;
      if (std::regex_search(note, code, std::regex("exit ([0-9])"))) example.exitCode = std::stoi(code[1]);
      command = command.substr(0, comment);
    }
    if (const auto redirect = command.find(" < "); redirect != std::string::npos) {
      example.input = ShellWords(command.substr(redirect + 3)).at(0);
      command = command.substr(0, redirect);
    }
    example.arguments = ShellWords(command);
    example.arguments.erase(example.arguments.begin());  // the program's name
    examples.push_back(example);
  }
  return examples;
}
#endif

TEST_F(CliTest, EveryReadmeExampleEndsAsDocumented) {
#ifdef _WIN32
  GTEST_SKIP() << "the README's examples are shell lines; they are run on Linux";
#else
  const std::vector<ReadmeExample> examples = CommandLineExamples();
  ASSERT_GE(examples.size(), 10u) << "the README's command-line section lost its examples";
  for (const ReadmeExample& example : examples) {
    // Real foot switches are not there in a test: every example runs on the demo.
    const bool onTheDemo =
        std::find(example.arguments.begin(), example.arguments.end(), "--simulate") != example.arguments.end();
    const bool needsNoDevice = example.arguments[0] == "describe" || example.arguments[0] == "--version";
    ASSERT_TRUE(onTheDemo || needsNoDevice) << example.line << ": an example that needs real hardware cannot be checked";
    CliProcess process(Dir(), example.arguments, example.input.empty() ? std::filesystem::path() : Dir() / example.input);
    if (std::find(example.arguments.begin(), example.arguments.end(), "watch") != example.arguments.end()) {
      // Runs until Ctrl+C: stopped once it has shown the pedals.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (process.OutputSoFar().find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      process.Signal(SIGINT);
    }
    const CliRun run = process.Finish();
    EXPECT_EQ(run.exitCode, example.exitCode) << example.line << "\n" << run.err;
    if (example.exitCode == 0) {
      EXPECT_FALSE(run.out.empty()) << example.line;
    } else {
      EXPECT_FALSE(run.err.empty()) << example.line;
    }
  }
#endif
}

}  // namespace
}  // namespace tredbox::testing
