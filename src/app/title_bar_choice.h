#pragma once
// Whether the program's windows draw a title bar of their own. On Wayland the frame is
// drawn by the compositor only where it offers the decoration protocol
// (zxdg_decoration_manager_v1: KDE, the wlroots compositors); elsewhere (GNOME, weston)
// Qt draws it, and Qt 6.4's frame shows a maximise box on every window, fixed size or not,
// and close and minimise boxes whatever the window's flags say. There the windows go
// without Qt's frame and draw their own bar, with the boxes each window has on other
// systems. On X11, on Windows and on the platforms without a display nothing changes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tredbox {

// The interface names of the globals the Wayland compositor offers; nullopt when it could
// not be asked.
using WaylandGlobals = std::optional<std::vector<std::string>>;
using WaylandGlobalsProbe = std::function<WaylandGlobals()>;

// The global through which a Wayland compositor offers to draw the windows' frames.
inline constexpr const char* kServerDecorationGlobal = "zxdg_decoration_manager_v1";

// Whether Qt's platform `platform` (as the display choice names it: "wayland",
// "wayland-egl", "xcb", with or without ":options") draws the frame itself, so that the
// windows draw their own title bar. `waylandGlobals` is asked on Wayland only. A
// compositor that cannot be asked is taken to draw the frame: two title bars would be
// worse than a maximise box that the window undoes.
bool WindowsDrawOwnTitleBars(const std::string& platform, const WaylandGlobalsProbe& waylandGlobals);

// The globals of the compositor at `display` (a socket name below XDG_RUNTIME_DIR or an
// absolute path; nullptr: WAYLAND_DISPLAY, else "wayland-0"), asked through a connection
// of its own that is closed again. nullopt when none answers.
WaylandGlobals WaylandGlobalNames(const char* display);

// The globals of the session's compositor, the one Qt connects to. When the compositor
// handed the program a connection (WAYLAND_SOCKET), that connection is Qt's alone: nullopt.
WaylandGlobals SessionWaylandGlobals();

}  // namespace tredbox
