#include "core/time/DateTime.h"

#include <chrono>
#include <ctime>

#include "core/MString.h"

namespace chrono = std::chrono;

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

chrono::sys_days DayOf(int64_t reading) {
  return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(reading)));
}

int64_t ReadingOf(chrono::sys_days day) { return chrono::milliseconds(day.time_since_epoch()).count(); }

int64_t ZoneOffsetAt(std::time_t unixSeconds) {
  std::tm local{};
  return !Host::IsVirtual() && localtime_r(&unixSeconds, &local) ? local.tm_gmtoff : Host::UtcOffsetSeconds();
}

}  // namespace

TimeSpan::TimeSpan(int64_t totalSeconds)
    : Days(totalSeconds / kSecondsPerDay),
      Hours(totalSeconds % kSecondsPerDay / kSecondsPerHour),
      Minutes(totalSeconds % kSecondsPerHour / kSecondsPerMinute),
      Seconds(totalSeconds % kSecondsPerMinute) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind)
    : m_Reading(ReadingOf(chrono::year(year) / month / day)), m_Kind(kind) {
  m_Reading += (hour * kSecondsPerHour + minute * kSecondsPerMinute + second) * kMillisecondsPerSecond;
}

int DateTime::Year() const { return int(chrono::year_month_day(DayOf(m_Reading)).year()); }
int DateTime::Month() const { return unsigned(chrono::year_month_day(DayOf(m_Reading)).month()); }
int DateTime::Day() const { return unsigned(chrono::year_month_day(DayOf(m_Reading)).day()); }
int DateTime::DayOfWeek() const { return chrono::weekday(DayOf(m_Reading)).c_encoding(); }

TimeSpan DateTime::TimeOfDay() const {
  return TimeSpan((m_Reading - ReadingOf(DayOf(m_Reading))) / kMillisecondsPerSecond);
}

int64_t DateTime::UnixMilliseconds() const {
  if (m_Kind == Kind::Utc) return m_Reading;
  // The offset that counts is the one in force at that moment, which daylight saving may set apart from today's.
  const int64_t seconds = m_Reading / kMillisecondsPerSecond;
  return m_Reading - ZoneOffsetAt(seconds - ZoneOffsetAt(seconds)) * kMillisecondsPerSecond;
}

std::string DateTime::ToString(const std::string& format) const {
  const std::map<char, int> parts{{'y', Year()}, {'M', Month()},  {'d', Day()},
                                  {'H', Hour()}, {'m', Minute()}, {'s', Second()}};
  std::string text;
  for (size_t start = 0, width = 0; start < format.size(); start += width) {
    const char letter = format[start];
    width = std::min(format.find_first_not_of(letter, start), format.size()) - start;
    text += parts.contains(letter) ? fmt::format("{:0{}}", parts.at(letter), width) : format.substr(start, width);
  }
  return text;
}

namespace DateTimeExtension {

int64_t ToTimestamp(const DateTime& dateTime, bool millisecond) {
  return dateTime.UnixMilliseconds() / (millisecond ? 1 : kMillisecondsPerSecond);
}

std::optional<DateTime> ToDateTime(int64_t timestamp, bool localTime, bool millisecond) {
  const auto newYear = [millisecond](int year) {
    return ToTimestamp(DateTime(year, 1, 1, 0, 0, 0, DateTime::Kind::Utc), millisecond);
  };
  if (timestamp < newYear(1) || timestamp >= newYear(10000)) {
    LogError(MString::Format("时间戳转本地时间错误:{0}", timestamp));
    return std::nullopt;
  }
  const int64_t reading = timestamp * (millisecond ? 1 : kMillisecondsPerSecond);
  if (!localTime) return DateTime(reading, DateTime::Kind::Utc);
  return DateTime(reading, DateTime::Kind::Local).AddSeconds(ZoneOffsetAt(reading / kMillisecondsPerSecond));
}

std::optional<DateTime> ToDateTime(const std::string& timestamp, bool localTime, bool millisecond) {
  const std::optional<int64_t> number = ParseInteger(TrimSpaces(timestamp));
  return number ? ToDateTime(*number, localTime, millisecond) : std::nullopt;
}

}  // namespace DateTimeExtension
