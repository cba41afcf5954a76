// The single-instance guard on Windows: a named mutex in the session's namespace. Its
// existence is the mark; nobody waits on it. The handle is never closed, so the mark
// lasts exactly as long as the copy that made it, and the system takes it away however
// that copy ends.

#include <windows.h>

#include <map>
#include <mutex>

#include "app/single_instance.h"

namespace tredbox {

bool AnotherCopyHoldsMark(const std::wstring& name) {
  static std::mutex lock;
  static std::map<std::wstring, HANDLE> held;  // the marks this process took
  const std::lock_guard<std::mutex> hold(lock);
  if (held.count(name) != 0) return false;
  const HANDLE mark = CreateMutexW(nullptr, FALSE, name.c_str());
  const DWORD error = GetLastError();
  // No handle: another user's mark (access denied) or no resources; neither is a copy of
  // this user, and a guard that cannot tell must not keep the program from starting.
  if (mark == nullptr) return false;
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mark);
    return true;
  }
  held.emplace(name, mark);
  return false;
}

bool AnotherCopyIsRunning(const std::filesystem::path&) { return AnotherCopyHoldsMark(kInstanceMarkName); }

}  // namespace tredbox
