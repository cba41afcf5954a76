#include "app/title_bar_choice.h"

#include <algorithm>

namespace tredbox {

namespace {

// Whether the platform's name (before any ":options") is Qt's Wayland platform or one of
// its variants (wayland-egl, wayland-xcomposite-glx, ...).
bool IsWayland(const std::string& platform) {
  const std::string name = platform.substr(0, platform.find(':'));
  return name == "wayland" || name.rfind("wayland-", 0) == 0;
}

}  // namespace

bool WindowsDrawOwnTitleBars(const std::string& platform, const WaylandGlobalsProbe& waylandGlobals) {
  if (!IsWayland(platform) || !waylandGlobals) return false;
  const WaylandGlobals globals = waylandGlobals();
  if (!globals) return false;
  return std::find(globals->begin(), globals->end(), kServerDecorationGlobal) == globals->end();
}

}  // namespace tredbox
