/*
 * Ends what keeps a guide busy by moving its end time to the server's present time: the tour's
 * when the guide is in a tour group, otherwise that of the rest after exploring.
 */
#include "tutorials/groups/FreeTourGuide.h"

#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/observers/TGObserver.h"

void FreeTourGuideForTutorial(const std::string& guideId) {
  const auto record = GameDataMgr::_TGUserData()->GetTGUserData(guideId);
  if (!record) return;
  if (record->GetTGNowStatus() == ETGStatus::InTourGp) {
    const auto tours = GameDataMgr::_TGroupDispatchUserData();
    const auto tour = tours->GetTargetTGInTGPTGroupData(guideId);
    // A tour in another status than OnTour keeps its end time; the observer is asked to check
    // either way.
    if (tour && tour->status() == ETGroupStatus::OnTour) tour->SetEndTime(TimeHelper::GetServerTime());
    if (const auto observer = GameObserverMgr::Instance()->Get<TGObserver>()) observer->CheckHaveTGroupEnd();
  } else {
    record->SetExploreCDEndTime(TimeHelper::GetServerTime());
  }
}
