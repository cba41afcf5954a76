// The display probes on this system: a connection to a stream socket, opened and closed
// at once, without a word of the display's protocol.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include "app/display_choice.h"

namespace tredbox {

namespace {

// How long a TCP display may take to accept.
constexpr int kTcpWaitMs = 3000;

// Whether a non-blocking connect on `fd` to `address` succeeds within `waitMs`.
bool Connects(int fd, const sockaddr* address, socklen_t length, int waitMs) {
  if (::connect(fd, address, length) == 0) return true;
  // A listening socket whose queue is full is there all the same.
  if (errno == EAGAIN) return true;
  if (errno != EINPROGRESS) return false;
  pollfd waiting{fd, POLLOUT, 0};
  if (::poll(&waiting, 1, waitMs) != 1) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool UnixSocketAnswers(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  const bool abstract = path.front() == '@';
  if (abstract) address.sun_path[0] = '\0';
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 0 : 1));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const bool answers = Connects(fd, reinterpret_cast<const sockaddr*>(&address), length, kTcpWaitMs);
  ::close(fd);
  return answers;
}

bool TcpAnswers(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool answers = false;
  for (const addrinfo* at = found; at != nullptr && !answers; at = at->ai_next) {
    const int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, at->ai_protocol);
    if (fd < 0) continue;
    answers = Connects(fd, at->ai_addr, at->ai_addrlen, kTcpWaitMs);
    ::close(fd);
  }
  ::freeaddrinfo(found);
  return answers;
}

}  // namespace

DisplayProbes SystemDisplayProbes() {
  DisplayProbes probes;
  probes.unixSocketAnswers = UnixSocketAnswers;
  probes.tcpAnswers = TcpAnswers;
  probes.platformInstalled = [](const std::string&) { return true; };
  return probes;
}

}  // namespace tredbox
