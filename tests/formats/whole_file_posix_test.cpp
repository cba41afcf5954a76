// Replacing a file whole on POSIX: who may read it, what is left beside it, and a link in
// its place replaced rather than written through.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "formats/whole_file.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

struct ReadersCase {
  FileReaders readers;
  mode_t mode;
};

class WholeFileReaders : public ::testing::TestWithParam<ReadersCase> {};

TEST_P(WholeFileReaders, TheFileHoldsTheNewContentAloneWithItsReaders) {
  const testing::TempDir dir;
  const auto file = dir.path() / "file";
  testing::WriteFile(file, "an older and longer content");
  ASSERT_EQ(ReplaceFileWhole(file, "new", GetParam().readers), "");
  EXPECT_EQ(testing::ReadFile(file), "new");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, GetParam().mode);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Readers, WholeFileReaders,
                         ::testing::Values(ReadersCase{FileReaders::OwnerOnly, 0600},
                                           ReadersCase{FileReaders::Everybody, 0644}));

TEST(WholeFile, ALinkInTheFilesPlaceIsReplacedAndItsTargetKept) {
  const testing::TempDir dir;
  const auto target = dir.path() / "target";
  const auto file = dir.path() / "file";
  testing::WriteFile(target, "kept");
  std::filesystem::create_symlink(target, file);
  ASSERT_EQ(ReplaceFileWhole(file, "new", FileReaders::OwnerOnly), "");
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(testing::ReadFile(file), "new");
  EXPECT_EQ(testing::ReadFile(target), "kept");
}

TEST(WholeFile, AFailureSaysWhyAndLeavesNothing) {
  const testing::TempDir dir;
  // A folder in the file's place: the rename fails after the temporary file was written.
  const auto file = dir.path() / "file";
  std::filesystem::create_directory(file);
  EXPECT_NE(ReplaceFileWhole(file, "new", FileReaders::OwnerOnly), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file left";
  EXPECT_NE(ReplaceFileWhole(dir.path() / "missing" / "file", "new", FileReaders::OwnerOnly), "");
}

}  // namespace
}  // namespace tredbox
