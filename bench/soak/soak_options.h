// The soak's command-line options, their defaults and their parsing.
#pragma once

#include <cstdint>

#include "address_sanitizer.h"

namespace tredbox::soak {

struct Options {
  std::uint64_t exchanges = 100000;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  double faultRate = 0.02;  // chance that an exchange gets a fault
  int devices = 0;          // 0: 1 to 3, chosen by the seed
  // Growth of the resident memory allowed from the end of the warm-up to the end. The
  // address sanitizer's allocator keeps freed memory in its own caches and grows its
  // shadow with them, hence its larger bound; its leak check runs at exit.
  double memoryBoundMiB = kAddressSanitizer ? 64 : 4;
  bool keepLog = false;
};

extern const char* const kUsage;

// False on an unknown option or a value out of range.
bool ParseOptions(int argc, char** argv, Options& options);

}  // namespace tredbox::soak
