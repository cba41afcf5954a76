// Whether the windows draw their own title bar: by platform and by what the Wayland
// compositor offers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/title_bar_choice.h"

namespace tredbox::testing {
namespace {

TEST(WindowsDrawOwnTitleBars, OnlyOnWaylandWhereTheCompositorOffersNoFrame) {
  const std::vector<std::string> gnome{"wl_compositor", "wl_shm", "xdg_wm_base", "wl_seat", "wl_output"};
  std::vector<std::string> kde = gnome;
  kde.insert(kde.begin() + 2, "org_kde_kwin_server_decoration_manager");
  kde.emplace_back(kServerDecorationGlobal);
  // The KDE protocol alone is not the one Qt 6.4 asks for: Qt still draws its frame.
  std::vector<std::string> onlyKdeProtocol = gnome;
  onlyKdeProtocol.emplace_back("org_kde_kwin_server_decoration_manager");
  struct Case {
    std::string platform;
    WaylandGlobals globals;
    bool ownBars;
    bool asked;  // whether the compositor was asked
  };
  const std::vector<Case> cases{
      {"wayland", gnome, true, true},
      {"wayland", kde, false, true},
      {"wayland", onlyKdeProtocol, true, true},
      {"wayland", std::vector<std::string>{}, true, true},
      {"wayland", std::nullopt, false, true},  // no answer: taken to draw the frame
      {"wayland-egl", gnome, true, true},
      {"wayland:option", gnome, true, true},
      {"wayland-egl", kde, false, true},
      {"xcb", gnome, false, false},
      {"xcb:option", gnome, false, false},
      {"offscreen", gnome, false, false},
      {"minimal", gnome, false, false},
      {"vnc", gnome, false, false},
      {"windows", gnome, false, false},
      {"waylandish", gnome, false, false},
      {"", gnome, false, false},
  };
  for (const Case& c : cases) {
    int asked = 0;
    const WaylandGlobalsProbe probe = [&] {
      ++asked;
      return c.globals;
    };
    const std::string globals =
        !c.globals ? "no answer" : c.globals->empty() ? "nothing" : c.globals->back() + ", ...";
    EXPECT_EQ(WindowsDrawOwnTitleBars(c.platform, probe), c.ownBars) << c.platform << " with " << globals;
    EXPECT_EQ(asked, c.asked ? 1 : 0) << c.platform;
  }
  EXPECT_FALSE(WindowsDrawOwnTitleBars("wayland", nullptr));
}

}  // namespace
}  // namespace tredbox::testing
