#pragma once
// Writing a backup file: never over an existing file unless asked to, and never leaving
// a half-written file where a good one was.

#include <filesystem>
#include <string>

namespace tredbox::cli {

// Writes `text` to `file`. Without `replace` an existing file is left alone and reported.
// Returns an empty text on success, otherwise what went wrong, naming the file.
std::string WriteBackupFile(const std::filesystem::path& file, const std::string& text, bool replace);

}  // namespace tredbox::cli
