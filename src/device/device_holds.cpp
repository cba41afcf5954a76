/*
 * Counts open handles per path and destroys a path's hold when the count reaches zero. Keep stores
 * the hold with the count untouched, and Add must follow for each opened handle, or DropIfUnused
 * releases it.
 */
#include "device/device_holds.h"

namespace tredbox {

void DeviceHolds::Keep(const std::string& path, std::unique_ptr<HeldDevice> hold) {
  held_[path].hold = std::move(hold);
}

void DeviceHolds::Add(Handle handle, const std::string& path) {
  ++held_[path].handles;
  pathOf_[handle] = path;
}

void DeviceHolds::Remove(Handle handle) {
  const auto found = pathOf_.find(handle);
  if (found == pathOf_.end()) return;
  // Copied because erasing the entry destroys the string it refers to.
  const std::string path = found->second;
  pathOf_.erase(found);
  const auto held = held_.find(path);
  if (held != held_.end() && --held->second.handles <= 0) held_.erase(held);
}

void DeviceHolds::DropIfUnused(const std::string& path) {
  const auto held = held_.find(path);
  if (held != held_.end() && held->second.handles <= 0) held_.erase(held);
}

}  // namespace tredbox
