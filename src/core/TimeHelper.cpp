#include "core/TimeHelper.h"

#include "core/MEventCentre.h"
#include "core/Tools.h"

REGISTER(TimeHelper)

int64_t TimeHelper::GetServerTime() { return Tools::GetNowTimeStamp() + (isDev ? offset : 0); }

void TimeHelper::Init() { zeroTime = Tools::GetNow24TimeStamp(true); }

void TimeHelper::FrameTick() {
  delay -= Time::DeltaTime();
  if (delay > 0) return;
  delay = kCheckInterval;
  if (!zeroTime || *zeroTime >= GetServerTime()) return;

  // The next midnight may come out as the same one again: in a half-hour zone, or under the developer offset.
  const int64_t passed = std::exchange(*zeroTime, Tools::GetNow24TimeStamp(true));
  if (std::exchange(m_AnnouncedZeroTime, passed) != passed) MEventCentre::Broadcast(MEventType::OnZeroTime);
}
