#include <windows.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "formats/whole_file.h"

namespace tredbox {

namespace {

// The system's wording in UTF-8.
std::string Reason(DWORD error) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, static_cast<DWORD>(std::size(text)), nullptr);
  std::string reason;
  if (length > 0) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    reason.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), size, nullptr, nullptr);
  }
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
    reason.pop_back();
  return reason.empty() ? "error " + std::to_string(error) : reason;
}

// Writes all of `text` and flushes it to the disk; 0 or the error code of the failure.
DWORD WriteAll(HANDLE file, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1u << 20));
    if (!WriteFile(file, text.data() + written, chunk, &n, nullptr)) return GetLastError();
    if (n == 0) return ERROR_WRITE_FAULT;
    written += n;
  }
  return FlushFileBuffers(file) ? 0 : GetLastError();
}

std::atomic<unsigned> temporaries{0};

}  // namespace

std::string ReplaceFileWhole(const std::filesystem::path& file, const std::string& content, FileReaders) {
  // CREATE_NEW under a name nobody can guess before: the temporary file is made here, not
  // met (a link in its place too); a name that is taken after all is drawn again.
  std::random_device random;
  std::filesystem::path temporary;
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = file;
    temporary += ".tmp-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(random()) + "-" +
                 std::to_string(++temporaries);
    handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS)
      break;
  }
  if (handle == INVALID_HANDLE_VALUE) return Reason(GetLastError());
  DWORD cause = WriteAll(handle, content);
  if (!CloseHandle(handle) && cause == 0) cause = GetLastError();
  if (cause == 0 &&
      !MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    cause = GetLastError();
  if (cause != 0) {
    DeleteFileW(temporary.c_str());
    return Reason(cause);
  }
  return {};
}

NewFileResult CreateFileWhole(const std::filesystem::path& file, const std::string& content, FileReaders) {
  NewFileResult result;
  // CREATE_NEW: made here or not at all, so nothing existing is touched.
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) result.existed = true;
    else result.reason = Reason(error);
    return result;
  }
  DWORD cause = WriteAll(handle, content);
  if (!CloseHandle(handle) && cause == 0) cause = GetLastError();
  if (cause != 0) {
    DeleteFileW(file.c_str());
    result.reason = Reason(cause);
  }
  return result;
}

std::string MakePrivateFolders(const std::filesystem::path& folder) {
  // Below %APPDATA%, which is the user's own: a new folder takes its access rules.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path level = folder; !level.empty() && level != level.parent_path();
       level = level.parent_path()) {
    if (GetFileAttributesW(level.c_str()) != INVALID_FILE_ATTRIBUTES) break;
    missing.push_back(level);
  }
  for (auto level = missing.rbegin(); level != missing.rend(); ++level)
    if (!CreateDirectoryW(level->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return Reason(GetLastError());
  return {};
}

}  // namespace tredbox
