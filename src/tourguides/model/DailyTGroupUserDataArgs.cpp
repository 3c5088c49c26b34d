/*
 * Keeps the list of tour groups, from their offer at a store until they are removed. A group is
 * drawn by rarity, filtered by store, appended to the list and announced; lookups then filter that
 * list by status, store, guide or mission id. After loading, entries that no longer fit the tables
 * are dropped and times are brought within the server clock. Changes to the number of groups are
 * broadcast, so that listeners can count again. The list holds shared pointers, so a lookup hands
 * out the stored group itself and not a copy.
 */
#include "tourguides/model/DailyTGroupUserDataArgs.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/goods/InBagItemCfgs.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideTuning.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER_RECORD_AS(DailyTGroupUserDataArgs, TGroupDispatchUserData, 240)

void DailyTGroupUserDataArgs::ClampLoaded() {
  const int64_t now = TimeHelper::GetServerTime();
  const auto isUnknown = [](const Shared<TGroupUserDataArgs>& mission) {
    // A waiting group has no guide to check yet, so the guide's row is looked up just for the
    // other statuses. The null test comes first because the rest dereferences the mission.
    return !mission || !GameDataMgr::TAStoreCfgs()->GetConfig(mission->taStoreID) ||
           (mission->status() != ETGroupStatus::Waiting && !GameDataMgr::TGCfgs()->GetConfig(mission->tgID()));
  };
  // This must run before the loop below, which dereferences each mission without a null test.
  if (const auto dropped = std::erase_if(m_TGroupUserDataArgsL, isUnknown); dropped > 0) {
    NoteClamped("m_TGroupUserDataArgsL", fmt::format("drops {} groups that the tables do not know", dropped));
  }
  for (const auto& mission : m_TGroupUserDataArgsL) {
    const std::string name = "m_TGroupUserDataArgsL." + mission->m_MissionID;
    if (std::erase_if(mission->m_AwardL, [](const GoodsItem& award) {
          return !GameDataMgr::InBagItemCfgs()->GetConfig(award.GetGoodsID());
        }) > 0) {
      NoteClamped(name, "drops awards of goods that the tables do not know");
    }
    // The length is put in range first, because the next line uses it as the bound for the end
    // time.
    KeepWithin(mission->m_TotalDur, 0, std::numeric_limits<int64_t>::max(), name + ".m_TotalDur");
    KeepTime(mission->m_EndTime, now, mission->m_TotalDur, name + ".m_EndTime");
    KeepTime(mission->m_NotDispatchEndTime, now, Tuning<TourGuideTuning>()->TGTourMissionTime,
             name + ".m_NotDispatchEndTime");
  }
  KeepTime(lastGenTime, now, 0, "lastGenTime");
}

void DailyTGroupUserDataArgs::KeepTimesBehind(int64_t now) {
  for (const auto& mission : m_TGroupUserDataArgsL) {
    if (!mission) continue;
    const std::string name = "m_TGroupUserDataArgsL." + mission->m_MissionID;
    KeepBehind(mission->m_EndTime, now, mission->m_TotalDur, name + ".m_EndTime");
    KeepBehind(mission->m_NotDispatchEndTime, now, Tuning<TourGuideTuning>()->TGTourMissionTime,
               name + ".m_NotDispatchEndTime");
  }
  KeepBehind(lastGenTime, now, 0, "lastGenTime");
}

void DailyTGroupUserDataArgs::AfterLoaded() {
  // A waiting group that the tables no longer know could never set off.
  const auto isOrphan = [](const auto& mission) {
    return mission->status() == ETGroupStatus::Waiting && !mission->GetRarityConfig();
  };
  if (std::erase_if(m_TGroupUserDataArgsL, isOrphan) > 0) SaveData();
}

void DailyTGroupUserDataArgs::GenTGroupMission(const std::string& storeId) {
  const auto level = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
  // Without a row for the agency's level, or without a drawn rarity, the empty rarity id is passed
  // on.
  const auto drawn = level ? _GetRandElementByWeight(level->TGroupRW) : nullptr;
  GenTGroupMissionQuality(drawn ? drawn->TGroupRID : "", storeId);
}

void DailyTGroupUserDataArgs::GenTGroupMissionQuality(const std::string& rarityId, const std::string& storeId) {
  // A store holds one waiting group at a time through this path. While it waits, another call
  // changes nothing, not even lastGenTime.
  if (GetDataByTAStoreID(storeId, ETGroupStatus::Waiting)) return;
  GenTGroupMission(rarityId, storeId, 1);
  // The time is stamped whether or not the call above found a group to offer.
  lastGenTime = TimeHelper::GetServerTime();
  SaveData();
}

void DailyTGroupUserDataArgs::GenTGroupMission(const std::string& rarityId, const std::string& storeId, int count) {
  // A group qualifies if its second area belongs to this store and the store is built. For a store
  // that is not built the list is therefore empty, whatever the rarity.
  const auto offered = _Where(GameDataMgr::TGroupCfgs()->GetTargetRarityTGroupCfgs(rarityId), [&](const auto& group) {
    return GameDataMgr::SpawnAreaCfgs()->GetTAStoreIDBySecondAreaID(group->SecondAreaID) == storeId &&
           GameDataMgr::_RouteUserData()->CheckTAStoreIsBuild(storeId);
  });
  if (offered.empty()) Log::i("DailyTGroupUserDataArgs", "当前已建设的分店还没有稀有度为:" + rarityId + "的旅行团任务");
  for (const auto& group : _GetRandElement(offered, count)) {
    AddANewTGroupMission(MakeShared<TGroupUserDataArgs>(group->ID, storeId));
  }
}

void DailyTGroupUserDataArgs::AddANewTGroupMission(const Shared<TGroupUserDataArgs>& mission) {
  // The group joins the list before the two announcements, so a listener that queries this record
  // already finds it.
  m_TGroupUserDataArgsL.push_back(mission);
  mission->AnnounceStatus();
  MEventCentre::Broadcast(MEventType::OnTGroupMissionCountChanged_NoArgs);
}

// The pointer is taken by value on purpose: a reference to an element of the list would change
// under the erase while it is still being compared. The copy also keeps the group alive until the
// method ends.
void DailyTGroupUserDataArgs::RemoveTargetTGroupData(Shared<TGroupUserDataArgs> mission) {
  std::erase(m_TGroupUserDataArgsL, mission);
  SaveData();
  MEventCentre::Broadcast(MEventType::OnTGroupMissionCountChanged_NoArgs);
}

void DailyTGroupUserDataArgs::ClearNotDispatchData() {
  // The loop runs over a separate vector, so removing groups from the member list inside it is
  // harmless to the iteration. A group whose end time equals the current time is removed too, and
  // each removal saves and broadcasts on its own.
  for (const auto& mission : GetTargetStatusData({ETGroupStatus::Waiting})) {
    if (TimeHelper::GetServerTime() >= mission->notDispatchEndTime()) RemoveTargetTGroupData(mission);
  }
}

void DailyTGroupUserDataArgs::GuideClearData() {
  m_TGroupUserDataArgsL.clear();
  MEventCentre::Broadcast(MEventType::OnTGroupMissionCountChanged_NoArgs);
}

std::vector<Shared<TGroupUserDataArgs>> DailyTGroupUserDataArgs::GetTargetStatusData(
    const std::vector<ETGroupStatus>& statuses) const {
  return _Where(m_TGroupUserDataArgsL, [&](const auto& mission) { return Contains(statuses, mission->status()); });
}

Shared<TGroupUserDataArgs> DailyTGroupUserDataArgs::GetDataByTAStoreID(const std::string& storeId,
                                                                       ETGroupStatus status) const {
  // New groups are appended, so the first match is the one that joined the list earliest.
  return FindFirst(GetTargetStatusData({status}), [&](const auto& mission) { return mission->taStoreID == storeId; });
}

Shared<TGroupUserDataArgs> DailyTGroupUserDataArgs::GetTargetTGInTGPTGroupData(const std::string& guideId) const {
  return FindFirst(GetTargetStatusData({ETGroupStatus::OnTour}),
                   [&](const auto& mission) { return mission->tgID() == guideId; });
}

Shared<TGroupUserDataArgs> DailyTGroupUserDataArgs::GetTargetMissionIDTGroupData(const std::string& missionId) const {
  // This searches groups of whatever status. Should an id occur twice, the one added later wins.
  return _Last(_Where(m_TGroupUserDataArgsL, [&](const auto& mission) { return mission->missionID() == missionId; }));
}

int64_t DailyTGroupUserDataArgs::RoomBelow(int64_t limit) const {
  // Groups on tour take up no room. With a limit of 3 and 5 waiting, 3 - 5 = -2 becomes 0;
  // std::ssize is signed, so the difference can go below zero before it is raised.
  return std::max<int64_t>(limit - std::ssize(GetTargetStatusData({ETGroupStatus::Waiting})), 0);
}

int64_t DailyTGroupUserDataArgs::GetNowCanGenMaxCount() const {
  return RoomBelow(Tuning<TourGuideTuning>()->TGTourMissionLimit);
}

int64_t DailyTGroupUserDataArgs::GetCanGenTGroupCount() const {
  return RoomBelow(GameDataMgr::_AffectUserData()->addTourGroupCanSelectMissionCount());
}
