#pragma once
// Files written whole, the one place of the platform calls that do it.
// Replacing a file: the new content goes into a temporary file made beside it, under a
// name nobody can guess before (made there, never met: nothing another user laid in a
// shared folder is written through or stands in its way), reaches the disk, and is
// renamed over the file, so that a reader meets the old content or the new, never a part.
// A link in the file's own place is replaced, not followed; callers that must not replace
// one check first.
// Creating a file: made in its place or not at all, so that nothing there is touched.

#include <filesystem>
#include <string>

namespace tredbox {

// Who may read the file once written: its owner alone, or everybody (the owner writes).
// Windows gives a new file its folder's rules either way.
enum class FileReaders { OwnerOnly, Everybody };

// Empty on success, otherwise the system's reason (the temporary file removed).
std::string ReplaceFileWhole(const std::filesystem::path& file, const std::string& content, FileReaders readers);

// How creating a new file ended: made, something already in its place (left alone), or
// the system's reason (nothing left behind).
struct NewFileResult {
  bool existed = false;
  std::string reason;
  bool Written() const { return !existed && reason.empty(); }
};
NewFileResult CreateFileWhole(const std::filesystem::path& file, const std::string& content, FileReaders readers);

// Creates `folder` and every missing folder above it, each for its owner alone (0700; on
// Windows, below the user's own folder, the rules it hands down). Empty or the system's
// reason.
std::string MakePrivateFolders(const std::filesystem::path& folder);

}  // namespace tredbox
