// The Wayland compositor's globals, read from its registry over a connection of the
// program's own, before Qt connects.
#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>

#include "app/title_bar_choice.h"

namespace tredbox {

namespace {

void OnGlobal(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  static_cast<std::vector<std::string>*>(data)->emplace_back(interface);
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

}  // namespace

WaylandGlobals WaylandGlobalNames(const char* display) {
  wl_display* connection = wl_display_connect(display);
  if (connection == nullptr) return std::nullopt;
  std::vector<std::string> names;
  wl_registry* registry = wl_display_get_registry(connection);
  bool answered = false;
  if (registry != nullptr) {
    wl_registry_add_listener(registry, &kRegistryListener, &names);
    // Every global is announced before the answer to the round trip.
    answered = wl_display_roundtrip(connection) >= 0;
    wl_registry_destroy(registry);
  }
  wl_display_disconnect(connection);
  if (!answered) return std::nullopt;
  return names;
}

WaylandGlobals SessionWaylandGlobals() {
  if (const char* handedOver = std::getenv("WAYLAND_SOCKET"); handedOver != nullptr && *handedOver != '\0')
    return std::nullopt;
  return WaylandGlobalNames(nullptr);
}

}  // namespace tredbox
