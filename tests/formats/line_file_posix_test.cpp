// Writing a file line by line, against real files, links, a FIFO and /dev/full: an
// existing file is left alone unless replacing was asked for, a link is never followed,
// and a line that cannot be written is reported with the file and the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "formats/line_file.h"
#include "support/temp_dir.h"

namespace tredbox::testing {
namespace {

// Drives LineFile through its whole life: the constructor opens the file or refuses it, IsOpen
// tells which, WriteLine adds one line with its newline, and Problem holds the message, empty
// while all is well. The tests read the file back while it is still open, so each line has to
// reach it at once. The refusals cover existing files, links, a FIFO and a missing folder, and the
// messages are compared in full, path included.
TEST(LineFile, WritesEachLineAsItIsGiven) {
  TempDir dir;
  LineFile file(dir.path() / "new.jsonl", LineFile::Existing::Refuse);
  ASSERT_TRUE(file.IsOpen()) << file.Problem();
  EXPECT_TRUE(file.WriteLine("{\"a\": 1}"));
  EXPECT_EQ(ReadFile(dir.path() / "new.jsonl"), "{\"a\": 1}\n");  // there before the file is closed
  EXPECT_TRUE(file.WriteLine("{\"b\": 2}"));
  EXPECT_EQ(ReadFile(dir.path() / "new.jsonl"), "{\"a\": 1}\n{\"b\": 2}\n");
  EXPECT_EQ(file.Problem(), "");
}

TEST(LineFile, AnExistingFileOrLinkIsLeftAsItIsUnlessReplacingWasAsked) {
  TempDir dir;
  const auto precious = dir.path() / "precious.txt";
  WriteFile(precious, "keep me");
  std::filesystem::create_symlink(precious, dir.path() / "link.jsonl");
  // The target does not exist, so a check that follows the link would find nothing there; the link
  // itself has to count as existing.
  std::filesystem::create_symlink(dir.path() / "nowhere", dir.path() / "dangling.jsonl");
  struct Case {
    std::string name;
    LineFile::Existing existing;
    std::string says;
  };
  const std::vector<Case> cases{
      {"precious.txt", LineFile::Existing::Refuse, "exists already; give --force to replace it"},
      {"link.jsonl", LineFile::Existing::Refuse, "exists already; give --force to replace it"},
      {"dangling.jsonl", LineFile::Existing::Refuse, "exists already; give --force to replace it"},
      {"link.jsonl", LineFile::Existing::Replace, "is a link; name the file itself"},
      {"dangling.jsonl", LineFile::Existing::Replace, "is a link; name the file itself"},
  };
  // Order matters: the refusals run first, so the check after the loop can show that none of them
  // touched the file, directly or through a link.
  for (const Case& c : cases) {
    const LineFile file(dir.path() / c.name, c.existing);
    EXPECT_FALSE(file.IsOpen()) << c.name;
    EXPECT_EQ(file.Problem(), (dir.path() / c.name).string() + ": " + c.says) << c.name;
  }
  EXPECT_EQ(ReadFile(precious), "keep me");
  // Opening through the dangling link would have created this file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));

  // The old text is longer than the new line, so this also shows that the file is emptied first:
  // written over in place, it would read "new\n me".
  LineFile replaced(precious, LineFile::Existing::Replace);
  ASSERT_TRUE(replaced.IsOpen()) << replaced.Problem();
  EXPECT_TRUE(replaced.WriteLine("new"));
  EXPECT_EQ(ReadFile(precious), "new\n");
}

TEST(LineFile, ALineThatCannotBeWrittenIsReportedOnceAndEndsTheFile) {
  // /dev/full opens like a file but fails each write for lack of space, so the error comes from
  // WriteLine and not from the constructor.
  LineFile full("/dev/full", LineFile::Existing::Replace);
  ASSERT_TRUE(full.IsOpen()) << full.Problem();
  EXPECT_FALSE(full.WriteLine("{\"a\": 1}"));
  EXPECT_EQ(full.Problem(), "/dev/full: cannot be written (No space left on device)");
  EXPECT_FALSE(full.WriteLine("{\"b\": 2}"));
  EXPECT_EQ(full.Problem(), "/dev/full: cannot be written (No space left on device)");
}

TEST(LineFile, AFifoWithNoReaderIsRefusedAtOnce) {
  TempDir dir;
  // A plain open for writing waits until a reader appears, and none does here, so such an open
  // would hang the test.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  const LineFile file(dir.path() / "fifo", LineFile::Existing::Replace);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Problem(), (dir.path() / "fifo").string() + ": is a FIFO that no program reads; give a regular file");
}

TEST(LineFile, AFolderThatIsMissingIsNamed) {
  TempDir dir;
  // Refuse is no obstacle here, as nothing exists under that name; the reason comes from the
  // system.
  const LineFile file(dir.path() / "missing" / "x.jsonl", LineFile::Existing::Refuse);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Problem(), (dir.path() / "missing" / "x.jsonl").string() + ": cannot be written (No such file or directory)");
}

}  // namespace
}  // namespace tredbox::testing
