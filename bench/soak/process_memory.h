// The process's resident memory, as the soak watches it.
#pragma once

#include <string>

namespace tredbox::soak {

// Resident memory now and at its peak, from /proc/self/status, in KiB.
struct Memory {
  long rssKiB = 0;
  long hwmKiB = 0;
};
Memory ReadMemory();
// KiB as MiB with one decimal.
std::string MiB(long kib);

}  // namespace tredbox::soak
