#pragma once
// Runs the built tredbox-cli in a temporary working directory, with standard input from
// /dev/null (no terminal), and collects its exit code, standard output and standard
// error; reads the request traces it writes.

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

#ifndef TREDBOX_CLI_BINARY
#error "TREDBOX_CLI_BINARY must name the tredbox-cli executable"
#endif

namespace tredbox::testing {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

#ifdef _WIN32
// Windows: the tool is started with CreateProcessW, its standard handles on the files; the
// console's CR LF line ends are read as LF, as the tool writes them.
class CliProcess {
 public:
  // Starts tredbox-cli with `arguments` in `directory`, standard input from `input`
  // (none: NUL). A relative TREDBOX_CLI_BINARY is taken from the test program's own folder.
  CliProcess(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
             const std::filesystem::path& input = {})
      : outFile_(directory / ("out-" + std::to_string(counter_) + ".txt")),
        errFile_(directory / ("err-" + std::to_string(counter_) + ".txt")) {
    ++counter_;
    std::filesystem::path binary = std::filesystem::u8path(TREDBOX_CLI_BINARY);
    if (binary.is_relative()) {
      wchar_t own[MAX_PATH * 4];
      const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH * 4);
      binary = (std::filesystem::path(std::wstring(own, length)).parent_path() / binary).lexically_normal();
    }
    std::wstring commandLine = Quote(binary.wstring());
    for (const std::string& argument : arguments)
      commandLine += L" " + Quote(std::filesystem::u8path(argument).wstring());

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE in = CreateFileW(input.empty() ? L"NUL" : input.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                                  0, nullptr);
    const HANDLE out = CreateFileW(outFile_.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, CREATE_ALWAYS, 0, nullptr);
    const HANDLE err = CreateFileW(errFile_.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    const std::wstring folder = directory.wstring();
    const BOOL started = CreateProcessW(binary.wstring().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, folder.c_str(), &startup, &process_);
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    if (!started) throw std::runtime_error("CreateProcessW failed: " + std::to_string(GetLastError()));
    CloseHandle(process_.hThread);
  }
  ~CliProcess() {
    if (process_.hProcess != nullptr) CloseHandle(process_.hProcess);
  }
  CliProcess(const CliProcess&) = delete;
  CliProcess& operator=(const CliProcess&) = delete;

  std::string OutputSoFar() const { return Lf(ReadFile(outFile_)); }
  long Pid() const { return static_cast<long>(process_.dwProcessId); }
  // Ends a run that goes on until it is stopped (Ctrl+C cannot reach it here).
  void Stop() { TerminateProcess(process_.hProcess, 130); }

  // Waits for the end (ending the process after `limit`) and collects the run.
  CliRun Finish(std::chrono::seconds limit = std::chrono::seconds(60)) {
    CliRun run;
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count() * 1000)) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 255);
      WaitForSingleObject(process_.hProcess, INFINITE);
    }
    DWORD code = 0;
    run.exitCode = GetExitCodeProcess(process_.hProcess, &code) ? static_cast<int>(code) : -1;
    run.out = Lf(ReadFile(outFile_));
    run.err = Lf(ReadFile(errFile_));
    return run;
  }

 private:
  // One argument as the C run-time's command line parser reads it back.
  static std::wstring Quote(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
      if (c == L'\\') {
        ++backslashes;
        continue;
      }
      quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
      backslashes = 0;
      quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
  }
  static std::string Lf(std::string text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];
    return lf;
  }

  static inline int counter_ = 0;
  std::filesystem::path outFile_;
  std::filesystem::path errFile_;
  PROCESS_INFORMATION process_{};
};
#else
class CliProcess {
 public:
  // Starts tredbox-cli with `arguments` in `directory`, standard input from `input`
  // (none: /dev/null).
  CliProcess(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
             const std::filesystem::path& input = {})
      : outFile_(directory / ("out-" + std::to_string(counter_) + ".txt")),
        errFile_(directory / ("err-" + std::to_string(counter_) + ".txt")) {
    ++counter_;
    std::vector<std::string> argv{TREDBOX_CLI_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      if (chdir(directory.c_str()) != 0) _exit(126);
      const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
      const int out = open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0) _exit(126);
      dup2(in, 0);
      dup2(out, 1);
      dup2(err, 2);
      std::vector<char*> pointers;
      for (std::string& argument : argv) pointers.push_back(argument.data());
      pointers.push_back(nullptr);
      execv(pointers[0], pointers.data());
      _exit(127);
    }
  }

  std::string OutputSoFar() const { return ReadFile(outFile_); }

  void Signal(int signal) { kill(pid_, signal); }
  long Pid() const { return static_cast<long>(pid_); }
  // Ends a run that goes on until it is stopped, as Ctrl+C does.
  void Stop() { Signal(SIGINT); }

  // Waits for the end (killing the process after `limit`) and collects the run.
  CliRun Finish(std::chrono::seconds limit = std::chrono::seconds(60)) {
    CliRun run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(outFile_);
    run.err = ReadFile(errFile_);
    // Under the sanitizer build a report in the tool would otherwise hide behind an
    // expected failure code.
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("runtime error:"), std::string::npos) << run.err;
    return run;
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path outFile_;
  std::filesystem::path errFile_;
  pid_t pid_ = -1;
};

#endif

inline CliRun RunCli(const std::filesystem::path& directory, const std::vector<std::string>& arguments,
                     const std::filesystem::path& input = {}) {
  return CliProcess(directory, arguments, input).Finish();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// One line of a request trace.
struct TracedRequest {
  int device = 0;
  std::string request;  // 34 hex digits
};

struct Trace {
  std::vector<TracedRequest> requests;
  std::vector<nlohmann::json> finals;  // the "final" object of each device, in order

  // The requests one device received, in order.
  std::vector<std::string> Of(int device) const {
    std::vector<std::string> of;
    for (const TracedRequest& request : requests)
      if (request.device == device) of.push_back(request.request);
    return of;
  }
  // The requests with a command code (the second byte, two hex digits) among `codes`.
  std::vector<std::string> WithCommand(const std::vector<std::string>& codes) const {
    std::vector<std::string> found;
    for (const TracedRequest& request : requests)
      for (const std::string& code : codes)
        if (request.request.substr(2, 2) == code) found.push_back(request.request);
    return found;
  }
};

// A missing file reads as an empty trace.
inline Trace ReadTrace(const std::filesystem::path& file) {
  Trace trace;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const nlohmann::json object = nlohmann::json::parse(line);
    if (object.contains("request")) {
      trace.requests.push_back({object["device"].get<int>(), object["request"].get<std::string>()});
    } else {
      trace.finals.push_back(object["final"]);
    }
  }
  return trace;
}

}  // namespace tredbox::testing
