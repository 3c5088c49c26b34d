/*
 * Keeps the player's tourney record: a history for each cup and at most one run. ReportTourney
 * starts a run with no rounds, SpawnTourneySchedule fills it, and SettleWin moves it on through
 * WinRound until the last win deletes it. The histories outlive the runs and decide whether a
 * round still pays its first award. After a load, ClampLoaded and KeepTimesBehind fit the record
 * to the tables and the clock.
 */
#include "tourney/model/TourneyUserData.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyTuning.h"

REGISTER_RECORD(TourneyUserData, 260)

namespace {

struct RoundAward {
  ETourneyAwardType type = ETourneyAwardType::Goods;
  std::string id;
  int64_t amount = 0;
};

// Goods come before equipment, and equipment is paid for a first win only. A round with neither
// gets the default award, goods with an empty id, which SettleWin takes as nothing to grant.
RoundAward AwardFor(const TourneyRoundCfgs& round, bool wasWonBefore) {
  const std::string& goodsId = wasWonBefore ? round.AwardGoodsID : round.FirstAwardGoodsID;
  if (!goodsId.empty())
    return {ETourneyAwardType::Goods, goodsId, wasWonBefore ? round.AwardGoodsNum : round.FirstAwardGoodsNum};
  if (wasWonBefore || round.FirstAwardUnlockEquipLvID.empty()) return {};
  return {ETourneyAwardType::Equip, round.FirstAwardUnlockEquipLvID, 1};
}

TourneyUserData::Round MakeRound(const TourneyRoundCfgs& row, const std::string& venueId,
                                 const TourneyEnemyTACfgs& rival, bool wasWonBefore) {
  // The driver is drawn once, as the schedule is made, and handed to the round. A rival without
  // roles gets none.
  const auto roleId = rival.RoleIDs.empty() ? std::nullopt : std::optional(_GetRandElement(rival.RoleIDs));
  const RoundAward award = AwardFor(row, wasWonBefore);
  const auto round =
      MakeShared<TourneyInRaceRoundUserDataArgs>(row.ID, venueId, rival.ID, roleId, award.type, award.id, award.amount);
  round->SpawnRoundStationData();
  return round;
}

// One element for each of `count` rounds, in random order. When the pool runs out, its last element serves the rest.
template <class T>
std::vector<T> DealToRounds(std::vector<T> pool, size_t count) {
  // Shuffling first makes it a matter of chance which element is last and so repeated. Three
  // venues for five rounds may come out as B, C, A, A, A; with more venues than rounds the surplus
  // is cut off. The pool must not be empty, since back() then has nothing to give.
  RandomSortList(pool);
  pool.resize(count, T(pool.back()));
  return pool;
}

}  // namespace

TourneyUserDataArgs::TourneyUserDataArgs(std::string tourneyId) : m_CfgID(std::move(tourneyId)) {
  // An unknown cup leaves the history without rounds; RecordWin can still add them one by one.
  const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(m_CfgID);
  if (!cup) return;
  for (const auto& round : cup->RoundCfgs)
    m_TourneyRoundUserDataArgsL[round->ID] = MakeShared<TourneyRoundUserDataArgs>(round->ID);
}

Shared<TourneyRoundUserDataArgs> TourneyUserDataArgs::GetTargetRoundData(const std::string& roundId) const {
  return _TryGetValueSafely(m_TourneyRoundUserDataArgsL, roundId);
}

void TourneyUserDataArgs::RecordWin(const std::string& roundId, int64_t order) {
  // The best round never goes down here: winning order 2 after order 4 leaves 4.
  m_BestRound = std::max(m_BestRound, order);
  auto& round = m_TourneyRoundUserDataArgsL[roundId];
  // A round added to the cup after this history was made has no entry yet, so the lookup above has
  // just put in a null one.
  if (!round) round = MakeShared<TourneyRoundUserDataArgs>(roundId);
  round->SetIsGetFirstAward(true);
}

void TourneyUserDataArgs::ClampLoaded(BaseUserData& record, const TourneyCfgsItem& cup) {
  if (m_CfgID != cup.ID) record.NoteClamped(cup.ID, "takes its id from its key");
  m_CfgID = cup.ID;
  // The upper limit is the highest order among the cup's rounds, wherever it stands in the list,
  // or 0 for a cup without rounds.
  int64_t lastOrder = 0;
  for (const auto& round : cup.RoundCfgs) lastOrder = std::max(lastOrder, round->Order);
  record.KeepWithin(m_BestRound, 0, lastOrder, cup.ID + ".m_BestRound");
  record.DropEntries(m_TourneyRoundUserDataArgsL, cup.ID, [&](const std::string& roundId, const auto& round) {
    return !round || !FindFirst(cup.RoundCfgs, [&](const auto& row) { return row->ID == roundId; });
  });
}

void TourneyUserData::ClampLoaded() {
  const auto cups = GameDataMgr::TourneyCfgs();
  KeepTime(m_NextMatchTime, TimeHelper::GetServerTime(), 0, "m_NextMatchTime");
  DropEntries(m_TourneyUserDataArgsL, "m_TourneyUserDataArgsL",
              [&](const std::string& id, const auto& cup) { return !cup || !cups->GetConfig(id); });
  // Must follow the dropping of entries: both dereferences rely on there being no null history and
  // no cup that the tables lack.
  for (const auto& [id, cup] : m_TourneyUserDataArgsL) cup->ClampLoaded(*this, *cups->GetConfig(id));
  if (!m_InRaceData || m_InRaceData->IsKnown()) return;
  const auto cup = cups->GetConfig(m_InRaceData->tourneyCfgID());
  // A cup that has itself left the tables gives nothing back, as its price can no longer be read.
  const bool refunded = cup && cup->Price > 0 && !m_InRaceData->HasBegun();
  NoteClamped("m_InRaceData", fmt::format("of {} is not in the tables and is dropped{}", m_InRaceData->tourneyCfgID(),
                                          refunded ? ", its entry fee given back" : ""));
  // The bag is loaded before this record.
  if (refunded) Purse::Grant(GoodsID::ID_Money, cup->Price);
  m_InRaceData.reset();
}

void TourneyUserData::KeepTimesBehind(int64_t now) {
  KeepBehind(m_NextMatchTime, now, 0, "m_NextMatchTime");
  if (!m_InRaceData) return;
  const int64_t pause = Tuning<TourneyTuning>()->TourneyRoundCD;
  for (const Round& round : m_InRaceData->GetAllInRaceRoundDataL()) {
    if (!round) continue;
    // KeepBehind changes the variable it is given, so the round's private start time goes through
    // a local and is written back.
    int64_t start = round->startTime();
    KeepBehind(start, now, pause, "m_InRaceData." + round->cfgID() + ".m_StartTime");
    round->SetStartTime(start);
  }
}

Shared<TourneyUserDataArgs> TourneyUserData::GetTourneyData(const std::string& tourneyId) {
  if (!GameDataMgr::TourneyCfgs()->GetConfig(tourneyId)) {
    Log::e("DataError", "未查询到id为:" + tourneyId + "的大奖赛配置数据");
    return nullptr;
  }
  // The lookup adds a null entry on first use, which is filled at once. The check of the tables
  // above keeps unknown ids from leaving entries behind.
  auto& history = m_TourneyUserDataArgsL[tourneyId];
  if (!history) {
    history = MakeShared<TourneyUserDataArgs>(tourneyId);
    SaveData();
  }
  return history;
}

Shared<TourneyRoundUserDataArgs> TourneyUserData::GetTargetTourneyRoundData(const std::string& tourneyId,
                                                                            const std::string& roundId) {
  const auto history = GetTourneyData(tourneyId);
  return history ? history->GetTargetRoundData(roundId) : nullptr;
}

void TourneyUserData::ReportTourney(const std::string& tourneyId) {
  m_InRaceData = MakeShared<TourneyInRaceUserDataArgs>(tourneyId);
  SaveData();
}

void TourneyUserData::SpawnTourneySchedule() {
  if (!m_InRaceData) return Log::e("当前没有报名的大奖赛数据们无法生成大奖赛日程");
  const std::string& tourneyId = m_InRaceData->tourneyCfgID();
  const auto cup = GameDataMgr::TourneyCfgs()->GetConfig(tourneyId);
  if (!cup) return Log::e("没有查找到ID:" + tourneyId + "的大奖赛配置,无法生成大奖赛日程");
  // Leaves the run in place with its schedule still empty.
  if (!cup->CheckCanSchedule()) return;

  const auto rows = cup->GetRoundsInOrder();
  const auto venues = DealToRounds(cup->TourneyTAStorePools, rows.size());
  const auto rivals = DealToRounds(cup->EnemyTACfgs, rows.size());
  OrderedMap<std::string, Round> schedule;
  // Counts down so that the final is inserted first, the order that the schedule promises. With
  // four rows i takes 3, 2, 1 and 0; testing before the decrement ends the loop without the
  // unsigned index wrapping round.
  for (size_t i = rows.size(); i-- > 0;) {
    const auto history = GetTargetTourneyRoundData(tourneyId, rows[i]->ID);
    const Round round = MakeRound(*rows[i], venues[i], *rivals[i], history && history->isGetFirstAward());
    // Only the opening round gets its start here. Each later one gets it from WinRound when the
    // round before it is won.
    if (i == 0) round->SetStartTime(TimeHelper::GetServerTime());
    schedule[round->cfgID()] = round;
  }
  m_InRaceData->SetInRaceRoundDataDic(std::move(schedule));
  SaveData();
}

void TourneyUserData::DeleteInRaceData() {
  m_InRaceData.reset();
  SaveData();
}

void TourneyUserData::SetCurRoundTourneyPlayerTG(const std::string& roundId, const std::string& guideId) {
  if (!m_InRaceData) return;
  if (const auto round = m_InRaceData->GetTargetRoundCfgIDCompeteData(roundId)) round->SetPlayerTG(guideId);
}

void TourneyUserData::ChangeStatus(const Round& round, ETourneyRoundStatus status) {
  round->ChangeStatus(status);
  SaveData();
}

void TourneyUserData::SetRoundPlayerData(const Round& round, Shared<TourneySideUserDataArgs> side) {
  round->SetPlayerData(std::move(side));
  SaveData();
}

void TourneyUserData::SetRoundEnemyData(const Round& round, Shared<TourneySideUserDataArgs> side) {
  round->SetEnemyData(std::move(side));
  SaveData();
}

// The round is taken by value, so it stays alive even if the caller's reference points into the
// run that is deleted at the end.
void TourneyUserData::WinRound(Round round) {
  const auto run = m_InRaceData;
  // Comes first because the search for the next round below looks for the earliest one not yet
  // played.
  ChangeStatus(round, ETourneyRoundStatus::Won);
  if (const auto row = GameDataMgr::TourneyCfgs()->GetTargetTourneyRoundCfg(run->tourneyCfgID(), round->cfgID())) {
    GetTourneyData(run->tourneyCfgID())->RecordWin(row->ID, row->Order);
  }
  if (const auto next = run->GetNextCompeteData()) {
    // A negative pause counts as none, so the next round never starts in the past.
    next->SetStartTime(TimeHelper::GetServerTime() + std::max<int64_t>(Tuning<TourneyTuning>()->TourneyRoundCD, 0));
  } else {
    DeleteInRaceData();
  }
}

TourneyWinSettlement TourneyUserData::SettleWin(const Round& round, ETourneyClaim claim) {
  TourneyWinSettlement settlement;
  // Rounds are compared by pointer, so one still held from an earlier run is refused even if its
  // id is the same.
  if (!round || !m_InRaceData || m_InRaceData->GetCurCompeteData() != round) return settlement;
  if (round->result() != ETourneyRoundResult::Won) return settlement;

  // Equipment and the empty default award grant nothing here, whatever the player claims; the win
  // is still recorded.
  const bool claimsGoods =
      claim != ETourneyClaim::Nothing && round->awardType() == ETourneyAwardType::Goods && !round->awardCfgID().empty();
  if (claimsGoods) {
    const GoodsItem award(round->awardCfgID(), round->awardAmount() * (claim == ETourneyClaim::DoubleAward ? 2 : 1));
    if (Purse::Grant({award})) {
      settlement.granted.push_back(award);
    } else {
      settlement.awardRefused = true;
    }
  }
  WinRound(round);
  // Writes out the next round's start, which WinRound sets after the save made by ChangeStatus.
  SaveData();
  settlement.settled = true;
  return settlement;
}

// Only the boards, the result and the stations' state are cleared. Venue, rival and award stay as
// the schedule dealt them.
void TourneyUserData::RestartRound(const Round& round) {
  round->SetPlayerData(nullptr);
  round->SetEnemyData(nullptr);
  round->SetResult(ETourneyRoundResult::Undecided);
  for (const auto& station : round->stationDataL()) station->ReSet();
  SaveData();
}

void TourneyUserData::SetIsShowNotSkillStationTipStatus(bool show) {
  m_IsShowNotSkillStationTip = show;
  SaveData();
}
