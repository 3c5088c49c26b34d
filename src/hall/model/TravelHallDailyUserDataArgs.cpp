/*
 * Manages the hall's double-income period as one end time on the server clock, so nothing has to
 * tick: the remaining seconds are worked out when asked for. Changes of the end time pass through
 * SetADDoubleGiftEndTime, which saves and then broadcasts, except for the correction in
 * KeepTimesBehind. The daily count of ad grants is separate from it.
 */
#include "hall/model/TravelHallDailyUserDataArgs.h"

#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"

REGISTER_DAILY_PART(TravelHallDailyUserDataArgs, 20)

void TravelHallDailyUserDataArgs::ResetADDoubleGiftTime() {
  remainADDoubleGiftTime = Tuning<HallTuning>()->HallDoubleDailyCount;
}

void TravelHallDailyUserDataArgs::ReleaseDoubleTime(int64_t amount) {
  // Releasing more than is left stops at 0, so 1 left minus 3 gives 0.
  remainADDoubleGiftTime = std::max<int64_t>(0, remainADDoubleGiftTime - amount);
  Save();
}

bool TravelHallDailyUserDataArgs::CheckIsInDoubleTime() const {
  return adDoubleGiftEndTime >= TimeHelper::GetServerTime();
}

void TravelHallDailyUserDataArgs::KeepTimesBehind(BaseUserData& record, int64_t now) {
  record.KeepBehind(adDoubleGiftEndTime, now, Tuning<HallTuning>()->HallDoubleStorageTime,
                    "_TravelHallDailyUserDataArgs.adDoubleGiftEndTime");
}

int64_t TravelHallDailyUserDataArgs::GetDoubleKeepTimeRemainTime() const {
  return std::max<int64_t>(0, adDoubleGiftEndTime - TimeHelper::GetServerTime());
}

void TravelHallDailyUserDataArgs::AddDoubleGiftKeepTime(int64_t keepTime) {
  // With 3000 seconds left, a grant of 1200 and a storage time of 3600, the new end lies 3600
  // ahead, not 4200.
  const int64_t ahead = std::min(GetDoubleKeepTimeRemainTime() + keepTime, Tuning<HallTuning>()->HallDoubleStorageTime);
  SetADDoubleGiftEndTime(TimeHelper::GetServerTime() + ahead);
}

void TravelHallDailyUserDataArgs::SetADDoubleGiftEndTime(int64_t time) {
  adDoubleGiftEndTime = time;
  Save();
  MEventCentre::Broadcast(MEventType::OnHallDoubleTimeChanged_NoArgs);
}

void TravelHallDailyUserDataArgs::ClearDoubleKeepTime() { SetADDoubleGiftEndTime(TimeHelper::GetServerTime()); }
