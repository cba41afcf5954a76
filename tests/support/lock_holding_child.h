#pragma once
// A real process that holds an exclusive flock on a file until it is killed: the holder
// another program meets. It may run as another user (the tests run as root), and it
// goes by a name of its own in the process table. Linux only.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace tredbox::testing {

inline constexpr const char* kLockHoldingChildName = "lock-holder";

class LockHoldingChild {
 public:
  // Holds `file` (opened for reading, never created); `user` >= 0: as that user, which
  // it becomes once the file is open.
  explicit LockHoldingChild(const std::filesystem::path& file, long user = -1) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::close(ready[0]);
      ::prctl(PR_SET_NAME, kLockHoldingChildName, 0, 0, 0);
      const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW);
      if (fd < 0) ::_exit(120);
      if (user >= 0 && (::setgid(static_cast<gid_t>(user)) != 0 || ::setuid(static_cast<uid_t>(user)) != 0)) ::_exit(121);
      const char answer = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(122);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    const bool told = ::read(ready[0], &answer, 1) == 1;
    ::close(ready[0]);
    if (!told || answer != 'y') {
      Kill();
      throw std::runtime_error("the child could not lock " + file.string());
    }
  }
  ~LockHoldingChild() { Kill(); }
  LockHoldingChild(const LockHoldingChild&) = delete;
  LockHoldingChild& operator=(const LockHoldingChild&) = delete;

  long Pid() const { return static_cast<long>(pid_); }
  // Ends it at once (as kill -9 does) and waits until it is gone; its lock goes with it.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace tredbox::testing
