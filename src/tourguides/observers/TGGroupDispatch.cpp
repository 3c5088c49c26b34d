/*
 * Creates waiting tour groups at built stores from two triggers: Init makes up for the time away
 * in one batch, and the Check routine adds one group once the interval has passed. Both go through
 * GenTGroupMission, which tests the unlock, caps the count, draws stores by weight and rebuilds
 * endTimeDic. Check reads that map to decide when the groups that waited too long have to be
 * cleared.
 */
#include "tourguides/observers/TGGroupDispatch.h"

#include "core/ExtendMethods.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "progression/model/OnlineTime.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TourGuideService.h"
#include "tourguides/model/TourGuideTuning.h"
#include "tutorials/model/Tutorials.h"
#include "ui/GameRun.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"

REGISTER(TGGroupDispatch)

namespace {

constexpr float kCheckSeconds = 1.5f;
constexpr int kStoreWeights[] = {100, 50, 25, 12, 6};

Shared<DailyTGroupUserDataArgs> Missions() { return GameDataMgr::_TGroupDispatchUserData(); }

const bool kHooked = (ViewMgr::onClear = &TGGroupDispatch::DestroyInstance, true);
const bool kServiceFilled = (
    TourGuideService::startTourGroups =
        [] {
          if (const auto generator = TGGroupDispatch::Instance()) generator->Init();
        },
    true);

}  // namespace

// None is made while a restart closes the game: one made then would outlive it and offer groups before the next start
// has made up for the time away.
Ref<TGGroupDispatch> TGGroupDispatch::Instance() {
  if (!m_Instance && !GameRun::IsClosing) {
    if (const Ref<Node> entry = GameRun::EntryNode()) m_Instance = entry->AddComponent<TGGroupDispatch>();
  }
  return m_Instance;
}

void TGGroupDispatch::DestroyInstance() {
  if (m_Instance) DestroyComponent(m_Instance);
  m_Instance = nullptr;
}

void TGGroupDispatch::Init() {
  const int64_t lastOfflineTime = OnlineTime::LastOfflineTime();
  interval = Tuning<TourGuideTuning>()->TGTourMissionCD;
  Missions()->ClearNotDispatchData();
  const int64_t away = TimeHelper::GetServerTime() - lastOfflineTime;
  // Counts whole intervals: 400 seconds away at an interval of 150 gives 2 groups. An interval of
  // 0 gives none, which also avoids a division by zero.
  const auto genCount = static_cast<int32_t>(interval == 0 ? 0 : away / interval);
  GenTGroupMission(genCount);
}

bool TGGroupDispatch::IsSystemUnlock() {
  return Tutorials::IsGuideComplete(GuideGroupType::Guide10) &&
         SystemUnlockHelper::CheckIsUnlock("FBtn_TGDispatch", false);
}

int64_t TGGroupDispatch::GetRefreshRemainTime() const {
  // With an interval of 150, a last offer at 1000 and the time at 1100, 50 seconds are left. An
  // overdue offer gives 0, since Check looks only every 1.5 seconds.
  return std::max<int64_t>(interval + Missions()->lastGenTime - TimeHelper::GetServerTime(), 0);
}

void TGGroupDispatch::WeighStores(std::vector<Shared<TAStoreUserDataArgs>>& newestFirst) {
  for (size_t i = 0; i < std::size(kStoreWeights) && i < newestFirst.size(); ++i)
    newestFirst[i]->Weight = kStoreWeights[i];
}

void TGGroupDispatch::GenTGroupMission(int genCount) {
  if (!IsSystemUnlock()) return;
  // A request for 5 with room for 3 draws 3 stores. Without room nothing is drawn, but the
  // deadlines below are still rebuilt.
  const int64_t room = std::min<int64_t>(Missions()->GetNowCanGenMaxCount(), genCount);
  if (room > 0) {
    auto stores = GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded);
    // WeighStores gives its weights by position, so the list has to be turned round before it is
    // weighed.
    std::ranges::reverse(stores);
    WeighStores(stores);
    for (const auto& store : _GetRandElementByWeightAndRemove(stores, static_cast<int>(room))) {
      // A store that already has a waiting group is passed over without a substitute, so fewer
      // groups than drawn stores may appear.
      if (!Missions()->GetDataByTAStoreID(store->taStoreId(), ETGroupStatus::Waiting)) {
        Missions()->GenTGroupMission(store->taStoreId());
      }
    }
  }
  RebuildDeadlines();
}

void TGGroupDispatch::RebuildDeadlines() {
  endTimeDic.clear();
  for (const auto& mission : Missions()->GetTargetStatusData({ETGroupStatus::Waiting})) {
    endTimeDic[mission->taStoreID] = mission->notDispatchEndTime();
  }
}

void TGGroupDispatch::OnEnabled() { StartRoutine("Check", Check()); }

void TGGroupDispatch::OnDisabled() { StopRoutine("Check"); }

Routine TGGroupDispatch::Check() {
  while (true) {
    co_await WaitSeconds(kCheckSeconds);
    // The return that restarts the game leaves the groups of the time away to the start that follows.
    if (GameRun::IsClosing || !IsSystemUnlock()) continue;
    const int64_t now = TimeHelper::GetServerTime();
    // The comparison is strict: a deadline of 1000 does not count as missed at 1000, but does at
    // 1001.
    if (std::ranges::any_of(endTimeDic, [now](const auto& entry) { return now - entry.second > 0; })) {
      Missions()->ClearNotDispatchData();
    }
    if (now - Missions()->lastGenTime >= interval) GenTGroupMission(1);
  }
}
