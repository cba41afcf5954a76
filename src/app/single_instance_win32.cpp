// The single-instance guard on Windows: the running processes come from the system's
// process snapshot (Toolhelp32), which names each by its executable's file name. Windows
// file names ignore letter case, and so does the comparison. A process's user is its
// session (the desktop of one logged-on user): a copy in another user's session does not
// keep this user's window from opening.

#include <windows.h>
#include <tlhelp32.h>

#include "app/single_instance.h"

namespace tredbox {

namespace {

std::string Utf8(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(static_cast<std::size_t>(length - 1));
  return narrow;
}

std::string FoldCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

long SessionOf(DWORD pid) {
  DWORD session = 0;
  return ProcessIdToSessionId(pid, &session) ? static_cast<long>(session) : kUnknownUser;
}

}  // namespace

std::string ProcessNameOf(const std::string& executable) {
  // Both separators: a snapshot gives a bare file name, a module path has backslashes.
  const std::size_t slash = executable.find_last_of("\\/");
  std::string name = slash == std::string::npos ? executable : executable.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

std::vector<RunningProcess> ListRunningProcesses(const std::filesystem::path&) {
  std::vector<RunningProcess> processes;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return processes;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    processes.push_back({static_cast<int>(entry.th32ProcessID), Utf8(entry.szExeFile), SessionOf(entry.th32ProcessID)});
  CloseHandle(snapshot);
  return processes;
}

std::vector<RunningProcess> ProcessesNamed(const std::vector<RunningProcess>& processes, const std::string& name) {
  std::vector<RunningProcess> named;
  const std::string wanted = FoldCase(name);
  for (const RunningProcess& process : processes)
    if (FoldCase(ProcessNameOf(process.executable)) == wanted) named.push_back(process);
  return named;
}

std::string OwnExecutable(const std::filesystem::path&) {
  wchar_t path[32768];
  const DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
  if (length == 0 || length >= std::size(path)) return {};
  return Utf8(path);
}

// `processDir` names the process by its ID, or "self".
long ProcessUser(const std::filesystem::path& processDir) {
  const std::string name = processDir.filename().string();
  if (name == "self") return SessionOf(GetCurrentProcessId());
  DWORD pid = 0;
  for (char c : name) {
    if (c < '0' || c > '9' || pid > 0xFFFFFFFu) return kUnknownUser;
    pid = pid * 10 + static_cast<DWORD>(c - '0');
  }
  return name.empty() ? kUnknownUser : SessionOf(pid);
}

}  // namespace tredbox
