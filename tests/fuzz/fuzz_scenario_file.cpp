// Any bytes as a scenario file: a scenario or one ScenarioError naming the file, never a
// crash or another exception; a scenario that reads puts exactly its foot switches into
// the virtual platform, and reading is deterministic.
#include <cstddef>
#include <cstdint>
#include <string>

#include "simulation/scenario.h"
#include "fuzz_support.h"

using namespace tredbox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Scenario scenario;
  try {
    scenario = ParseScenario(text, "fuzz.json");
  } catch (const ScenarioError& error) {
    FUZZ_CHECK(std::string(error.what()).rfind("fuzz.json", 0) == 0);
    return 0;
  }
  const Scenario again = ParseScenario(text, "fuzz.json");
  FUZZ_CHECK(again.devices.size() == scenario.devices.size());
  FUZZ_CHECK(again.otherInterfaces == scenario.otherInterfaces);
  VirtualHidPlatform platform;
  PopulatePlatform(platform, scenario);
  FUZZ_CHECK(platform.FootSwitches().size() == scenario.devices.size());
  for (std::size_t i = 0; i < scenario.devices.size(); ++i) {
    FUZZ_CHECK(scenario.devices[i].records == again.devices[i].records);
    FUZZ_CHECK(scenario.devices[i].pedals == again.devices[i].pedals);
  }
  return 0;
}
