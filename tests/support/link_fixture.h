#pragma once
// A device link wired to virtual foot switches, a log in a temporary directory and a
// message recorder that receives the exchange error message of every failed exchange.

#include <string>
#include <vector>

#include "device/device_link.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/device_tables.h"
#include "services/diagnostic_log.h"
#include "services/exchange_message_box.h"
#include "simulation/virtual_hid_platform.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

namespace tredbox::testing {

inline std::vector<std::string> LogMessages(const std::filesystem::path& file) {
  // The messages of the log's lines, without time stamps.
  std::vector<std::string> messages;
  const std::string text = ReadFile(file);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t space = line.find(' ');
    messages.push_back(space == std::string::npos ? line : line.substr(space + 1));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return messages;
}

struct LinkFixture {
  TempDir dir;
  DeviceTables state;
  VirtualHidPlatform platform;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  DeviceLink link{state, platform, log, observer, std::chrono::milliseconds(0)};

  // Adds a foot switch, opens it as device number n and selects it.
  VirtualFootSwitch& Connect(int n, VirtualFootSwitchConfig config = {}) {
    VirtualFootSwitch& device = platform.AddFootSwitch(std::move(config));
    std::uint32_t error = 0;
    state.WriteHandle[static_cast<std::size_t>(n)] = platform.Open(device.Path(), Access::Write, error);
    state.ReadHandle[static_cast<std::size_t>(n)] = platform.Open(device.Path(), Access::Read, error);
    state.SelectedTredbox = n;
    if (state.NumberOfTredboxes < n) state.NumberOfTredboxes = n;
    return device;
  }

  std::vector<std::string> Logged() const { return LogMessages(log.File()); }
};

// A search through a platform the test holds (a real or stand-in one), with tables, a log in
// `folder` and a message recorder of its own: what one program sees searching.
struct SearchingProgram {
  SearchingProgram(HidPlatform& platform, const std::filesystem::path& folder, std::chrono::milliseconds wait)
      : log(folder / DiagnosticLog::kFileName), link(tables, platform, log, observer, wait) {}

  SearchResult Search() {
    DeviceOperations operations(link);
    return DeviceSearch(operations).Search();
  }
  std::vector<std::string> Logged() const { return LogMessages(log.File()); }

  DeviceTables tables;
  DiagnosticLog log;
  RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  DeviceLink link;
};

}  // namespace tredbox::testing
