#include "data/daily/DailyUserData.h"

#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/shop/DailyStoreDataArgs.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "minigames/bustour/model/DailyBusTourGroupUserDataArgs.h"
#include "progression/model/DailyMissionUserDataArgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "tourguides/model/DailyDispatchUserDataArgs.h"

REGISTER_RECORD(DailyUserData, 50)

void DailyUserData::ForEachPart(auto visit) {
  visit(_DailyMissionUserDataArgs);
  visit(_TravelHallDailyUserDataArgs);
  visit(_SpecialMissionDailyUserDataArgs);
  visit(_LotteryDailyUserDataArgs);
  visit(_DailySpCusUserDataArgs);
  visit(_DailyBusTourGroupUserDataArgs);
  visit(_DailyStoreDataArgs);
  visit(_DailyDispatchUserDataArgs);
}

DailyUserData::DailyUserData() { CreateMissingParts(); }

// A stored text may hold null for a part.
void DailyUserData::AfterLoaded() { CreateMissingParts(); }

void DailyUserData::CreateMissingParts() {
  ForEachPart([]<class Part>(Shared<Part>& part) {
    if (!part) part = MakeShared<Part>();
  });
}

void DailyUserData::CheckPassDayAfterGameReady() {
  ForEachPart([](const auto& part) { part->InitCheckPassDayAfterGameReady(); });
}
