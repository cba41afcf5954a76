// Writing a backup file: never over an existing one unless asked, and nothing left behind.

#include "cli/backup_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

namespace tredbox::cli {
namespace {

TEST(BackupFile, NeverReplacesWithoutBeingAsked) {
  const testing::TempDir dir;
  const auto file = dir.path() / "backup.json";
  EXPECT_EQ(WriteBackupFile(file, "first", false), "");
  EXPECT_EQ(testing::ReadFile(file), "first");
  const std::string refused = WriteBackupFile(file, "second", false);
  EXPECT_NE(refused.find("exists already"), std::string::npos) << refused;
  EXPECT_EQ(testing::ReadFile(file), "first");
  EXPECT_EQ(WriteBackupFile(file, "third", true), "");
  EXPECT_EQ(testing::ReadFile(file), "third");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(BackupFile, AFolderThatIsNotThereIsReported) {
  const testing::TempDir dir;
  const auto file = dir.path() / "missing" / "backup.json";
  EXPECT_NE(WriteBackupFile(file, "x", false).find("cannot be created"), std::string::npos);
  EXPECT_NE(WriteBackupFile(file, "x", true).find("cannot be written"), std::string::npos);
}

}  // namespace
}  // namespace tredbox::cli
