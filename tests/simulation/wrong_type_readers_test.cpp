// Every file reader, fed a valid document with one value of another JSON type at any
// place: it refuses the file with its own error naming the file (and the line), or reads
// it; no other exception (the JSON library's type errors) gets out, so neither program
// aborts. The readers of the command-line tool's backups are tested in tests/cli.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "simulation/scenario.h"
#include "simulation/session_replay.h"
#include "support/recorded_session.h"
#include "support/temp_dir.h"
#include "support/wrong_types.h"

namespace tredbox {
namespace {

using testing::Converse;
using testing::kRequests;
using testing::Record;
using testing::TempDir;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Every key of every line, each given every wrong type: the replay refuses the file with
// FILE:LINE or, where the value is still one the key takes, plays it; nothing else.
TEST(WrongTypeReaders, ARecordingWithAWrongTypeAtAnyKeyIsRefusedNeverThrownThrough) {
  const TempDir dir;
  const auto file = dir.path() / "session.jsonl";
  Record(file);
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::string> escaped;
  int refused = 0;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    for (const auto& change : testing::WrongTypes(nlohmann::json::parse(lines[at]))) {
      std::vector<std::string> changed = lines;
      changed[at] = change.document.dump();
      const std::string place = "line " + std::to_string(at + 1) + " " + change.place;
      try {
        SessionReplay replay(Joined(changed), "r.jsonl");
        Converse(replay, kRequests);
      } catch (const ScenarioError& error) {
        ++refused;
        if (!std::regex_search(error.what(), std::regex("^r\\.jsonl(:[0-9]+)?: ")))
          escaped.push_back(place + ": " + error.what());
      } catch (const std::exception& error) {
        escaped.push_back(place + ": " + error.what());
      }
    }
  }
  EXPECT_GT(refused, 100);
  EXPECT_TRUE(escaped.empty()) << escaped.size() << " escaped, the first: " << escaped.front();
}

TEST(WrongTypeReaders, AScenarioWithAWrongTypeAtAnyKeyIsRefusedNeverThrownThrough) {
  std::ifstream in(std::filesystem::path(TREDBOX_SOURCE_DIR) / "tests/fuzz/corpus/scenario_file/every-key.json");
  const nlohmann::json valid = nlohmann::json::parse(in);
  ASSERT_NO_THROW(ParseScenario(valid.dump(), "s.json"));
  std::vector<std::string> escaped;
  for (const auto& change : testing::WrongTypes(valid)) {
    try {
      ParseScenario(change.document.dump(), "s.json");
    } catch (const ScenarioError& error) {
      if (std::string(error.what()).rfind("s.json: ", 0) != 0) escaped.push_back(change.place + ": " + error.what());
    } catch (const std::exception& error) {
      escaped.push_back(change.place + ": " + error.what());
    }
  }
  EXPECT_TRUE(escaped.empty()) << escaped.size() << " escaped, the first: " << escaped.front();
}

}  // namespace
}  // namespace tredbox
