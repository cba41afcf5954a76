// The process's resident memory, as the soak watches it.
#include "process_memory.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tredbox::soak {

// Both fields stay 0 if the file cannot be read.
Memory ReadMemory() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The 6 skips the label; atol then passes over the blanks and stops at the unit after the
    // number.
    if (line.rfind("VmRSS:", 0) == 0) memory.rssKiB = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) memory.hwmKiB = std::atol(line.c_str() + 6);
  }
  return memory;
}
std::string MiB(long kib) {
  char text[32];
  // 1536 KiB gives 1.5.
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(kib) / 1024.0);
  return text;
}

}  // namespace tredbox::soak
