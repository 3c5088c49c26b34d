/*
 * Keeps a list of the ids of stores being built and polls it with a repeating timer until their
 * end times pass, then hands the due ones to RouteUserData in one call. Ids come from the
 * constructor's scan and from RouteUserData's build hook. The timer is wanted only while the list
 * has entries: the check destroys it once the list is empty, and the next added store starts it
 * again.
 */
#include "worldmap/observers/TAStoreObServer.h"

#include "core/Collections.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "worldmap/model/RouteUserData.h"

REGISTER_OBSERVER(TAStoreObServer, 170)

namespace {
// The comma expression sets the hook during static initialisation; the bool only gives it a place
// to run. The observer is looked up at each call, so a build that starts while there is none is
// skipped here.
const bool kStoreBuildHooked = (
    RouteUserData::onStoreBuildStarted =
        [](const std::string& storeId) {
          if (const auto observer = GameObserverMgr::Instance()->Get<TAStoreObServer>())
            observer->AddATAStoreToBuildList(storeId);
        },
    true);
}  // namespace

TAStoreObServer::TAStoreObServer() {
  CheckTAStoreInBuilding();
  CheckIsNeedRepeatCheck();
}

void TAStoreObServer::Clear() {
  m_TAStoreIDL.clear();
  TimerMgr::Instance()->Destroy(kTimerKey);
}

void TAStoreObServer::Watch(const std::string& taStoreId) {
  if (!Contains(m_TAStoreIDL, taStoreId)) m_TAStoreIDL.push_back(taStoreId);
}

void TAStoreObServer::AddATAStoreToBuildList(const std::string& taStoreId) {
  if (IsCleared()) return;
  Watch(taStoreId);
  // Checked before the timer is considered: a store already due leaves the list at once and needs
  // no timer.
  CheckTAStoreBuildIsDone();
  CheckIsNeedRepeatCheck();
}

void TAStoreObServer::CheckTAStoreInBuilding() {
  const int64_t now = TimeHelper::GetServerTime();
  const auto route = GameDataMgr::_RouteUserData();
  // Ids are gathered first and moved after the loop, so no status changes while the stores are
  // walked.
  std::vector<std::string> finished;
  for (const auto& store : route->GetTAStoreByBuildStatus(ETAStoreStatus::InBuilding)) {
    if (now >= store->buildEndTime()) {
      finished.push_back(store->taStoreId());
    } else {
      Watch(store->taStoreId());
    }
  }
  if (!finished.empty()) route->OnTAStoreBuildedWaiteCheck(finished);
}

void TAStoreObServer::CheckIsNeedRepeatCheck() {
  if (m_TAStoreIDL.empty() || TimerMgr::Instance()->IsRunning(kTimerKey)) return;
  TimerMgr::Instance()->AddTimerRepeat(kTimerKey, 1, Bind(this, &TAStoreObServer::CheckTAStoreBuildIsDone));
}

// A store that was sped up or checked meanwhile is dropped without being moved again: moving it would announce its
// change a second time, or take a built store back to its check.
void TAStoreObServer::CheckTAStoreBuildIsDone() {
  const int64_t now = TimeHelper::GetServerTime();
  const auto route = GameDataMgr::_RouteUserData();
  std::vector<std::string> done, toMove;
  for (const std::string& id : m_TAStoreIDL) {
    const auto store = route->GetTAStoreData(id);
    // An end equal to `now` counts as done, and so does a store that has no data.
    if (store && store->buildEndTime() > now) continue;
    done.push_back(id);
    if (store && store->status() == ETAStoreStatus::InBuilding) toMove.push_back(id);
  }
  // Erased before the move, so whatever the move sets off no longer finds these ids. The list is
  // tested for emptiness only afterwards, which keeps the timer for a store added meanwhile.
  std::erase_if(m_TAStoreIDL, [&](const std::string& id) { return Contains(done, id); });
  if (!toMove.empty()) route->OnTAStoreBuildedWaiteCheck(toMove);
  if (m_TAStoreIDL.empty()) TimerMgr::Instance()->Destroy(kTimerKey);
}
