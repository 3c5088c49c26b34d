/*
 * Clears the game's notifications when the player returns, and works out how many seconds lie
 * between now and a given local time of day.
 */
#include "phone/LocalNotificationObserver.h"

#include "core/GetServerTime.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/time/DateTime.h"
#include "data/observers/GameObserverMgr.h"
#include "platform/model/MLocalNotificationMgr.h"

REGISTER_OBSERVER(LocalNotificationObserver, 60)

LocalNotificationObserver::LocalNotificationObserver() {
  MEventCentre::AddListener(this, MEventType::OnComeBackInGame_NoArgs,
                            Bind(this, &LocalNotificationObserver::OnComeBackInGame_NoArgs));
}

void LocalNotificationObserver::OnComeBackInGame_NoArgs() { MLocalNotificationMgr::Instance()->RemoveAll(); }

// At 10:00, an offset of 1 with 9:30 gives 84600 seconds. An offset of 0 gives -1800, as 9:30 has
// passed.
int64_t LocalNotificationObserver::GetOrderTime(int offsetDay, int orderHour, int orderMin) {
  if (orderMin < 0 || orderMin > 59 || orderHour < 0 || orderHour > 23) {
    Log::e("GetOrderTime", fmt::format("offsetDay={} orderHour={} orderMin={}", offsetDay, orderHour, orderMin));
    return -1;
  }
  const int64_t now = GetServerTime::LocalTime();
  const DateTime today = DateTimeExtension::ToDateTime(now).value();
  // Built for today and then moved by whole days, so no day number past the month's end is put
  // together here.
  const DateTime ordered(today.Year(), today.Month(), today.Day(), orderHour, orderMin);
  return DateTimeExtension::ToTimestamp(ordered.AddDays(offsetDay)) - now;
}
