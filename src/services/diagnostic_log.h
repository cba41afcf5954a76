#pragma once
// The diagnostic log: Tredbox.log in the working directory, one time-stamped ASCII line
// per message, opened and closed for every line.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "device/device_log.h"

namespace tredbox {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int ticks = 0;  // fraction of the second in units of 100 ns, 0..9999999
};
using LocalClock = std::function<LocalDateTime()>;
LocalDateTime SystemLocalDateTime();

// "hh:mm:ss", or "hh:mm:ss.fffffff" when the time has a fraction of a second.
std::string FormatTimeStamp(const LocalDateTime& t);
// Every character outside 7-bit ASCII (a whole UTF-8 sequence) becomes one '?'.
std::string ToLogAscii(std::string_view utf8);
// The first line of each run.
std::string StartBannerMessage(const LocalDateTime& date, const LocalDateTime& time);

class DiagnosticLog : public DeviceLog {
 public:
  static constexpr const char* kFileName = "Tredbox.log";

  explicit DiagnosticLog(std::filesystem::path file = kFileName, LocalClock clock = SystemLocalDateTime);

  // Logging switch; on from the start. Off: the file is never touched.
  bool DebugLogNeeded = true;

  // Appends one line. A file that cannot be written loses the line; nothing else happens.
  void WriteLog(std::string_view LogMessage) const override;
  bool LogsReplies() const override { return DebugLogNeeded; }
  // Creates the file if missing and writes the start banner.
  void StartLog() const;

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  LocalClock clock_;
};

}  // namespace tredbox
