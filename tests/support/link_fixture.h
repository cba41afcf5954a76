#pragma once
// A device link wired to virtual foot switches, a log in a temporary directory and a
// message recorder that receives the exchange error message of every failed exchange.

#include "simulation/virtual_hid_platform.h"
#include "support/program_link.h"
#include "support/temp_dir.h"

namespace tredbox::testing {

// The folder and the virtual foot switches, made before the link that uses them.
struct VirtualFootSwitchesInFolder {
  TempDir dir;
  VirtualHidPlatform platform;
};

struct LinkFixture : VirtualFootSwitchesInFolder, ProgramLink {
  LinkFixture() : ProgramLink(platform, dir.path()) {}

  // Adds a foot switch, opens it as device number n and selects it.
  VirtualFootSwitch& Connect(int n, VirtualFootSwitchConfig config = {}) {
    VirtualFootSwitch& device = platform.AddFootSwitch(std::move(config));
    std::uint32_t error = 0;
    tables.WriteHandle[static_cast<std::size_t>(n)] = platform.Open(device.Path(), Access::Write, error);
    tables.ReadHandle[static_cast<std::size_t>(n)] = platform.Open(device.Path(), Access::Read, error);
    tables.SelectedTredbox = n;
    if (tables.NumberOfTredboxes < n) tables.NumberOfTredboxes = n;
    return device;
  }
};

}  // namespace tredbox::testing
