#include "app/single_instance.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tredbox {

namespace {

std::string ReadLink(const std::filesystem::path& link) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(link, error);
  return error ? std::string() : target.string();
}

// The first NUL-terminated word of a command line file.
std::string FirstCommandWord(const std::filesystem::path& cmdline) {
  std::ifstream in(cmdline, std::ios::binary);
  if (!in) return {};
  std::string text(std::istreambuf_iterator<char>(in), {});
  const std::size_t end = text.find('\0');
  return end == std::string::npos ? text : text.substr(0, end);
}

bool IsProcessId(const std::string& name, int& pid) {
  if (name.empty() || name.size() > 9) return false;
  pid = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return false;
    pid = pid * 10 + (c - '0');
  }
  return true;
}

// The executable of the process under `processDir`: its exe link, or else (another user's
// process) the first word of its command line; empty for a kernel thread or a process
// that has just ended.
std::string ExecutableOf(const std::filesystem::path& processDir) {
  std::string executable = ReadLink(processDir / "exe");
  if (executable.empty()) executable = FirstCommandWord(processDir / "cmdline");
  return executable;
}

// Every process of the table whose executable can be told and `wanted` accepts, with its
// user. The status file is read only for the processes taken.
template <typename Wanted>
std::vector<RunningProcess> ListProcesses(const std::filesystem::path& procRoot, const Wanted& wanted) {
  std::vector<RunningProcess> processes;
  std::error_code error;
  for (std::filesystem::directory_iterator it(procRoot, error), end; !error && it != end; it.increment(error)) {
    int pid = 0;
    if (!IsProcessId(it->path().filename().string(), pid)) continue;
    std::string executable = ExecutableOf(it->path());
    if (executable.empty() || !wanted(executable)) continue;
    processes.push_back({pid, std::move(executable), ProcessUser(it->path())});
  }
  return processes;
}

}  // namespace

std::string ProcessNameOf(const std::string& executable) {
  std::string path = executable;
  const std::string deletedMark = " (deleted)";
  if (path.size() > deletedMark.size() && path.compare(path.size() - deletedMark.size(), deletedMark.size(),
                                                       deletedMark) == 0) {
    path.resize(path.size() - deletedMark.size());
  }
  return std::filesystem::path(path).stem().string();
}

std::vector<RunningProcess> ListRunningProcesses(const std::filesystem::path& procRoot) {
  return ListProcesses(procRoot, [](const std::string&) { return true; });
}

std::vector<RunningProcess> RunningProcessesNamed(const std::string& name, const std::filesystem::path& procRoot) {
  return ListProcesses(procRoot, [&name](const std::string& executable) { return ProcessNameOf(executable) == name; });
}

std::vector<RunningProcess> ProcessesNamed(const std::vector<RunningProcess>& processes, const std::string& name) {
  std::vector<RunningProcess> named;
  for (const RunningProcess& process : processes)
    if (ProcessNameOf(process.executable) == name) named.push_back(process);
  return named;
}

std::string OwnExecutable(const std::filesystem::path& procRoot) { return ReadLink(procRoot / "self" / "exe"); }

long ProcessUser(const std::filesystem::path& processDir) {
  std::ifstream in(processDir / "status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("Uid:", 0) != 0) continue;
    // "Uid:\treal\teffective\tsaved\tfilesystem": the first number is the real user.
    std::size_t at = 4;
    while (at < line.size() && (line[at] == '\t' || line[at] == ' ')) ++at;
    long user = 0;
    bool digits = false;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
      user = user * 10 + (line[at] - '0');
      digits = true;
      if (user > 0xFFFFFFFFL) return kUnknownUser;
    }
    return digits ? user : kUnknownUser;
  }
  return kUnknownUser;
}

// Two or more copies of this user count, this one included.
bool AnotherCopyIsRunning(const std::filesystem::path& procRoot) {
  const std::string own = OwnExecutable(procRoot);
  if (own.empty()) return false;
  const long ownUser = ProcessUser(procRoot / "self");
  std::size_t sameUser = 0;
  for (const RunningProcess& process : RunningProcessesNamed(ProcessNameOf(own), procRoot))
    if (ownUser == kUnknownUser || process.user == ownUser) ++sameUser;
  return sameUser >= 2;
}

}  // namespace tredbox
