// What the soak counts during a run, and the printout of it at the end.
#include "soak_figures.h"

#include <cstdio>
#include <sstream>

#include "recording_platform.h"
#include "simulation/scenario.h"

namespace tredbox::soak {

// Prints the totals of a finished run. The 64-bit counts are cast to unsigned long long because
// the type behind std::uint64_t differs between platforms, while %llu needs exactly that one.
void PrintFigures(const Figures& figures, const Options& options, std::size_t devices, const Memory& start,
                  const Memory& warm, const Memory& end, double seconds) {
  std::uint64_t faults = 0;
  std::ostringstream kinds;
  // Goes through kFaultKinds and not the map, so a kind that never came up is printed with 0
  // instead of being left out. InjectFault draws from the same array, so the sum covers every
  // injected fault.
  for (const auto kind : kFaultKinds) {
    const auto found = figures.faults.find(FaultKindName(kind));
    const std::uint64_t count = found == figures.faults.end() ? 0 : found->second;
    faults += count;
    // The stream position is still 0 before the first entry, so the separator comes only between
    // entries. The two lists below do the same.
    kinds << (kinds.tellp() > 0 ? ", " : "") << FaultKindName(kind) << " " << count;
  }
  std::ostringstream steps;
  for (const auto& [name, count] : figures.steps) steps << (steps.tellp() > 0 ? ", " : "") << name << " " << count;
  std::ostringstream others;
  for (const auto& [name, count] : figures.otherMessages)
    others << (others.tellp() > 0 ? ", " : "") << name << " " << count;

  std::printf("Tredbox soak: seed %llu, %zu foot switch(es), fault rate %.3f%s\n",
              static_cast<unsigned long long>(options.seed), devices, options.faultRate,
              kAddressSanitizer ? ", AddressSanitizer" : "");
  std::printf("  exchanges                 %llu\n", static_cast<unsigned long long>(figures.exchanges));
  // The string made by str() lives until the end of the whole statement, so its c_str() holds for
  // the length of the call.
  std::printf("  faults injected           %llu (%s)\n", static_cast<unsigned long long>(faults), kinds.str().c_str());
  std::printf("  failed exchanges          %llu (cancels %llu)\n",
              static_cast<unsigned long long>(figures.failedExchanges),
              static_cast<unsigned long long>(figures.cancels));
  std::printf("  failure messages shown    %llu\n", static_cast<unsigned long long>(figures.failureMessages));
  std::printf("  other messages            %s\n", others.str().c_str());
  std::printf("  steps                     %s\n", steps.str().c_str());
  std::printf("  programs                  %llu reported success, %llu failed; devices plugged in again %llu\n",
              static_cast<unsigned long long>(figures.programsSucceeded),
              static_cast<unsigned long long>(figures.programsFailed),
              static_cast<unsigned long long>(figures.replugs));
  std::printf("  records checked           %llu (changed by a successful operation %llu, by a failed one\n"
              "                            after its request had reached the device %llu)\n",
              static_cast<unsigned long long>(figures.recordsChecked),
              static_cast<unsigned long long>(figures.changedBySuccess),
              static_cast<unsigned long long>(figures.changedByFailedButDelivered));
  // Start is read before the first step, warm after the warm-up and end after the window has
  // closed. The growth checked against the bound is measured from warm to the highest VmRSS seen
  // after it, which is not printed here.
  std::printf("  memory, MiB               start VmRSS %s VmHWM %s; after warm-up VmRSS %s; end VmRSS %s VmHWM %s\n",
              MiB(start.rssKiB).c_str(), MiB(start.hwmKiB).c_str(), MiB(warm.rssKiB).c_str(),
              MiB(end.rssKiB).c_str(), MiB(end.hwmKiB).c_str());
  std::printf("  elapsed                   %.1f s\n", seconds);
  std::printf("  violations                %zu\n", figures.violations.size());
  // The seed alone is repeated in the hint; the other options have to be given again as they were.
  if (!figures.violations.empty())
    std::printf("Repeat this run with --seed=%llu\n", static_cast<unsigned long long>(options.seed));
}

}  // namespace tredbox::soak
