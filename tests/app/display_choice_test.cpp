// Where the window opens: each setting of a session against displays that answer or not,
// with the sockets and plugins of a made-up system.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/display_choice.h"

namespace tredbox::testing {
namespace {

// A made-up system: the sockets that accept, the TCP displays that accept, the plugins Qt
// has; every probe made is noted.
struct System {
  // Holds file paths and abstract names alike; an abstract name is written with a leading '@',
  // which makes it a different entry from the file of the same path.
  std::set<std::string> sockets;
  std::set<std::pair<std::string, int>> tcp;
  std::set<std::string> plugins{"xcb", "wayland", "offscreen", "minimal", "vnc", "eglfs"};
  // Socket paths and "host:port" strings share this list in the order they were asked. Plugin
  // lookups add nothing to it.
  std::vector<std::string> probed;

  // The three functions capture this, so the System must outlive the probes it hands out. They
  // read the sets at the moment of the call, which lets a test change what answers between two
  // choices.
  DisplayProbes Probes() {
    DisplayProbes probes;
    probes.unixSocketAnswers = [this](const std::string& path) {
      probed.push_back(path);
      return sockets.count(path) != 0;
    };
    probes.tcpAnswers = [this](const std::string& host, int port) {
      probed.push_back(host + ":" + std::to_string(port));
      return tcp.count({host, port}) != 0;
    };
    probes.platformInstalled = [this](const std::string& name) { return plugins.count(name) != 0; };
    return probes;
  }
};

constexpr const char* kRuntime = "/run/user/1000";
// Has to stay equal to kRuntime + "/" + the display name in BothNamed, since that is the path the
// choice is expected to put together.
const std::string kWaylandSocket = "/run/user/1000/wayland-0";
// Display :0 belongs to the socket X0; in the same way the cases below pair :5 with X5.
const std::string kXSocket = "/tmp/.X11-unix/X0";

// A desktop session with both displays named: the runtime folder, wayland-0 and :0.
DisplaySettings BothNamed() {
  // Only these three fields are set. No platform is asked for, so the cases built on this exercise
  // the automatic choice unless they add one.
  DisplaySettings settings;
  settings.xdgRuntimeDir = kRuntime;
  settings.waylandDisplay = "wayland-0";
  settings.display = ":0";
  return settings;
}

// Runs each row against its own made-up system and compares the platform chosen. The lines about
// failed displays are compared only in rows where nothing is found, so rows that fall back leave
// their list empty without claiming that nothing was tried.
TEST(ChooseDisplay, TakesTheFirstDisplayThatAnswersOrSaysWhatItTried) {
  struct Case {
    std::string name;
    DisplaySettings settings;
    std::set<std::string> sockets;
    std::string platform;              // empty: none answers
    std::vector<std::string> tried;    // the lines of what did not answer
  };
  // Takes the settings by value, so a row changes its own copy. The change is a generic parameter
  // because each lambda has its own type.
  auto with = [](DisplaySettings settings, auto change) {
    change(settings);
    return settings;
  };
  // Columns are name, settings, listening sockets, expected platform and expected lines. Without a
  // platform asked for, Wayland is expected before X. A platform named by the user limits the
  // choice to what was named: "wayland" with only X listening finds nothing, while "wayland;xcb"
  // ends at xcb. With the argument :5 and only X0 listening, the result is wayland, so the :0 of
  // the session does not stand in for :5.
  const std::vector<Case> cases{
      {"both answer: Wayland", BothNamed(), {kWaylandSocket, kXSocket}, "wayland", {}},
      {"stale Wayland falls back to X", BothNamed(), {kXSocket}, "xcb",
       {}},
      {"X through its abstract socket", BothNamed(), {"@" + kXSocket}, "xcb", {}},
      {"neither answers", BothNamed(), {}, "",
       {"Wayland (WAYLAND_DISPLAY=wayland-0): nothing answers at /run/user/1000/wayland-0",
        "X (DISPLAY=:0): no X server answers at /tmp/.X11-unix/X0"}},
      {"stale WAYLAND_DISPLAY alone", with(BothNamed(), [](auto& s) { s.display.reset(); }), {kXSocket}, "",
       {"Wayland (WAYLAND_DISPLAY=wayland-0): nothing answers at /run/user/1000/wayland-0"}},
      {"WAYLAND_DISPLAY without XDG_RUNTIME_DIR",
       with(BothNamed(), [](auto& s) { s.xdgRuntimeDir.reset(); s.display.reset(); }), {kWaylandSocket}, "",
       {"Wayland (WAYLAND_DISPLAY=wayland-0): XDG_RUNTIME_DIR is not set, so the socket of wayland-0 cannot be "
        "found"}},
      {"an absolute WAYLAND_DISPLAY needs no runtime folder",
       with(BothNamed(), [](auto& s) { s.xdgRuntimeDir.reset(); s.waylandDisplay = "/tmp/w/sock"; }),
       {"/tmp/w/sock"}, "wayland", {}},
      {"DISPLAY with no X server", with(BothNamed(), [](auto& s) { s.waylandDisplay.reset(); }), {}, "",
       {"X (DISPLAY=:0): no X server answers at /tmp/.X11-unix/X0"}},
      {"a screen number is not part of the socket",
       with(BothNamed(), [](auto& s) { s.waylandDisplay.reset(); s.display = ":0.1"; }), {kXSocket}, "xcb", {}},
      {"nothing named", DisplaySettings{}, {kWaylandSocket, kXSocket}, "",
       {"neither WAYLAND_DISPLAY nor DISPLAY is set"}},
      {"empty values count as unset",
       with(DisplaySettings{}, [](auto& s) { s.waylandDisplay = ""; s.display = ""; s.qtQpaPlatform = ""; }),
       {kWaylandSocket, kXSocket}, "", {"neither WAYLAND_DISPLAY nor DISPLAY is set"}},
      {"QT_QPA_PLATFORM=xcb on a Wayland-only session",
       with(BothNamed(), [](auto& s) { s.display.reset(); s.qtQpaPlatform = "xcb"; }), {kWaylandSocket}, "",
       {"X (QT_QPA_PLATFORM=xcb): DISPLAY is not set"}},
      {"QT_QPA_PLATFORM=wayland does not fall back",
       with(BothNamed(), [](auto& s) { s.qtQpaPlatform = "wayland"; }), {kXSocket}, "",
       {"Wayland (QT_QPA_PLATFORM=wayland): nothing answers at /run/user/1000/wayland-0"}},
      {"a named list is tried in its order",
       with(BothNamed(), [](auto& s) { s.qtQpaPlatform = "wayland;xcb"; }), {kXSocket}, "xcb", {}},
      {"-platform comes before QT_QPA_PLATFORM",
       with(BothNamed(), [](auto& s) { s.qtQpaPlatform = "xcb"; s.platformArgument = "wayland"; }),
       {kWaylandSocket}, "wayland", {}},
      {"Wayland named without WAYLAND_DISPLAY uses wayland-0",
       with(BothNamed(), [](auto& s) { s.waylandDisplay.reset(); s.qtQpaPlatform = "wayland"; }), {}, "",
       {"Wayland (QT_QPA_PLATFORM=wayland): nothing answers at /run/user/1000/wayland-0 (WAYLAND_DISPLAY is not "
        "set)"}},
      {"offscreen needs no display", with(DisplaySettings{}, [](auto& s) { s.qtQpaPlatform = "offscreen"; }), {},
       "offscreen", {}},
      {"minimal, with its options kept", with(DisplaySettings{}, [](auto& s) { s.platformArgument = "minimal:x=1"; }),
       {}, "minimal:x=1", {}},
      {"vnc needs no display", with(DisplaySettings{}, [](auto& s) { s.qtQpaPlatform = "vnc"; }), {}, "vnc", {}},
      {"a platform Qt has no plugin for", with(DisplaySettings{}, [](auto& s) { s.qtQpaPlatform = "cocoa"; }), {}, "",
       {"platform cocoa (QT_QPA_PLATFORM=cocoa): Qt has no platform plugin of that name"}},
      {"-display names the X display and comes first",
       with(BothNamed(), [](auto& s) { s.displayArgument = ":5"; }), {kWaylandSocket, "/tmp/.X11-unix/X5"}, "xcb",
       {}},
      {"-display with no X server, then the session's Wayland",
       with(BothNamed(), [](auto& s) { s.displayArgument = ":5"; }), {kWaylandSocket, kXSocket}, "wayland", {}},
      {"a malformed DISPLAY", with(DisplaySettings{}, [](auto& s) { s.display = "nonsense"; }), {}, "",
       {"X (DISPLAY=nonsense): DISPLAY \"nonsense\" is not an X display name such as :0 or host:0"}},
      {"a socket path as DISPLAY",
       with(DisplaySettings{}, [](auto& s) { s.display = "/tmp/launch-1/org.x:0"; }), {"/tmp/launch-1/org.x"}, "xcb",
       {}},
      {"a compositor's own connection is not probed",
       with(DisplaySettings{}, [](auto& s) { s.waylandSocket = "5"; }), {}, "wayland", {}},
  };
  for (const Case& c : cases) {
    // A new system for each row keeps sockets and noted probes from carrying over to the next.
    System system;
    system.sockets = c.sockets;
    const DisplayChoice choice = ChooseDisplay(c.settings, system.Probes());
    EXPECT_EQ(choice.platform, c.platform) << c.name;
    // Found() has to agree with the platform text: true exactly when a platform was chosen.
    EXPECT_EQ(choice.Found(), !c.platform.empty()) << c.name;
    if (c.platform.empty()) {
      EXPECT_EQ(choice.tried, c.tried) << c.name;
    }
  }
}

// A display with a host name is reached over TCP at port 6000 plus the display number. The screen
// number after the dot plays no part, so localhost:10.0 leads to 6010.
TEST(ChooseDisplay, ARemoteXDisplayIsAskedOverTcp) {
  DisplaySettings settings;
  settings.display = "localhost:10.0";  // as ssh -X sets it
  System system;
  // Nothing listens yet. This first call fails and leaves its probe in the list for the next
  // check.
  EXPECT_FALSE(ChooseDisplay(settings, system.Probes()).Found());
  // Comparing the whole list shows that one probe was made and that no local socket such as X10
  // was asked first.
  EXPECT_EQ(system.probed, std::vector<std::string>{"localhost:6010"});
  // The same settings now succeed, because the new probes read the set that has just been
  // extended.
  system.tcp.insert({"localhost", 6010});
  EXPECT_EQ(ChooseDisplay(settings, system.Probes()).platform, "xcb");

  // The "tcp/" prefix is not part of the host: the message below names far.example and port 6000 +
  // 2 = 6002, but repeats DISPLAY as it was written.
  settings.display = "tcp/far.example:2";
  system.probed.clear();
  const DisplayChoice choice = ChooseDisplay(settings, system.Probes());
  EXPECT_EQ(choice.tried,
            std::vector<std::string>{"X (DISPLAY=tcp/far.example:2): no X server answers at far.example, TCP port 6002"});
}

// An answering socket is not enough; the matching platform plugin must be present too. Both
// sockets listen here, so the missing plugin alone decides the outcome.
TEST(ChooseDisplay, AnAnsweringDisplayWithoutQtsPluginForItIsNoDisplay) {
  System system;
  system.sockets = {kWaylandSocket, kXSocket};
  system.plugins.erase("wayland");
  // The session's X takes over...
  EXPECT_EQ(ChooseDisplay(BothNamed(), system.Probes()).platform, "xcb");
  // ...and without it the program says what to install.
  DisplaySettings waylandOnly = BothNamed();
  // With DISPLAY gone, X is no candidate although its socket still listens.
  waylandOnly.display.reset();
  const DisplayChoice choice = ChooseDisplay(waylandOnly, system.Probes());
  // The text differs from "nothing answers" on purpose of telling the two causes apart: here the
  // cure is installing a package, not starting a display.
  EXPECT_EQ(choice.tried, std::vector<std::string>{"Wayland (WAYLAND_DISPLAY=wayland-0): the display answers, but Qt's "
                                                   "Wayland platform plugin is not installed (qt6-wayland)"});
}

// The default system has its plugins but no listening socket, so both named displays fail and each
// leaves a line.
TEST(ChooseDisplay, TheMessageNamesEveryDisplayTried) {
  System system;
  const DisplayChoice choice = ChooseDisplay(BothNamed(), system.Probes());
  // Pins the whole layout: a heading, the failed displays indented by two spaces in the order
  // tried, then the advice, with a newline at the end.
  EXPECT_EQ(NoDisplayMessage(choice),
            "tredbox: no display to open the window on:\n"
            "  Wayland (WAYLAND_DISPLAY=wayland-0): nothing answers at /run/user/1000/wayland-0\n"
            "  X (DISPLAY=:0): no X server answers at /tmp/.X11-unix/X0\n"
            "Start it from a desktop session, or use tredbox-cli in a terminal.\n");
}

}  // namespace
}  // namespace tredbox::testing
