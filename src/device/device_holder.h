#pragma once
// Who holds a foot switch that another program has open for its exchanges, as far as the
// platform can tell, and what a platform keeps while it holds one itself.

#include <string>

namespace tredbox {

// A plain value: a recording carries it as it is.
struct DeviceHolder {
  long pid = 0;         // 0: not known
  std::string program;  // the program's name; empty: not known
  // The program runs as another user: it is named as that user's, and no one is told to
  // end it (this user cannot).
  bool otherUser = false;

  bool Known() const { return pid != 0 || !program.empty(); }
  friend bool operator==(const DeviceHolder&, const DeviceHolder&) = default;
};

// A hold a platform keeps on a device while it has handles open on it; destroying it
// lets the device go (the lock is released, the mutex given back).
class HeldDevice {
 public:
  virtual ~HeldDevice() = default;
};

}  // namespace tredbox
