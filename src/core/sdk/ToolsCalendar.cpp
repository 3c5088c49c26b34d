// The clock and calendar functions of Tools.

#include "core/GetServerTime.h"
#include "core/Tools.h"

namespace {

constexpr const char* kInstallDayPreference = "korvaneInstallDay";

// The date of now, read on a UTC calendar that is shifted by `offset`, at midnight in the device's zone.
DateTime LocalMidnightOfToday(int offset) {
  const DateTime now = Tools::GetDateTime(Tools::GetNowTimeStamp() + offset, false);
  return DateTime(now.Year(), now.Month(), now.Day());
}

std::string FormatNow(int64_t offsetTime, const std::string& format) {
  // Read from the preferences at each call, whereas the day functions below take
  // GetServerTime::UTC_Offset.
  const int offset = Preferences::GetInt(GetServerTime::kUtcOffsetPreference);
  return Tools::GetDateTime(Tools::GetNowTimeStamp() + offsetTime + offset, false).ToString(format);
}

}  // namespace

namespace Tools {

int64_t GetNowTimeStamp() {
  if (GetServerTime::NTPServerTime == 0) return GetServerTime::LocalTime();  // The clock has not been started.
  // Adds the running seconds to a fixed base, so NTPServerTime has to be the time at which
  // RealSeconds stood at 0, not the time of the last answer.
  return GetServerTime::NTPServerTime + static_cast<int64_t>(Host::RealSeconds());
}

bool IsGetServerTime() { return GetServerTime::IsGetServerTime; }

DateTime GetDateTime(int64_t timeStamp, bool toLocal) {
  return DateTimeExtension::ToDateTime(timeStamp, toLocal).value_or(DateTime());
}

int64_t GetTimeStamp(const DateTime& dateTime) { return DateTimeExtension::ToTimestamp(dateTime); }

int64_t GetNow24TimeStamp(bool isUTC_Offset) {
  // One second past the coming midnight, so the result already belongs to the new day.
  return GetTimeStamp(LocalMidnightOfToday(isUTC_Offset ? GetServerTime::UTC_Offset : 0).AddDays(1)) + 1;
}

int GetNow24OverTimeStamp() { return static_cast<int>(GetNow24TimeStamp(true) - GetNowTimeStamp()); }

int GetTotalDay(bool isLocal) {
  return GetDayFormTimeStamp(GetNowTimeStamp() + (isLocal ? GetServerTime::UTC_Offset : 0));
}

// The division drops the part of a day and abs the sign: 90000 seconds give 1, and so do -90000.
int GetDayFormTimeStamp(int64_t timestamp) { return static_cast<int>(std::abs(timestamp / kSecondsPerDay)); }

int InstallDay() {
  const int today = GetTotalDay(true);
  // A stored 0 counts as not stored. The first call records today and returns 0; with day 20000
  // recorded, day 20003 gives 3.
  if (const int firstDay = Preferences::GetInt(kInstallDayPreference)) return today - firstDay;
  Preferences::SetInt(kInstallDayPreference, today);
  return 0;
}

std::string GetStringTime(const std::string& format) { return FormatNow(0, format); }

std::string GetStringTime(int64_t offsetTime) {
  return FormatNow(offsetTime, DataTimeExtensionConst::DateTimeFormatString);
}

// Widened before multiplying, so that a large hour count does not overflow an int.
int64_t GetAfterTime(int hour) { return GetNowTimeStamp() + int64_t{hour} * kSecondsPerHour; }

int64_t GetNextWeekMondayTime() {
  constexpr int kDaysPerWeek = 7;
  const DateTime today = LocalMidnightOfToday(GetServerTime::UTC_Offset);
  // Sunday is 0 here. Sunday gives (0 + 6) % 7 = 6 days since Monday, so 1 day is added; Monday
  // gives 0, so 7 are added and the result is never today.
  const int daysSinceMonday = (today.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
  return GetTimeStamp(today.AddDays(kDaysPerWeek - daysSinceMonday));
}

std::string FormatTime1(int64_t value, bool isHMSFomart) {
  // A negative value shows as zero. 65 gives "01:05", or "00:01:05" with isHMSFomart; 3665 gives
  // "1:01:05", its hours unpadded.
  const TimeSpan span(std::max<int64_t>(value, 0));
  const std::string hours = span.Hours > 0 ? fmt::format("{}:", span.Hours) : isHMSFomart ? "00:" : "";
  return fmt::format("{}{:02}:{:02}", hours, span.Minutes, span.Seconds);
}

std::string FormatTime(int64_t time) {
  const TimeSpan span(time);
  // The sign is written once in front, so each part goes through abs: -90061 gives "-1.01:01:01".
  // Days appear only when there are some.
  const std::string days = span.Days != 0 ? fmt::format("{}.", std::abs(span.Days)) : "";
  return fmt::format("{}{}{:02}:{:02}:{:02}", time < 0 ? "-" : "", days, std::abs(span.Hours), std::abs(span.Minutes),
                     std::abs(span.Seconds));
}

}  // namespace Tools
