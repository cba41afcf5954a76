#pragma once
// File names travel through the programs as UTF-8 text, as the command line gave them,
// and become a path only to open the file. On Windows a path built from a plain string
// takes each byte for a character of its own, and the narrow file functions go through
// the ANSI code page; a path built from UTF-8 holds the real wide name, which every file
// function then opens as it is. Elsewhere the bytes are the name and nothing changes.

#include <filesystem>
#include <string>
#include <string_view>

namespace tredbox {

// The path of the file named by `name`. A name that is not UTF-8 (it can come only from
// a file, never from the command line) keeps its bytes as characters.
std::filesystem::path PathFromUtf8(std::string_view name);

// The path's name as UTF-8 text, for messages: the name as it was given.
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace tredbox
