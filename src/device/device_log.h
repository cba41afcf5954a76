#pragma once
// What the device layer writes to the diagnostic log: its English lines, and whether
// replies are logged at all. The diagnostic log of the shared services implements it.

#include <string_view>

namespace tredbox {

class DeviceLog {
 public:
  virtual ~DeviceLog() = default;
  virtual void WriteLog(std::string_view LogMessage) const = 0;
  // True while replies are logged (the logging switch).
  virtual bool LogsReplies() const = 0;
};

}  // namespace tredbox
