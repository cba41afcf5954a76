/*
 * Holds each lock as an open file handle, so a lock lasts as long as its ExclusiveFileLock object
 * and ends when the handle closes or the process dies. LockFolder::Open first makes sure that the
 * folder is a real directory. Take then opens a named file in it without sharing writing, and a
 * second Take of that name is refused while the first handle is open. Announce writes the holder's
 * process id and program into the locked file, and HolderOf reads them back from another process.
 * Check tries the same file without claiming it.
 */
#include <windows.h>

#include <cstdlib>
#include <system_error>

#include "device/exclusive_file_lock.h"

namespace tredbox {

namespace {

// A lock file names its holder in two short lines; more is not a holder's text.
constexpr DWORD kHolderTextLimit = 4096;

}  // namespace

std::unique_ptr<ExclusiveFileLock> ExclusiveFileLock::TakeOnNode(const std::filesystem::path& node,
                                                                 FileLockOutcome& outcome, int& error) {
  // OPEN_EXISTING: a node that is not there is a failure, never created as an empty file.
  const HANDLE handle = ::CreateFileW(node.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // Read before any other system call, which could replace the thread's last error.
    error = static_cast<int>(::GetLastError());
    // Only these two codes mean that someone else has it open; a missing node or denied access
    // counts as Failed, with the code left in `error`.
    outcome = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? FileLockOutcome::HeldElsewhere
                                                                                 : FileLockOutcome::Failed;
    return nullptr;
  }
  error = 0;
  outcome = FileLockOutcome::Taken;
  return std::unique_ptr<ExclusiveFileLock>(new ExclusiveFileLock(reinterpret_cast<std::intptr_t>(handle)));
}

// The object is the handle's one owner: closing it ends the share restriction, and the next Take
// can succeed.
ExclusiveFileLock::~ExclusiveFileLock() { ::CloseHandle(reinterpret_cast<HANDLE>(native_)); }

std::unique_ptr<LockFolder> LockFolder::Open(const std::filesystem::path& folder, LockFolderFault& fault) {
  fault = {};
  std::error_code error;
  // The result of this call is not looked at: the next call overwrites `error`, so what is found
  // at the path decides. A folder that already exists therefore passes.
  std::filesystem::create_directories(folder, error);
  // symlink_status looks at the path itself, so a link to a folder is seen as a link and refused
  // below.
  const std::filesystem::file_status found = std::filesystem::symlink_status(folder, error);
  if (error && found.type() != std::filesystem::file_type::not_found) {
    fault.kind = LockFolderFault::Kind::CannotCreate;
    fault.error = error.value();
    return nullptr;
  }
  // Nothing there after the attempt to create it: reported with a fixed code, whatever `error`
  // holds.
  if (found.type() == std::filesystem::file_type::not_found) {
    fault.kind = LockFolderFault::Kind::CannotCreate;
    fault.error = ERROR_PATH_NOT_FOUND;
    return nullptr;
  }
  if (found.type() != std::filesystem::file_type::directory) {
    fault.kind = LockFolderFault::Kind::NotAFolder;
    fault.found = found.type() == std::filesystem::file_type::symlink   ? LockFolderFault::Found::Link
                  : found.type() == std::filesystem::file_type::regular ? LockFolderFault::Found::File
                                                                        : LockFolderFault::Found::Other;
    return nullptr;
  }
  // No folder handle is kept, hence the 0: the other methods build each file's full path from
  // path_.
  return std::unique_ptr<LockFolder>(new LockFolder(folder, 0));
}

// Nothing to close, as native_ holds no handle here.
LockFolder::~LockFolder() = default;

// Creates the lock file when it is missing (OPEN_ALWAYS) and leaves it in place after release; the
// open handle is the lock, not the file's existence. Write access is needed both to shut out a
// second writer and for Announce.
std::unique_ptr<ExclusiveFileLock> LockFolder::Take(const std::string& name, FileLockOutcome& outcome,
                                                    int& error) const {
  // Writing is not shared: the second writer gets ERROR_SHARING_VIOLATION until the
  // first handle is closed, which the system does when its process ends. A link is opened
  // as itself, and refused.
  const HANDLE handle = ::CreateFileW((path_ / name).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = static_cast<int>(::GetLastError());
    outcome = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? FileLockOutcome::HeldElsewhere
                                                                                 : FileLockOutcome::Failed;
    return nullptr;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (::GetFileInformationByHandle(handle, &information) &&
      (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    ::CloseHandle(handle);
    // The link bit is tested first, so a link to a folder, which carries both bits, is reported as
    // Link.
    error = (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? lock_file_error::Link
                                                                               : lock_file_error::NotAPlainFile;
    outcome = FileLockOutcome::Failed;
    return nullptr;
  }
  // OPEN_ALWAYS sets ERROR_ALREADY_EXISTS even on success when the file was there, so success is
  // given as a plain 0.
  error = 0;
  outcome = FileLockOutcome::Taken;
  return std::unique_ptr<ExclusiveFileLock>(new ExclusiveFileLock(reinterpret_cast<std::intptr_t>(handle)));
}

// Returns 0, a system code or a lock_file_error value. Like Take it creates a missing file, but it
// asks only for reading, which a holder's handle shares.
int LockFolder::Check(const std::string& name) const {
  // Shares writing, so that a holder's file opens too.
  const HANDLE handle = ::CreateFileW((path_ / name).wstring().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return static_cast<int>(::GetLastError());
  BY_HANDLE_FILE_INFORMATION information{};
  int error = 0;
  if (::GetFileInformationByHandle(handle, &information) &&
      (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    error = (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? lock_file_error::Link
                                                                               : lock_file_error::NotAPlainFile;
  ::CloseHandle(handle);
  return error;
}

// The system does not say which process has a file open: the lock file names it.
void LockFolder::Announce(ExclusiveFileLock& lock, const DeviceHolder& self) const {
  // Must be a lock from Take: a handle from TakeOnNode is open for reading only, and SetEndOfFile
  // would fail on it.
  const HANDLE handle = reinterpret_cast<HANDLE>(lock.native_);
  const std::string text = std::to_string(self.pid) + "\n" + self.program + "\n";
  // Cuts the file to nothing first; otherwise a shorter text would leave the tail of the previous
  // holder's behind it.
  if (::SetFilePointer(handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !::SetEndOfFile(handle)) return;
  DWORD written = 0;
  // A failed write is ignored: the lock still holds, only its holder stays unnamed.
  static_cast<void>(::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
}

DeviceHolder LockFolder::HolderOf(const std::string& name) const {
  // The holder's handle does not share writing, so this one must share it to open at all.
  const HANDLE handle = ::CreateFileW((path_ / name).wstring().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[512];
  DWORD got = 0;
  // The limit is tested before each read of up to 512 bytes, so the text can pass it by less than
  // one buffer.
  while (text.size() < kHolderTextLimit && ::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0)
    text.append(buffer, got);
  ::CloseHandle(handle);
  DeviceHolder holder;
  const std::size_t end = text.find('\n');
  // Without a first line end the text is empty or half written, and an empty holder is returned.
  if (end == std::string::npos) return holder;
  holder.pid = std::strtol(text.substr(0, end).c_str(), nullptr, 10);
  const std::size_t programEnd = text.find('\n', end + 1);
  // For "4711\ntredbox\n" the line ends are at 4 and 12, so 12 - 4 - 1 = 7 characters from
  // position 5 give the program. Without a second line end the rest of the text is taken.
  holder.program = text.substr(end + 1, programEnd == std::string::npos ? std::string::npos : programEnd - end - 1);
  return holder;
}

long CurrentProcessId() { return static_cast<long>(::GetCurrentProcessId()); }

}  // namespace tredbox
