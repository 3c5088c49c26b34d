/*
 * Decides whether a minor may play at this moment. AskIsNow tests the hour first, then looks for
 * lists cached today, and only then asks the server, so outside the permitted hour there is no
 * request. Lists that arrive complete are cached under one preference together with the time of
 * asking.
 */
#include "platform/auth/MinorsHour.h"

#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceAddress.h"

namespace {

constexpr const char* kCachePreference = "HolidayAndNotRestDay";
constexpr int kPermittedHour = 20, kSunday = 0, kFriday = 5;

// Statutory holidays, and days declared working days.
struct HolidayAndNotRestDay {
  // Optional, to tell a missing list from an empty one: two empty lists are a valid answer, and
  // then the weekday alone decides.
  std::optional<std::vector<std::string>> holiday, notrestday;
  FIELDS(holiday, notrestday)
};

struct LocalHolidayAndNotRestDay {
  int64_t getTime = 0;
  std::string msg;
  FIELDS(getTime, msg)
};

std::string DateOf(int64_t time) { return Tools::GetDateTime(time).ToString("yyyyMMdd"); }

// Empty unless the text holds both lists.
Shared<HolidayAndNotRestDay> ReadLists(const std::string& text) {
  const auto lists = text.empty() ? nullptr : JsonUtil::FromJson<HolidayAndNotRestDay>(text);
  return lists && lists->holiday && lists->notrestday ? lists : nullptr;
}

Shared<HolidayAndNotRestDay> CachedLists(int64_t now) {
  if (!Preferences::HasKey(kCachePreference)) return nullptr;
  const auto cache = JsonUtil::FromJson<LocalHolidayAndNotRestDay>(Preferences::GetString(kCachePreference));
  // The cache counts only on the calendar day it was made. Lists stored at 20:05 still serve at
  // 20:50, but not the next evening.
  return cache && DateOf(cache->getTime) == DateOf(now) ? ReadLists(cache->msg) : nullptr;
}

bool IsDayOff(const HolidayAndNotRestDay& lists, int64_t now) {
  const std::string today = DateOf(now);
  // A holiday wins over both the weekday and the working-day list. A Saturday is a day off unless
  // `notrestday` names it; a Tuesday is one only if `holiday` does.
  if (std::ranges::count(*lists.holiday, today) > 0) return true;
  const int weekday = Tools::GetDateTime(now).DayOfWeek();
  return (weekday >= kFriday || weekday == kSunday) && std::ranges::count(*lists.notrestday, today) == 0;
}

}  // namespace

void MinorsHour::AskIsNow(Action<bool> onAnswer) {
  const int64_t now = Tools::GetServerTime();
  if (Tools::GetDateTime(now).Hour() != kPermittedHour) return onAnswer(false);
  if (const auto lists = CachedLists(now)) return onAnswer(IsDayOff(*lists, now));

  const std::string address = ServiceAddress("realName.holidays");
  if (address.empty()) return onAnswer(false);
  HttpClient::Get(address, [now, onAnswer](const HttpRet& answer) {
    if (!answer.isOk()) Log::w(MString::Format("Version update request warning : www {0}", answer.msg));
    const auto lists = ReadLists(answer.text());
    // Only complete lists are stored, so after a bad answer the next question asks the server
    // again. `now` is the time of asking, and a late answer is judged by it too.
    if (lists)
      Preferences::SetString(kCachePreference, JsonUtil::ToJson(LocalHolidayAndNotRestDay{now, answer.text()}));
    onAnswer(lists && IsDayOff(*lists, now));
  });
}
