#pragma once
// The holder a lock taken by this test process is named by, when a second platform of the
// same process finds it held: on Linux the system names this process (its pid and name),
// on Windows the lock file names who its holder announced.

#include <string>

#include "device/device_holder.h"

#ifdef _WIN32
namespace tredbox::testing {
inline DeviceHolder ThisProcessAsHolder(const DeviceHolder& announced) { return announced; }
}  // namespace tredbox::testing
#else
#include <unistd.h>

#include <fstream>

namespace tredbox::testing {
inline DeviceHolder ThisProcessAsHolder(const DeviceHolder&) {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return DeviceHolder{static_cast<long>(::getpid()), name, false};
}
}  // namespace tredbox::testing
#endif
