#include "hall/model/HallRules.h"

#include "data/daily/DailyUserData.h"
#include "tutorials/model/GuideUserData.h"

const Shared<TravelHallDailyUserDataArgs>& DoubleIncome() {
  return GameDataMgr::_DailyUserData()->Get<TravelHallDailyUserDataArgs>();
}

bool IsFirstTutorialComplete() { return GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide01); }
