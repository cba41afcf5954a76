#include "services/diagnostic_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace tredbox {

LocalDateTime SystemLocalDateTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceSecond).count() / 100;
  LocalDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.ticks = static_cast<int>(ticks < 0 ? 0 : ticks % 10000000);
  return t;
}

std::string FormatTimeStamp(const LocalDateTime& t) {
  char text[32];
  if (t.ticks == 0) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%07d", t.hour, t.minute, t.second, t.ticks);
  }
  return text;
}

std::string ToLogAscii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    out += '?';
    // A lead byte swallows its continuation bytes; a stray continuation byte stands alone.
    std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    ++i;
    while (--length > 0 && i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
  }
  return out;
}

std::string StartBannerMessage(const LocalDateTime& date, const LocalDateTime& time) {
  // The date as the Japanese general date-and-time form writes it ("yyyy/MM/dd 0:00:00"),
  // cut to its first ten characters.
  char dateText[32];
  std::snprintf(dateText, sizeof dateText, "%04d/%02d/%02d 0:00:00", date.year, date.month, date.day);
  const std::string stars(29, '*');
  return stars + " formMain Newly Started at " + FormatTimeStamp(time).substr(0, 8) + " on " +
         std::string(dateText).substr(0, 10) + " " + stars;
}

DiagnosticLog::DiagnosticLog(std::filesystem::path file, LocalClock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {}

void DiagnosticLog::WriteLog(std::string_view LogMessage) const {
  if (!DebugLogNeeded) return;
  std::string line = FormatTimeStamp(clock_());
  line += ' ';
  line += ToLogAscii(LogMessage);
  line += "\r\n";
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (!out) return;
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.flush();
}

void DiagnosticLog::StartLog() const {
  if (!DebugLogNeeded) return;
  { std::ofstream touch(file_, std::ios::binary | std::ios::app); }
  const LocalDateTime date = clock_();
  const LocalDateTime time = clock_();
  WriteLog(StartBannerMessage(date, time));
}

}  // namespace tredbox
