#pragma once
// The single-instance guard: a second copy of the program refuses to start.
//
// On Linux a copy is recognised by the file name of its executable (without extension),
// read from the process table under /proc; a process's short name there is cut at 15
// characters, so the executable's full file name is compared instead. Only the same
// user's copies count: on a shared machine another user's copy, in a session this user
// cannot see, must not keep this user's window from opening.
//
// On Windows the first copy holds a named mark (a mutex) in its session's namespace, and
// a copy that finds the mark held refuses. The system creates a name once, so of two
// copies started at the same moment exactly one runs, a renamed copy is still this
// program, and another program that happens to share the file name is not. Another
// session (another user's desktop) has marks of its own.

#include <filesystem>
#include <string>
#include <vector>

#include "model/language.h"
#include "services/user_messages.h"

namespace tredbox {

// True when another copy of this program runs for this user. On Windows this process
// takes the mark when it is free, and keeps it until it ends; `procRoot` is not used.
bool AnotherCopyIsRunning(const std::filesystem::path& procRoot = "/proc");

// What a second copy shows before it ends, in the language of its run.
UserMessage AlreadyRunningMessage(Language language = Language::Japanese);

#if defined(_WIN32)

// The mark of the window program, in the session's namespace.
inline constexpr const wchar_t* kInstanceMarkName = L"Local\\VELKIN-Tredbox-QX7-window";

// True when another process holds the mark `name`. Otherwise this process takes it (or
// holds it already) and keeps it until it ends. A mark another user made in this
// session cannot be opened; that user's copy does not count, as on Linux.
bool AnotherCopyHoldsMark(const std::wstring& name);

#else

inline constexpr long kUnknownUser = -1;

struct RunningProcess {
  int pid = 0;
  std::string executable;  // full path as the process table gives it
  long user = kUnknownUser;  // real user ID from the process's status; kUnknownUser when unreadable
  friend bool operator==(const RunningProcess&, const RunningProcess&) = default;
};

// The name a process goes by: its executable's file name without the extension, with a
// " (deleted)" mark (the file was replaced while it ran) taken off.
std::string ProcessNameOf(const std::string& executable);

// Every process of the table under `procRoot` whose executable can be told: from the
// exe link, or else (another user's process) from the first word of its command line;
// with its real user ID.
std::vector<RunningProcess> ListRunningProcesses(const std::filesystem::path& procRoot = "/proc");

// The processes of the table under `procRoot` whose name equals `name`, as
// ProcessesNamed(ListRunningProcesses(procRoot), name) gives them. It reads the user of
// those only: the guard runs before the window opens, and the status files of every
// other process cost as much again as telling their names.
std::vector<RunningProcess> RunningProcessesNamed(const std::string& name,
                                                  const std::filesystem::path& procRoot = "/proc");

// The processes whose name equals `name`.
std::vector<RunningProcess> ProcessesNamed(const std::vector<RunningProcess>& processes, const std::string& name);

// This process's executable as the process table names it; empty when unknown.
std::string OwnExecutable(const std::filesystem::path& procRoot = "/proc");

// The real user ID in the "Uid:" line of a process's status file; kUnknownUser when unreadable.
long ProcessUser(const std::filesystem::path& processDir);

#endif

}  // namespace tredbox
