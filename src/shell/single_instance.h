#pragma once
// The single-instance guard: a second copy of the program, recognised by the file name
// of its executable (without extension), refuses to start. On Linux the running
// processes are read from the process table under /proc; a process's short name there
// is cut at 15 characters, so the executable's full file name is compared instead.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/user_messages.h"

namespace tredbox {

struct RunningProcess {
  int pid = 0;
  std::string executable;  // full path as the process table gives it
  friend bool operator==(const RunningProcess&, const RunningProcess&) = default;
};

// The name a process goes by: its executable's file name without the extension, with a
// " (deleted)" mark (the file was replaced while it ran) taken off.
std::string ProcessNameOf(const std::string& executable);

// Every process of the table under `procRoot` whose executable can be told: from the
// exe link, or else (another user's process) from the first word of its command line.
std::vector<RunningProcess> ListRunningProcesses(const std::filesystem::path& procRoot = "/proc");

// The processes whose name equals `name`.
std::vector<RunningProcess> ProcessesNamed(const std::vector<RunningProcess>& processes, const std::string& name);

// This process's executable as the process table names it; empty when unknown.
std::string OwnExecutable(const std::filesystem::path& procRoot = "/proc");

// True when two or more processes (this one included) carry this program's name.
bool AnotherCopyIsRunning(const std::filesystem::path& procRoot = "/proc");

// What a second copy shows before it ends.
UserMessage AlreadyRunningMessage();

}  // namespace tredbox
