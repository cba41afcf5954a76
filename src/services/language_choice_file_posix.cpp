/*
 * Creates a folder and its missing parents on POSIX systems, returning an empty string on success
 * or the system's reason for the first failure.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "services/language_choice_file.h"

namespace tredbox::detail {

namespace {

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::string MakePrivateFolders(const std::filesystem::path& folder) {
  // The missing folders from the top down, each readable by the user alone (0700).
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path level = folder; !level.empty() && level != level.parent_path();
       level = level.parent_path()) {
    struct stat status {};
    // lstat does not follow links, so even a dangling link counts as present and ends the climb.
    if (::lstat(level.c_str(), &status) == 0) break;
    if (errno != ENOENT) return Reason(errno);
    missing.push_back(level);
  }
  // Parents were collected last, so the reverse walk makes them first. EEXIST is accepted because
  // another process may have made the level meanwhile.
  for (auto level = missing.rbegin(); level != missing.rend(); ++level)
    if (::mkdir(level->c_str(), 0700) != 0 && errno != EEXIST) return Reason(errno);
  return {};
}

}  // namespace tredbox::detail
