// The display probes against real sockets: one that listens, one whose listener has gone,
// a file that is no socket, a folder, the abstract namespace, and TCP ports.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "app/display_choice.h"
#include "support/temp_dir.h"

namespace tredbox::testing {
namespace {

// A listening stream socket, closed at the end. `path` beginning with '@' is abstract.
class Listener {
 public:
  explicit Listener(const std::string& path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const bool abstract = path.front() == '@';
    if (abstract) address.sun_path[0] = '\0';
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 0 : 1));
    listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 4) == 0;
  }
  // A TCP listener on the loopback address, on a port the system picks.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(fd_, 4) == 0 &&
                 ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { Close(); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  bool Listening() const { return listening_; }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  bool listening_ = false;
  int port_ = 0;
};

TEST(SystemDisplayProbes, AUnixSocketAnswersOnlyWhileSomethingListensOnIt) {
  const DisplayProbes probes = SystemDisplayProbes();
  TempDir dir;
  const std::string socket = (dir.path() / "wayland-7").string();
  {
    Listener listener(socket);
    ASSERT_TRUE(listener.Listening());
    EXPECT_TRUE(probes.unixSocketAnswers(socket));
  }
  // The socket file stays behind its closed listener, as a crashed compositor leaves it.
  ASSERT_TRUE(std::filesystem::exists(socket));
  EXPECT_FALSE(probes.unixSocketAnswers(socket));

  const std::filesystem::path file = dir.path() / "plain";
  WriteFile(file, "not a socket");
  EXPECT_FALSE(probes.unixSocketAnswers(file.string()));
  EXPECT_FALSE(probes.unixSocketAnswers(dir.path().string()));
  EXPECT_FALSE(probes.unixSocketAnswers((dir.path() / "missing").string()));
  EXPECT_FALSE(probes.unixSocketAnswers(""));
  EXPECT_FALSE(probes.unixSocketAnswers("/" + std::string(200, 'x')));  // longer than a socket address holds
}

TEST(SystemDisplayProbes, AnAbstractSocketAnswersByItsName) {
  const DisplayProbes probes = SystemDisplayProbes();
  const std::string name = "@/tmp/tredbox-test-abstract-" + std::to_string(::getpid());
  EXPECT_FALSE(probes.unixSocketAnswers(name));
  Listener listener(name);
  ASSERT_TRUE(listener.Listening());
  EXPECT_TRUE(probes.unixSocketAnswers(name));
  EXPECT_FALSE(probes.unixSocketAnswers(name.substr(1))) << "the file of the same name does not exist";
}

TEST(SystemDisplayProbes, ATcpDisplayAnswersOnlyWhileItsPortListens) {
  const DisplayProbes probes = SystemDisplayProbes();
  Listener listener;
  ASSERT_TRUE(listener.Listening());
  const int port = listener.Port();
  EXPECT_TRUE(probes.tcpAnswers("127.0.0.1", port));
  EXPECT_TRUE(probes.tcpAnswers("localhost", port));
  listener.Close();
  EXPECT_FALSE(probes.tcpAnswers("127.0.0.1", port));
}

}  // namespace
}  // namespace tredbox::testing
