#pragma once
// The devices a platform holds for its open handles: the first handle opened on a path
// takes the hold (the platform's own kind: a lock on the device node, a named mutex, a
// lock file), the handles after it share it, and closing the last one lets it go. A
// process thus holds each foot switch once, however many handles it opens on it.

#include <map>
#include <memory>
#include <string>

#include "device/device_holder.h"
#include "device/hid_platform.h"

namespace tredbox {

class DeviceHolds {
 public:
  // True while `path` is held (even when its hold could not be had and is empty).
  bool Holds(const std::string& path) const { return held_.count(path) != 0; }
  // Keeps the hold taken for `path` (nullptr: none could be had, the path is opened without).
  void Keep(const std::string& path, std::unique_ptr<HeldDevice> hold);
  // `handle` is open on the held `path`.
  void Add(Handle handle, const std::string& path);
  // `handle` is closed: the path's hold goes with its last handle.
  void Remove(Handle handle);
  // Lets `path` go if no handle is open on it (an open that failed after the hold).
  void DropIfUnused(const std::string& path);
  int HeldCount() const { return static_cast<int>(held_.size()); }

 private:
  struct Held {
    std::unique_ptr<HeldDevice> hold;
    int handles = 0;
  };
  std::map<std::string, Held> held_;
  std::map<Handle, std::string> pathOf_;
};

}  // namespace tredbox
