/*
 * Takes one tour group from waiting at a store to its payout. The constructor draws the awards,
 * DispatchTG raises them and starts the clock, CompleteTGroupMission marks the end, and GetAward
 * pays and unlists the group. A group does not save itself: its changes are stored by saving the
 * shared mission record behind DispatchMissions. The walk on the map is planned apart from this,
 * one leg per SetPath call, and depends on the end time set at dispatch.
 */
#include "tourguides/model/TGroupUserDataArgs.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/InBagItemCfgs.h"
#include "hall/model/AffectUserData.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideTuning.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"

namespace {

constexpr float kStepLength = 0.4f;  // map units
// One step therefore takes 2.5 seconds.
constexpr float kStepsPerSecond = 0.4f;
// A leg that would leave less of the tour than this is stretched to its end.
constexpr int64_t kShortestLegSeconds = 10;

Shared<DailyTGroupUserDataArgs> DispatchMissions() { return GameDataMgr::_TGroupDispatchUserData(); }

// Hash codes are unique within a run, but a saved mission may hold one from an earlier run.
std::string UnusedMissionId() {
  std::string id;
  do {
    id = Object().HashText();
  } while (DispatchMissions()->GetTargetMissionIDTGroupData(id));
  return id;
}

}  // namespace

TGroupUserDataArgs::TGroupUserDataArgs(std::string tGroupCfgId, std::string storeId)
    : taStoreID(std::move(storeId)),
      m_MissionID(UnusedMissionId()),
      m_NotDispatchEndTime(TimeHelper::GetServerTime() + Tuning<TourGuideTuning>()->TGTourMissionTime),
      m_TGroupCfgID(std::move(tGroupCfgId)) {
  // Without a group or rarity row the group has no awards. Nothing is announced from here, since
  // Handle needs a shared pointer that already owns the object.
  if (const auto rarity = GetRarityConfig()) DrawAwards(*rarity);
}

Shared<TGroupCfgsItem> TGroupUserDataArgs::GetConfig() const {
  return GameDataMgr::TGroupCfgs()->GetConfig(m_TGroupCfgID);
}

Shared<TGroupRCfgsItem> TGroupUserDataArgs::GetRarityConfig() const {
  const auto group = GetConfig();
  return group ? GameDataMgr::TGroupRCfgs()->GetConfig(group->TGroupRID) : nullptr;
}

void TGroupUserDataArgs::DrawAwards(const TGroupRCfgsItem& rarity) {
  if (const auto main = _GetRandElementByWeight(rarity.MainAward)) m_AwardL.push_back(main->ConvertToNoneCountType());
  if (const TextList& range = rarity.PopuCountRange; range.size() >= 2) {
    // The two ends may stand in either order. For 8 and 5 the call is Range(5, 9), whose upper end
    // is left out, so 5 to 8 can come.
    const auto [least, most] = std::minmax({LongAt(range, 0), LongAt(range, 1)});
    m_AwardL.emplace_back(GoodsID::ID_Popularity, Random::Range(least, most + 1));
  }
  if (const auto other = _GetRandElementByWeight(rarity.OtherAward))
    m_AwardL.push_back(other->ConvertToNoneCountType());
  std::erase_if(m_AwardL, [](const GoodsItem& award) { return award.Count() < 1; });
}

// Meant for one call per group: RaiseAwards writes the raised counts back, so a repeat would raise
// them again. Both rows are checked before anything changes.
bool TGroupUserDataArgs::DispatchTG(const std::string& guideId) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  const auto rarity = GetRarityConfig();
  if (!guide || !rarity) {
    Log::e("TGroupUserDataArgs", fmt::format("{} cannot set off with {}: a row is missing", m_TGroupCfgID, guideId));
    return false;
  }

  m_TGID = guideId;
  if (const auto guideRarity = GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID)) {
    RaiseAwards(guideRarity->TGroupAwardBuffPCT);
  }
  // Guide, awards and status are set before the two setters below, whose saves then store them
  // too. The duration precedes the end time, which is computed from it.
  m_Status = ETGroupStatus::OnTour;
  SetTotalDur(rarity->GetCurTGroupDur());
  SetEndTime(TimeHelper::GetServerTime() + m_TotalDur);
  // Counted before the announcement, which triggers the goals that total this counter.
  ActionCondDataHelper::tgTGroupCount.Add(1);
  AnnounceStatus();
  MStatistics::OnHelp_Receive(m_TGroupCfgID, guide->RarityID);
  return true;
}

void TGroupUserDataArgs::RaiseAwards(int64_t bonusPercent) {
  const int64_t souvenirPercent = GameDataMgr::_AffectUserData()->dispatchTGExpExtraPCT();
  // A loaded count and percentage may each be large: what they come to stops at the largest number.
  const auto plus = [](int64_t a, int64_t b) {
    int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<int64_t>::max() : sum;
  };
  for (GoodsItem& award : m_AwardL) {
    const int64_t count = award.Count();
    // Each bonus is rounded up by itself and taken from the drawn count, so they do not compound.
    // For 10 souvenirs at 25 and 20 percent, 3 and 2 are added, giving 15.
    int64_t bonus = CeilToLong(static_cast<float>(bonusPercent) / 100.0f * static_cast<float>(count));
    if (const auto goods = award.GetConfig(); goods && goods->IsSouvenir() && souvenirPercent >= 1) {
      bonus = plus(bonus, SouvenirBonus(count, souvenirPercent));
    }
    award = GoodsItem(award.GoodsID, plus(count, bonus));
  }
}

int64_t TGroupUserDataArgs::SouvenirBonus(int64_t count, int64_t percent) {
  // The product in double precision, which is exact wherever the whole numbers' product would fit.
  return CeilToLong(static_cast<float>(static_cast<double>(count) * static_cast<double>(percent)) / 100.0f);
}

void TGroupUserDataArgs::SetTotalDur(int64_t seconds) {
  m_TotalDur = seconds;
  DispatchMissions()->SaveData();
}

void TGroupUserDataArgs::SetEndTime(int64_t time) {
  m_EndTime = time;
  DispatchMissions()->SaveData();
}

int64_t TGroupUserDataArgs::GetRemainTGroupTime() const {
  // A group whose time has run out stays OnTour with 0 seconds until CompleteTGroupMission is
  // called.
  return m_Status == ETGroupStatus::OnTour ? std::max<int64_t>(m_EndTime - TimeHelper::GetServerTime(), 0) : 0;
}

void TGroupUserDataArgs::CompleteTGroupMission() {
  m_Status = ETGroupStatus::Finished;
  DispatchMissions()->SaveData();
  AnnounceStatus();
}

std::vector<GoodsItem> TGroupUserDataArgs::GetAward(bool isDouble) {
  // This handle keeps the group alive when the removal below drops it from the list.
  const auto self = Handle();
  // Being listed is what entitles a group to pay, so a second call after the removal grants
  // nothing.
  if (!Contains(DispatchMissions()->missions(), self)) return {};
  const auto granted = _Select(
      m_AwardL, [&](const GoodsItem& award) { return GoodsItem(award.GoodsID, award.Count() * (isDouble ? 2 : 1)); });
  AwardHelper::GetAwards(granted);
  DispatchMissions()->RemoveTargetTGroupData(self);
  return granted;
}

Shared<TGroupUserDataArgs> TGroupUserDataArgs::Handle() {
  // Throws std::bad_weak_ptr when no shared pointer owns the group.
  return std::static_pointer_cast<TGroupUserDataArgs>(shared_from_this());
}

void TGroupUserDataArgs::AnnounceStatus() {
  MEventCentre::Broadcast(MEventType::OnTGroupStatusChanged_Args, OnGeneralArgs{Handle()});
}

std::vector<Vector2> TGroupUserDataArgs::WalkStops() const {
  const auto areas = GameDataMgr::SpawnAreaCfgs();
  const auto group = GetConfig();
  // A group whose row is gone falls back to the area of its store, so it can still walk.
  const auto area =
      group ? areas->GetSecondAreaBySecondId(group->SecondAreaID) : areas->GetSecondAreaByTAStoreId(taStoreID);
  if (!area) return {};

  std::vector<Vector2> stops{MapCoordToPoint(area->Coord)};
  for (const std::string& serviceId : area->ServiceIds) {
    if (const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId))
      stops.push_back(MapCoordToPoint(service->Coord));
  }
  return stops;
}

void TGroupUserDataArgs::SetPath() {
  std::vector<Vector2> stops = WalkStops();
  const Vector2 start = m_PathL.empty() ? _GetRandElement(stops) : m_PathL.back();
  // A start that is exactly a stop is taken out, so that the leg leads elsewhere; with no other
  // stop the group stays put.
  if (const auto here = std::ranges::find(stops, start); here != stops.end()) stops.erase(here);
  const Vector2 target = stops.empty() ? start : _GetRandElement(stops);

  const float steps = glm::distance(start, target) / kStepLength;
  const Vector2 direction = Normalized(target - start);
  m_PathL.clear();
  // The step count may be fractional: a distance of 1 is 2.5 steps, giving points at 0, 0.4 and
  // 0.8, and an arrival after 6.25 seconds, rounded up to 7.
  for (float step = 0; step <= steps; ++step) m_PathL.push_back(start + step * kStepLength * direction);

  m_PathStartTime = TimeHelper::GetServerTime();
  const int64_t arrival = m_PathStartTime + CeilToLong(steps / kStepsPerSecond);
  // With the tour ending at 1000, an arrival at 985 stands, while 992 leaves only 8 seconds and
  // becomes 1000. An arrival past the end gives a negative rest and is cut to the end too.
  const bool isLastLeg = target == start || m_EndTime - arrival < kShortestLegSeconds;
  m_PathEndTime = isLastLeg ? m_EndTime : arrival;
}
