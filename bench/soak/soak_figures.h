// What the soak counts during a run, and the printout of it at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "process_memory.h"
#include "soak_options.h"

namespace tredbox::soak {

struct Figures {
  std::uint64_t exchanges = 0;
  std::uint64_t failedExchanges = 0;
  std::uint64_t cancels = 0;
  std::map<std::string, std::uint64_t> faults;  // by kind name
  std::uint64_t failureMessages = 0;
  std::map<std::string, std::uint64_t> otherMessages;
  std::map<std::string, std::uint64_t> steps;
  std::uint64_t programsSucceeded = 0, programsFailed = 0;
  std::uint64_t recordsChecked = 0;
  std::uint64_t changedBySuccess = 0;
  std::uint64_t changedByFailedButDelivered = 0;
  std::uint64_t replugs = 0;
  std::vector<std::string> violations;
};

void PrintFigures(const Figures& figures, const Options& options, std::size_t devices, const Memory& start,
                  const Memory& warm, const Memory& end, double seconds);

}  // namespace tredbox::soak
