// Replacing a backup in a folder another user can write in (a shared folder, /tmp): what
// waits in the place of the temporary file is never written through.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/backup_file.h"
#include "support/temp_dir.h"

namespace tredbox::cli {
namespace {

TEST(BackupFileReplaced, WritesThroughNoLinkLaidWhereTheTemporaryFileGoes) {
  const testing::TempDir dir;
  const auto file = dir.path() / "backup.json";
  const auto victim = dir.path() / "victim";
  testing::WriteFile(victim, "the other user's file");
  ASSERT_EQ(WriteBackupFile(file, "first", false), "");
  // Links where a temporary name made of the file's name and this process's number, with
  // or without a counter after it, would go: none is written through, none is in the way.
  const std::string stem = file.string() + ".tmp-" + std::to_string(::getpid());
  std::filesystem::create_symlink(victim, stem);
  for (int n = 0; n <= 8; ++n) std::filesystem::create_symlink(victim, stem + "-" + std::to_string(n));

  EXPECT_EQ(WriteBackupFile(file, "second", true), "");
  EXPECT_EQ(testing::ReadFile(file), "second");
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(testing::ReadFile(victim), "the other user's file");
}

}  // namespace
}  // namespace tredbox::cli
