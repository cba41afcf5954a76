// Whether two names are one file, against real files and links: another spelling, a link
// and a hard link are the same file; two names of files that do not exist yet are the
// same where their paths are.
#include <gtest/gtest.h>

#include "formats/same_file.h"
#include "support/temp_dir.h"

namespace tredbox::testing {
namespace {

TEST(SameFile, TellsOneFileUnderAnyNameFromTwoFiles) {
  TempDir dir;
  const auto a = dir.path() / "a.json";
  const auto b = dir.path() / "b.json";
  WriteFile(a, "a");
  WriteFile(b, "b");
  std::filesystem::create_directory(dir.path() / "sub");
  std::error_code error;
  std::filesystem::create_symlink(a, dir.path() / "link.json", error);
  const bool links = !error;
  struct Case {
    std::filesystem::path first;
    std::filesystem::path second;
    bool same;
  };
  std::vector<Case> cases{
      {a, a, true},
      {a, dir.path() / "sub" / ".." / "a.json", true},
      {a, b, false},
      {dir.path() / "new.jsonl", dir.path() / "sub" / ".." / "new.jsonl", true},
      {dir.path() / "new.jsonl", dir.path() / "other.jsonl", false},
      {a, dir.path() / "new.jsonl", false},
  };
  if (links) cases.push_back({a, dir.path() / "link.json", true});
  std::filesystem::create_hard_link(a, dir.path() / "hard.json", error);
  if (!error) cases.push_back({a, dir.path() / "hard.json", true});
  for (const Case& c : cases) {
    EXPECT_EQ(SameFile(c.first, c.second), c.same) << c.first << " " << c.second;
    EXPECT_EQ(SameFile(c.second, c.first), c.same) << c.second << " " << c.first;
  }
}

}  // namespace
}  // namespace tredbox::testing
