/*
 * Creates a folder and its missing parents on Windows and words a failure in UTF-8.
 * MakePrivateFolders climbs to the first existing level, then creates downwards; an empty result
 * means success.
 */
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "services/language_choice_file.h"

namespace tredbox::detail {

namespace {

// The system's wording in UTF-8.
std::string Reason(DWORD error) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, static_cast<DWORD>(std::size(text)), nullptr);
  std::string reason;
  if (length > 0) {
    // The first call only measures the UTF-8 size, the second fills the string. The length is
    // passed explicitly, so no terminating zero is counted.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    reason.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), size, nullptr, nullptr);
  }
  // The system's message can end in a full stop and a line break, which would break the sentence
  // the reason is placed in. If nothing is left, the number stands in, as in "error 5".
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
    reason.pop_back();
  return reason.empty() ? "error " + std::to_string(error) : reason;
}

}  // namespace

std::string MakePrivateFolders(const std::filesystem::path& folder) {
  // Below %APPDATA%, which is the user's own: a new folder takes its access rules.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path level = folder; !level.empty() && level != level.parent_path();
       level = level.parent_path()) {
    // Any failure to read the attributes counts as missing, not just absence; CreateDirectoryW
    // then gives the actual reason.
    if (GetFileAttributesW(level.c_str()) != INVALID_FILE_ATTRIBUTES) break;
    missing.push_back(level);
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level)
    if (!CreateDirectoryW(level->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return Reason(GetLastError());
  return {};
}

}  // namespace tredbox::detail
