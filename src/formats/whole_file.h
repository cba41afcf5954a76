#pragma once
// Replacing a file whole: the new content goes into a temporary file made beside it, under
// a name nobody can guess before (made there, never met: nothing another user laid in a
// shared folder is written through or stands in its way), reaches the disk, and is
// renamed over the file, so that a reader meets the old content or the new, never a part.
// A link in the file's own place is replaced, not followed; callers that must not replace
// one check first.

#include <filesystem>
#include <string>

namespace tredbox {

// Who may read the file once written: its owner alone, or everybody (the owner writes).
// Windows gives a new file its folder's rules either way.
enum class FileReaders { OwnerOnly, Everybody };

// Empty on success, otherwise the system's reason (the temporary file removed).
std::string ReplaceFileWhole(const std::filesystem::path& file, const std::string& content, FileReaders readers);

}  // namespace tredbox
