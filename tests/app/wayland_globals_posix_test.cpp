// The Wayland registry as the program reads it: a compositor of the test's own (libwayland's
// server side, on a socket in a temporary folder) offering the globals each case names.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server-core.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "app/title_bar_choice.h"
#include "support/temp_dir.h"

namespace tredbox::testing {
namespace {

// A compositor that offers `globals` (version 1 of each, nothing behind them) at `path`
// while it lives.
class Compositor {
 public:
  Compositor(const std::string& path, const std::vector<std::string>& globals) : display_(wl_display_create()) {
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(::listen(listening, 4), 0);
    EXPECT_EQ(wl_display_add_socket_fd(display_, listening), 0);  // the display owns it now
    for (const std::string& name : globals) {
      names_.push_back(name);
      interfaces_.push_back(wl_interface{names_.back().c_str(), 1, 0, nullptr, 0, nullptr});
      wl_global_create(display_, &interfaces_.back(), 1, nullptr, [](wl_client*, void*, std::uint32_t, std::uint32_t) {});
    }
    serving_ = std::thread([this] {
      wl_event_loop* loop = wl_display_get_event_loop(display_);
      while (!stop_) {
        wl_event_loop_dispatch(loop, 10);
        wl_display_flush_clients(display_);
      }
    });
  }
  ~Compositor() {
    stop_ = true;
    serving_.join();
    // A client whose hang-up the loop has not seen yet is still the display's: end it too.
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
  }
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

 private:
  wl_display* display_;
  std::deque<std::string> names_;
  std::deque<wl_interface> interfaces_;
  std::atomic<bool> stop_{false};
  std::thread serving_;
};

TEST(WaylandGlobalNames, ListsWhatTheCompositorOffers) {
  TempDir dir;
  const std::vector<std::vector<std::string>> offers{
      {"wl_compositor", "xdg_wm_base", kServerDecorationGlobal},
      {"wl_compositor", "wl_shm", "xdg_wm_base", "wl_seat"},
      {},
  };
  int n = 0;
  for (const std::vector<std::string>& offer : offers) {
    const std::string path = (dir.path() / ("wayland-" + std::to_string(++n))).string();
    const Compositor compositor(path, offer);
    const WaylandGlobals names = WaylandGlobalNames(path.c_str());
    ASSERT_TRUE(names.has_value()) << path;
    EXPECT_EQ(*names, offer);
  }
}

TEST(WaylandGlobalNames, NothingWhereNoCompositorAnswers) {
  TempDir dir;
  EXPECT_FALSE(WaylandGlobalNames((dir.path() / "wayland-gone").c_str()).has_value());
}

// A connection the compositor handed over is Qt's: the program neither takes it nor
// speaks on it.
TEST(SessionWaylandGlobals, LeavesAHandedOverConnectionAlone) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
  ::close(pair[1]);
  const std::string fd = std::to_string(pair[0]);
  ::setenv("WAYLAND_SOCKET", fd.c_str(), 1);

  EXPECT_FALSE(SessionWaylandGlobals().has_value());

  const char* left = std::getenv("WAYLAND_SOCKET");
  EXPECT_TRUE(left != nullptr && fd == left);
  EXPECT_NE(::fcntl(pair[0], F_GETFD), -1);
  ::unsetenv("WAYLAND_SOCKET");
  ::close(pair[0]);
}

}  // namespace
}  // namespace tredbox::testing
