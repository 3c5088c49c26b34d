/*
 * Keeps the saved state of the player's guides and the count of single draws. Entries have no
 * storage of their own, so their setters save the whole record through SaveGuides. Levels and
 * scores are read through GetTGUserData, which may add an entry at level 0, so having an entry
 * does not mean being recruited. SetTGLv wraps the entry's private SetLv with the counter, the
 * event and the travel score.
 */
#include "tourguides/model/TGUserData.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/player/TravelScoreGain.h"
#include "hall/model/AffectUserData.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideRedDots.h"
#include "tourguides/model/TourGuideTuning.h"
#include "ui/reddot/ReddotMgr.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER_RECORD(TGUserData, 100)

namespace {

bool IsDefaultGuide(const std::string& guideId) { return Contains(Tuning<TourGuideTuning>()->DefaultTG, guideId); }

void SaveGuides() { GameDataMgr::_TGUserData()->SaveData(); }

int64_t ScoreAt(const TGCfgsItem& guide, int64_t level) {
  const auto row = guide.GetCfgByLevel(level);
  return row ? row->GetTGScore() : 0;
}

}  // namespace

void TGUserDataArgs::SetLv(int64_t level) {
  m_Lv = level;
  if (level == 1) m_IsNew = true;
  SaveGuides();
  // Default guides come with a new save at level 1, so that level is not reported for them; their
  // level 2 is.
  if (level >= 2 || (level == 1 && !IsDefaultGuide(m_ID))) MStatistics::OnBuy_Guide(m_ID, level);
}

bool TGUserDataArgs::CanLvUp() const {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(m_ID);
  return guide && guide->CanReachLevel(m_Lv + 1);
}

void TGUserDataArgs::SetTGNotNew() {
  m_IsNew = false;
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::TourGuide_Find, false, m_ID);
  SaveGuides();
}

// The end time alone decides whether the guide rests, but KeepTimesBehind bounds it by the stored
// total, so a rest needs SetExploreCDTotalDur as well.
void TGUserDataArgs::SetExploreCDEndTime(int64_t time) {
  m_ExploreCDEndTime = time;
  SaveGuides();
}

void TGUserDataArgs::SetExploreCDTotalDur(int64_t seconds) {
  m_TotalExploreCDTime = seconds;
  SaveGuides();
}

bool TGUserDataArgs::CheckInExploreCD(int64_t& remain, int64_t& total) const {
  // With an end time of 1000, a clock at 940 leaves 60 seconds; at 1000 the rest is over and the
  // total reads 0, although the field keeps its value.
  remain = std::max<int64_t>(m_ExploreCDEndTime - TimeHelper::GetServerTime(), 0);
  total = remain > 0 ? m_TotalExploreCDTime : 0;
  return remain > 0;
}

bool TGUserDataArgs::CheckInTourGp(int64_t& remain, int64_t& total) const {
  const auto mission = GameDataMgr::_TGroupDispatchUserData()->GetTargetTGInTGPTGroupData(m_ID);
  remain = mission ? mission->GetRemainTGroupTime() : 0;
  total = mission ? mission->totalDur() : 0;
  // A mission that was found counts even with 0 seconds left, so the pointer is tested and not the
  // time.
  return mission != nullptr;
}

ETGStatus TGUserDataArgs::GetTGNowStatus(int64_t& remain, int64_t& total) const {
  // A rest wins over a tour. Without one, CheckInTourGp overwrites both outputs.
  if (CheckInExploreCD(remain, total)) return ETGStatus::InExploreCD;
  return CheckInTourGp(remain, total) ? ETGStatus::InTourGp : ETGStatus::None;
}

ETGStatus TGUserDataArgs::GetTGNowStatus() const {
  int64_t remain = 0, total = 0;
  return GetTGNowStatus(remain, total);
}

void TGUserData::OnLoadFailAndNew() {
  // The entries are built directly at level 1, so none of SetTGLv's event or score gain happens;
  // an id listed twice adds one entry.
  for (const std::string& guideId : Tuning<TourGuideTuning>()->DefaultTG) {
    if (GameDataMgr::TGCfgs()->GetConfig(guideId))
      m_TGInfoD.emplace(guideId, MakeShared<TGUserDataArgs>(guideId, 1, true));
  }
  SaveData();
}

void TGUserData::ClampLoaded() {
  const auto guides = GameDataMgr::TGCfgs();
  int64_t longestRest = 0;
  for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) longestRest = std::max(longestRest, store->TGExploreCD);
  const int64_t now = TimeHelper::GetServerTime();
  // This goes first because the loop below uses each entry and its row without a null check.
  DropEntries(m_TGInfoD, "m_TGInfoD",
              [&](const std::string& id, const auto& guide) { return !guide || !guides->GetConfig(id); });
  for (const auto& [id, guide] : m_TGInfoD) {
    if (guide->m_ID != id) NoteClamped(id, "takes its id from its key");
    // The entry's own methods use m_ID for red dots, analytics and tours, so it must match the
    // key.
    guide->m_ID = id;
    KeepWithin(guide->m_Lv, 0, guides->GetConfig(id)->GetMaxLevel(), id + ".m_Lv");
    KeepWithin(guide->m_TotalExploreCDTime, 0, longestRest, id + ".m_TotalExploreCDTime");
    KeepTime(guide->m_ExploreCDEndTime, now, longestRest, id + ".m_ExploreCDEndTime");
  }
  KeepWithin(m_SoloRecruitCount, 0, std::numeric_limits<int>::max(), "m_SoloRecruitCount");
}

void TGUserData::KeepTimesBehind(int64_t now) {
  for (const auto& [id, guide] : m_TGInfoD) {
    if (guide) KeepBehind(guide->m_ExploreCDEndTime, now, guide->m_TotalExploreCDTime, id + ".m_ExploreCDEndTime");
  }
}

Shared<TGUserDataArgs> TGUserData::GetTGUserData(const std::string& guideId) {
  if (const auto entry = _TryGetValueSafely(m_TGInfoD, guideId)) return entry;
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  if (!guide) {
    Log::e("TGUserData", "未查询到id为:" + guideId + "的导游配置数据,不能添加用户数据");
    return nullptr;
  }
  if (!guide->HasTag(ETGTags::CanRecruit)) return nullptr;
  SaveData();
  return m_TGInfoD[guideId] = MakeShared<TGUserDataArgs>(guideId, 0, false);
}

int64_t TGUserData::GetTGLv(const std::string& guideId) {
  const auto entry = GetTGUserData(guideId);
  return entry ? std::max<int64_t>(entry->lv(), 0) : 0;
}

void TGUserData::SetTGLv(const std::string& guideId, int64_t level) {
  // Read before the change, as the gain reported below is the difference: a guide worth 30 at
  // level 2 and 50 at level 3 gains 20.
  const int64_t scoreBefore = GetTotalTGScore();
  const auto entry = GetTGUserData(guideId);
  if (!entry) return;

  entry->SetLv(level);
  if (level >= 2) ActionCondDataHelper::totalUpLvTGCount.Add(1);
  // The new level and the counter are in place before the broadcast, because the goals in
  // TourGuideActions.cpp read the guide's level when it arrives.
  MEventCentre::Broadcast(MEventType::OnTGLvChangeArgs, OnCommonStringArgs{guideId});
  if (level >= 2 || !IsDefaultGuide(guideId)) {
    TravelScoreGain::Report(TravelScoreGain::kGuide, GetTotalTGScore() - scoreBefore);
  }
}

int TGUserData::GetRecruitTGNum() const {
  return std::ranges::count_if(_ToList(m_TGInfoD), [](const auto& entry) { return entry->lv() > 0; });
}

int64_t TGUserData::GetAllTGLv() const {
  int64_t total = 0;
  for (const auto& [id, entry] : m_TGInfoD) total += entry->lv();
  return total;
}

int64_t TGUserData::GetTGScore(const std::string& guideId) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  return guide ? ScoreAt(*guide, GetTGLv(guideId)) : 0;
}

int64_t TGUserData::GetTotalTGScore() {
  // Both readings in SetTGLv are then the same maximum, so the gain it reports is 0.
  if (AffectUserData::isDevTravelLV) return std::numeric_limits<int64_t>::max();
  int64_t total = 0;
  for (const auto& guide : GameDataMgr::TGCfgs()->datas) {
    // Walking the table this way also gives recruitable guides without an entry one at level 0.
    if (const auto entry = GetTGUserData(guide->ID)) total += ScoreAt(*guide, entry->lv());
  }
  return total;
}

void TGUserData::AddTGSoloRecruitCount(int count) {
  m_SoloRecruitCount += count;
  SaveData();
}

TGUserData::SoloRecruit TGUserData::GetCurSoloRecruitPriceAndTGDebris() const {
  // The first draws are scripted, each as "award id:price".
  const TextList scripted =
      SplitText(TextAt(Tuning<TourGuideTuning>()->SoloRecruitTGAndPrice, std::max(m_SoloRecruitCount, 0)), ':');
  // A count of 0 picks the first entry. The text "a7:100" gives award a7 at price 100; one with
  // fewer than two parts gives the default price and an empty id.
  if (scripted.size() < 2) return {Tuning<TourGuideTuning>()->TGRecruitNum, ""};
  return {LongAt(scripted, 1), scripted[0]};
}

std::vector<std::string> TGUserData::GetGuideIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, guide] : m_TGInfoD) ids.push_back(id);
  return ids;
}
