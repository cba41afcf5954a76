#include <windows.h>

#include <algorithm>

#include "formats/file_name.h"
#include "formats/line_file.h"

namespace tredbox {

LineFile::LineFile(const std::filesystem::path& file, Existing existing) : name_(Utf8FromPath(file)) {
  // CREATE_NEW: a file that exists is left as it is. FILE_FLAG_OPEN_REPARSE_POINT: a link
  // put where the file is to be replaced is replaced itself, not followed.
  const DWORD disposition = existing == Existing::Refuse ? CREATE_NEW : CREATE_ALWAYS;
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    handle_ = handle;
    opened_ = true;
    return;
  }
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
    problem_ = name_ + ": exists already; give --force to replace it";
  else if (error == ERROR_PATH_NOT_FOUND)
    problem_ = name_ + ": cannot be written (its folder does not exist)";
  else if (error == ERROR_ACCESS_DENIED)
    problem_ = name_ + ": cannot be written (no permission)";
  else
    problem_ = name_ + ": cannot be written (error " + std::to_string(error) + ")";
}

LineFile::~LineFile() {
  if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
}

bool LineFile::WriteAll(const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    DWORD n = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
    if (!WriteFile(static_cast<HANDLE>(handle_), bytes.data() + written, chunk, &n, nullptr) || n == 0) {
      const DWORD error = GetLastError();
      problem_ = name_ + ": cannot be written (" +
                 (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? std::string("the disk is full")
                                                                               : "error " + std::to_string(error)) +
                 ")";
      return false;
    }
    written += n;
  }
  return true;
}

bool LineFile::WriteLine(const std::string& line) {
  if (!opened_ || !problem_.empty()) return false;
  // One write per line: nothing is held back in the program, so there is nothing to flush.
  return WriteAll(line + '\n');
}

}  // namespace tredbox
