#include "services/diagnostic_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tredbox {

namespace {

// The local time's offset from UTC, looked up once a minute: time-zone rules change the
// offset only on a whole minute, and a pressed pedal logs a line every 10 ms.
struct UtcOffsetCache {
  std::time_t minute = -1;  // UTC seconds of the minute the offset was looked up for
  long offsetSeconds = 0;
};

long UtcOffsetAt(std::time_t seconds) {
  thread_local UtcOffsetCache cache;
  const std::time_t minute = seconds - ((seconds % 60) + 60) % 60;
  if (minute != cache.minute) {
    std::tm local{};
    std::tm utc{};
#ifdef _WIN32
    localtime_s(&local, &minute);
    gmtime_s(&utc, &minute);
#else
    localtime_r(&minute, &local);
    gmtime_r(&minute, &utc);
#endif
    // Difference of the two broken-down times, in seconds (days differ by at most one).
    int dayDifference = local.tm_yday - utc.tm_yday;
    if (dayDifference > 1) dayDifference = -1;  // local in the old year, UTC in the new
    if (dayDifference < -1) dayDifference = 1;
    cache.offsetSeconds = ((dayDifference * 24L + local.tm_hour - utc.tm_hour) * 60L + local.tm_min - utc.tm_min) * 60L +
                          (local.tm_sec - utc.tm_sec);
    cache.minute = minute;
  }
  return cache.offsetSeconds;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
void CivilFromDays(long long days, int& year, int& month, int& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

LocalDateTime SystemLocalDateTime() {
  const auto now = std::chrono::system_clock::now();
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
  long long seconds = sinceEpoch / 1000000000;
  long long nanoseconds = sinceEpoch % 1000000000;
  if (nanoseconds < 0) {
    nanoseconds += 1000000000;
    --seconds;
  }
  const long long local = seconds + UtcOffsetAt(static_cast<std::time_t>(seconds));
  long long days = local / 86400;
  long long secondOfDay = local % 86400;
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --days;
  }
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(secondOfDay / 3600);
  t.minute = static_cast<int>(secondOfDay / 60 % 60);
  t.second = static_cast<int>(secondOfDay % 60);
  t.ticks = static_cast<int>(nanoseconds / 100);
  return t;
}

namespace {

// `width` decimal digits of `value`, leading zeros kept.
void AppendDigits(std::string& out, int value, int width) {
  char digits[8];
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(digits, static_cast<std::size_t>(width));
}

// Written digit by digit: a pressed pedal logs a line every 10 ms.
void AppendTimeStamp(std::string& out, const LocalDateTime& t) {
  AppendDigits(out, t.hour, 2);
  out += ':';
  AppendDigits(out, t.minute, 2);
  out += ':';
  AppendDigits(out, t.second, 2);
  if (t.ticks != 0) {
    out += '.';
    AppendDigits(out, t.ticks, 7);
  }
}

void AppendLogAscii(std::string& out, std::string_view utf8) {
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
}

}  // namespace

std::string FormatTimeStamp(const LocalDateTime& t) {
  std::string text;
  AppendTimeStamp(text, t);
  return text;
}

std::string ToLogAscii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendLogAscii(out, utf8);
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

namespace {

// Appends `text` to the file, creating it when missing: one open, one write, one close,
// so each line is on disk when WriteLog returns and nothing is held between lines. False
// when the file cannot be opened or written.
bool AppendToFile(const std::filesystem::path& file, std::string_view text) {
#ifdef _WIN32
  std::FILE* out = _wfopen(file.c_str(), L"ab");
  if (out == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fclose(out) == 0 && written;
#else
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = true;
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::close(fd) == 0 && written;
#endif
}

}  // namespace

void DiagnosticLog::WriteLog(std::string_view LogMessage) const {
  if (!DebugLogNeeded) return;
  // One string, reserved once: stamp, space, message, CR LF.
  std::string line;
  line.reserve(16 + 1 + LogMessage.size() + 2);
  AppendTimeStamp(line, clock_());
  line += ' ';
  AppendLogAscii(line, LogMessage);
  line += "\r\n";
  // Any failure (no folder, a full disk, a read-only file, a directory in its place)
  // loses this line and nothing else.
  AppendToFile(file_, line);
}

void DiagnosticLog::StartLog() const {
  if (!DebugLogNeeded) return;
  AppendToFile(file_, {});
  const LocalDateTime date = clock_();
  const LocalDateTime time = clock_();
  WriteLog(StartBannerMessage(date, time));
}

}  // namespace tredbox
