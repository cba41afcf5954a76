#pragma once
// The words of the program's command line after its name, as UTF-8 text. On Windows
// `argv` went through the ANSI code page, which has no place for most of the world's
// letters (a Japanese file name on a Western system, an accented one on a Japanese
// system), so the words are read again from the wide command line the system keeps.
// Elsewhere they are `argv` as it is.

#include <string>
#include <vector>

namespace tredbox {

std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace tredbox
