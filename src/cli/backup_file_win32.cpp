#include <windows.h>

#include <algorithm>
#include <iterator>

#include "cli/backup_file.h"
#include "formats/file_name.h"
#include "formats/whole_file.h"

namespace tredbox::cli {

namespace {

// The system's wording in UTF-8, like every text the tool prints (the narrow form would
// come in the ANSI code page).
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
    written += n;
  }
  return FlushFileBuffers(file) ? 0 : GetLastError();
}

HANDLE Create(const std::filesystem::path& file, DWORD disposition) {
  return CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string WriteBackupFile(const std::filesystem::path& file, const std::string& text, bool replace) {
  const std::string name = Utf8FromPath(file);
  if (!replace) {
    // CREATE_NEW: the file is created here or not at all, so nothing existing is touched.
    const HANDLE handle = Create(file, CREATE_NEW);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return name + ": exists already; give --force to replace it";
      return name + ": cannot be created (" + Reason(error) + ")";
    }
    const DWORD error = WriteAll(handle, text);
    const DWORD closeError = CloseHandle(handle) ? 0 : GetLastError();
    if (error != 0 || closeError != 0) {
      DeleteFileW(file.c_str());
      return name + ": cannot be written (" + Reason(error != 0 ? error : closeError) + ")";
    }
    return {};
  }
  // Replacing: a temporary file beside it moved over the old one, so an interrupted write
  // leaves the old backup as it was.
  if (std::string reason = ReplaceFileWhole(file, text, FileReaders::Everybody); !reason.empty())
    return name + ": cannot be written (" + reason + ")";
  return {};
}

}  // namespace tredbox::cli
