#pragma once
// One program's side of a device link over a platform the test holds: the tables, a log in
// a folder, a recorder of the messages the exchange error box shows, and the link; and a
// search through such a link.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "device/device_link.h"
#include "device/device_operations.h"
#include "device/device_search.h"
#include "device/device_tables.h"
#include "services/diagnostic_log.h"
#include "services/exchange_message_box.h"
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

struct ProgramLink {
  ProgramLink(HidPlatform& platform, const std::filesystem::path& folder,
              std::chrono::milliseconds wait = std::chrono::milliseconds(0))
      : log(folder / DiagnosticLog::kFileName), link(tables, platform, log, observer, wait) {}

  std::vector<std::string> Logged() const { return LogMessages(log.File()); }

  DeviceTables tables;
  DiagnosticLog log;
  RecordingMessages messages;
  ExchangeMessageBox observer{messages};
  DeviceLink link;
};

// A whole search through `link`, as a program's search button or list command runs it.
inline SearchResult SearchOver(DeviceLink& link) {
  DeviceOperations operations(link);
  return DeviceSearch(operations).Search();
}

}  // namespace tredbox::testing
