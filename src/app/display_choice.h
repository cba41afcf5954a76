#pragma once
// Where the window opens, decided before Qt starts: Qt aborts the program when the
// platform it is told to use cannot reach its display, with advice ("reinstalling the
// application may fix this problem") that is wrong in every such case. So the program
// tries the displays itself, in the order Qt would be told to, and hands Qt only one that
// answers; when none does, it says what it tried and ends.
//
// The displays, in order:
// - the platforms named with -platform, or else in QT_QPA_PLATFORM (either may be a list
//   separated by ';'): only those;
// - otherwise the session's: Wayland when WAYLAND_DISPLAY is set, then X when DISPLAY is
//   set (or -display names an X display, which then comes first).
// A Wayland display answers when its socket accepts a connection: WAYLAND_DISPLAY
// ("wayland-0" when unset) below XDG_RUNTIME_DIR, or WAYLAND_DISPLAY itself when it is an
// absolute path. An X display answers when its server accepts a connection: ":n" at
// /tmp/.X11-unix/Xn (or its abstract twin), "host:n" at TCP port 6000 + n of the host.
// offscreen, minimal and vnc need no display. Every platform also needs Qt's plugin for it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tredbox {

// What the program reads to decide; nullopt: not set.
struct DisplaySettings {
  std::optional<std::string> platformArgument;  // -platform NAME
  std::optional<std::string> displayArgument;   // -display NAME (Qt's X platform)
  std::optional<std::string> qtQpaPlatform;     // QT_QPA_PLATFORM
  std::optional<std::string> waylandDisplay;    // WAYLAND_DISPLAY
  std::optional<std::string> waylandSocket;     // WAYLAND_SOCKET (a connection the compositor handed over)
  std::optional<std::string> xdgRuntimeDir;     // XDG_RUNTIME_DIR
  std::optional<std::string> display;           // DISPLAY
};

// How the program looks at the system; the tests put their own in.
struct DisplayProbes {
  // Whether a stream socket at `path` accepts a connection; a path beginning with '@'
  // names a socket in the abstract namespace.
  std::function<bool(const std::string& path)> unixSocketAnswers;
  // Whether `host` accepts a TCP connection on `port`.
  std::function<bool(const std::string& host, int port)> tcpAnswers;
  // Whether Qt has a platform plugin for `platform` (a name such as "wayland" or "xcb").
  std::function<bool(const std::string& platform)> platformInstalled;
};

struct DisplayChoice {
  // The platform Qt is to use, as it was named (with its ":options"); empty: none answers.
  std::string platform;
  // One line per display tried that does not answer, and why.
  std::vector<std::string> tried;

  bool Found() const { return !platform.empty(); }
};

DisplayChoice ChooseDisplay(const DisplaySettings& settings, const DisplayProbes& probes);

// What the program says when no display answers (several lines, each ending in '\n').
std::string NoDisplayMessage(const DisplayChoice& choice);

// The settings of this process's environment, with the command line's values given.
DisplaySettings DisplaySettingsFromEnvironment(std::optional<std::string> platformArgument,
                                               std::optional<std::string> displayArgument);

// The probes on this system's sockets. Its `platformInstalled` says yes to every
// platform: the window program puts in Qt's own look-up (QtPlatformPluginInstalled).
DisplayProbes SystemDisplayProbes();

}  // namespace tredbox
