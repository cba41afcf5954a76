#include <windows.h>

#include "device/exclusive_file_lock.h"

namespace tredbox {

std::unique_ptr<ExclusiveFileLock> ExclusiveFileLock::Take(const std::filesystem::path& file, LockedFile kind,
                                                           FileLockOutcome& outcome, int& error) {
  // Writing is not shared: the second writer gets ERROR_SHARING_VIOLATION until the
  // first handle is closed, which the system does when its process ends.
  const bool create = kind == LockedFile::Created;
  const HANDLE handle = ::CreateFileW(file.wstring().c_str(), create ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                                      FILE_SHARE_READ, nullptr, create ? OPEN_ALWAYS : OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = static_cast<int>(::GetLastError());
    outcome = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? FileLockOutcome::HeldElsewhere
                                                                                 : FileLockOutcome::Failed;
    return nullptr;
  }
  error = 0;
  outcome = FileLockOutcome::Taken;
  return std::unique_ptr<ExclusiveFileLock>(new ExclusiveFileLock(reinterpret_cast<std::intptr_t>(handle)));
}

ExclusiveFileLock::~ExclusiveFileLock() { ::CloseHandle(reinterpret_cast<HANDLE>(native_)); }

bool ExclusiveFileLock::Write(const std::string& text) {
  const HANDLE handle = reinterpret_cast<HANDLE>(native_);
  if (::SetFilePointer(handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !::SetEndOfFile(handle))
    return false;
  DWORD written = 0;
  return ::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

std::string ReadLockedFile(const std::filesystem::path& file) {
  // The holder's handle does not share writing, so this one must share it to open at all.
  const HANDLE handle = ::CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[512];
  DWORD got = 0;
  while (::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  ::CloseHandle(handle);
  return text;
}

long CurrentProcessId() { return static_cast<long>(::GetCurrentProcessId()); }

}  // namespace tredbox
