#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace DataTimeExtensionConst {
inline constexpr const char* DateTimeFormatString = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* DateHmFormatString = "yyyy-MM-dd HH:mm";
inline constexpr const char* DateFormatString = "yyyy-MM-dd";
// The 100-nanosecond ticks from the year 1 to 1970.
inline constexpr int64_t TiksUtc1970 = 621355968000000000;
}  // namespace DataTimeExtensionConst

inline constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600, kSecondsPerDay = 86400;

// A span of seconds split into whole days and the hours, minutes and seconds left over.
struct TimeSpan {
  explicit TimeSpan(int64_t totalSeconds);

  int64_t Days;
  int Hours, Minutes, Seconds;
};

// What a calendar and a clock show, either in UTC or in the device's zone.
class DateTime {
 public:
  enum class Kind { Local, Utc };

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Local);
  // `reading` counts the milliseconds from 1970-01-01 00:00 on the same clock.
  DateTime(int64_t reading, Kind kind) : m_Reading(reading), m_Kind(kind) {}

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours; }
  int Minute() const { return TimeOfDay().Minutes; }
  int Second() const { return TimeOfDay().Seconds; }
  // Sunday is 0.
  int DayOfWeek() const;

  DateTime AddSeconds(int64_t seconds) const { return {m_Reading + seconds * 1000, m_Kind}; }
  DateTime AddDays(int64_t days) const { return AddSeconds(days * kSecondsPerDay); }
  int64_t UnixMilliseconds() const;

  // Fills in yyyy, MM, dd, HH, mm and ss; a single letter gives the number without a leading zero.
  std::string ToString(const std::string& format = DataTimeExtensionConst::DateTimeFormatString) const;
  auto operator<=>(const DateTime&) const = default;

 private:
  TimeSpan TimeOfDay() const;

  int64_t m_Reading = 0;
  Kind m_Kind = Kind::Utc;
};

namespace DateTimeExtension {

int64_t ToTimestamp(const DateTime& dateTime, bool millisecond = false);
// Nothing, and an error line, for a stamp outside the years 1 to 9999.
std::optional<DateTime> ToDateTime(int64_t timestamp, bool localTime = true, bool millisecond = false);
std::optional<DateTime> ToDateTime(const std::string& timestamp, bool localTime = true, bool millisecond = false);

}  // namespace DateTimeExtension
