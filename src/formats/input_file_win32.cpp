#include <windows.h>

#include <algorithm>

#include "formats/file_name.h"
#include "formats/input_file.h"

namespace tredbox {

namespace {

// Closes the handle whatever way the read ends.
struct OpenHandle {
  HANDLE handle;
  ~OpenHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

std::string CannotBeRead(const std::string& name, DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return name + ": cannot be read (no such file)";
  if (error == ERROR_ACCESS_DENIED) return name + ": cannot be read (no permission)";
  return name + ": cannot be read (error " + std::to_string(error) + ")";
}

}  // namespace

InputText ReadInputFile(const std::filesystem::path& file, const InputLimit& limit) {
  const std::string name = Utf8FromPath(file);
  InputText input;
  // A folder cannot be opened as a file; say what it is rather than "access denied".
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    input.problem = name + ": is a folder, not a file";
    return input;
  }
  const OpenHandle opened{CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (opened.handle == INVALID_HANDLE_VALUE) {
    input.problem = CannotBeRead(name, GetLastError());
    return input;
  }
  // A console, a printer port, NUL or a named pipe is no file: nothing is read from it.
  if (GetFileType(opened.handle) != FILE_TYPE_DISK) {
    input.problem = name + ": is a device or a pipe, not a file; give a regular file";
    return input;
  }
  LARGE_INTEGER size{};
  if (GetFileSizeEx(opened.handle, &size) && static_cast<unsigned long long>(size.QuadPart) > limit.bytes) {
    input.problem = TooLargeProblem(name, limit);
    return input;
  }
  // The file may grow while it is read: never more than the limit and one byte.
  char buffer[64 * 1024];
  while (input.text.size() <= limit.bytes) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, limit.bytes + 1 - input.text.size()));
    DWORD got = 0;
    if (!ReadFile(opened.handle, buffer, wanted, &got, nullptr)) {
      input.text.clear();
      input.problem = CannotBeRead(name, GetLastError());
      return input;
    }
    if (got == 0) break;
    input.text.append(buffer, got);
  }
  if (input.text.size() > limit.bytes) {
    input.text.clear();
    input.problem = TooLargeProblem(name, limit);
  }
  return input;
}

}  // namespace tredbox
