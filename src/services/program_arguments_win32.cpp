/*
 * Splits the process's wide command line into words and returns those after the program name as
 * UTF-8, falling back to argv when the split fails.
 */
#include <windows.h>
#include <shellapi.h>

#include "services/program_arguments.h"

namespace tredbox {

namespace {

std::string Utf8(const wchar_t* text) {
  // With -1 the length counts the terminating null: "ab" gives 3, cut back to 2 below. 0 means
  // failure.
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(static_cast<std::size_t>(length - 1));
  return narrow;
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
  LocalFree(words);
  return arguments;
}

}  // namespace tredbox
