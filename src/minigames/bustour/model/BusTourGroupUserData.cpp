/*
 * Keeps the bus record: the passengers aboard, the tour count, best score and next puzzle of each
 * store, and the trip under way. Starting a trip uses up the store's puzzle and counts the tour.
 * The ride then changes the trip through methods that also ask for a save. Collecting an ended
 * trip pays it out and removes it, which empties the bus. After a load, ClampLoaded brings the
 * counts into range and settles a trip that the tables cannot show.
 */
#include "minigames/bustour/model/BusTourGroupUserData.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/Purse.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/model/BusTourEvents.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER_RECORD(BusTourGroupUserData, 230)

namespace {
// The hook is set as a side effect of initializing this constant; the comma expression then yields
// true. The lambda looks the record up when it is called, so the record need not exist yet when
// the hook is set.
const bool kBusSeatsHooked = (
    AffectUserData::onBusSeatsAdded =
        [](int64_t seats) { GameDataMgr::_BusTourGroupUserData()->AddInBusCusNum(seats); },
    true);
}  // namespace

namespace {

constexpr size_t kSignedSpotsForATour = 3;

int64_t Seats() { return GameDataMgr::_AffectUserData()->vehicleCusNumLimit(); }

}  // namespace

void BusTourGroupTAStoreDataArgs::ClampLoaded(BaseUserData& record, const std::string& storeId) {
  if (m_TAStoreID != storeId) record.NoteClamped(storeId, "takes its id from its key");
  m_TAStoreID = storeId;
  record.KeepWithin(m_TourGroupCount, 0, std::numeric_limits<int64_t>::max(), storeId + ".m_TourGroupCount");
  record.KeepWithin(m_BestScore, 0, std::numeric_limits<int64_t>::max(), storeId + ".m_BestScore");
}

void BusTourGroupUserData::ClampLoaded() {
  // Null entries go here as well as unknown stores, because the loop below dereferences each store
  // that is left.
  const auto stores = GameDataMgr::TAStoreCfgs();
  DropEntries(m_BusTourGroupTADataDic, "m_BusTourGroupTADataDic",
              [&](const std::string& id, const auto& store) { return !store || !stores->GetConfig(id); });
  for (const auto& [id, store] : m_BusTourGroupTADataDic) store->ClampLoaded(*this, id);
  if (m_LastTGroupTAStoreID && !m_LastTGroupTAStoreID->empty() && !stores->GetConfig(*m_LastTGroupTAStoreID)) {
    NoteClamped("m_LastTGroupTAStoreID", *m_LastTGroupTAStoreID + " is not in the tables and is dropped");
    m_LastTGroupTAStoreID.reset();
  }
  KeepWithin(m_InBusCusNum, 0, Seats(), "m_InBusCusNum");
  if (!m_CurInBusTourGroupData) return;
  if (m_CurInBusTourGroupData->CanBeShown()) return m_CurInBusTourGroupData->ClampLoaded(*this);
  // Its passengers paid for a trip that has not left: they stay on the bus, and the tour does not count.
  const bool hasLeft = m_CurInBusTourGroupData->HasLeft();
  // The id is copied, and HasLeft asked, before the reset below, which may free the trip that both
  // are read from.
  const std::string storeId = m_CurInBusTourGroupData->taStoreCfgID();
  NoteClamped("m_CurInBusTourGroupData",
              fmt::format("at {} cannot be shown and is dropped{}", storeId, hasLeft ? "" : ", its passengers kept"));
  m_CurInBusTourGroupData.reset();
  if (hasLeft) {
    m_InBusCusNum = 0;
  } else if (const auto store = _TryGetValueSafely(m_BusTourGroupTADataDic, storeId)) {
    // Takes back the one that StartBusTourGroup added: a store at 3 tours returns to 2.
    store->AddTourGroupCount(-1);
  }
}

void BusTourGroupUserData::SetIsShowNotGoTipStatus(bool show) {
  m_IsShowNotGoTip = show;
  SaveData();
}

void BusTourGroupUserData::SetInBusCusNum(int64_t count) {
  // The upper bound is applied before the lower one, so the result cannot be negative. With 20
  // seats and 18 aboard, adding 5 asks for 23 and stores 20; adding -30 asks for -12 and stores 0.
  const int64_t before = std::exchange(m_InBusCusNum, std::max<int64_t>(std::min(count, Seats()), 0));
  // A full bus that is offered more passengers keeps its count, and the record its text.
  if (m_InBusCusNum != before) SaveData();
  // Sent even when the count stays the same, so listeners can get equal values for before and
  // after.
  MEventCentre::Broadcast(MEventType::OnBusCusChangedArgs, OnPreAndLastChangedArgs(before, m_InBusCusNum));
}

bool BusTourGroupUserData::CheckInBusCusIsLimit() const { return m_InBusCusNum >= Seats(); }

bool BusTourGroupUserData::CheckInBusCusIsLimit(int64_t& count, int64_t& limit) const {
  count = m_InBusCusNum;
  limit = Seats();
  return CheckInBusCusIsLimit();
}

Shared<BusTourGroupTAStoreDataArgs> BusTourGroupUserData::GetBusTourGroupTAStoreData(const std::string& storeId) {
  if (!GameDataMgr::TAStoreCfgs()->GetConfig(storeId)) return nullptr;
  // Indexing adds a null entry for a store not seen before, which is filled at once. The check
  // above keeps ids outside the tables from getting an entry.
  auto& store = m_BusTourGroupTADataDic[storeId];
  if (!store) {
    store = MakeShared<BusTourGroupTAStoreDataArgs>(storeId);
    SaveData();
  }
  return store;
}

EBusTourStoreStatus BusTourGroupUserData::GetTAStoreStatus(const std::string& storeId) {
  const auto store = GetBusTourGroupTAStoreData(storeId);
  const auto worldMap = GameDataMgr::_RouteUserData();
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  // The order decides the answer: an unbuilt store is NotAvailable however many spots are signed.
  // A built one with 2 signed spots gives TooFewSpots even if it has been toured; with 3 it is New
  // at 0 tours and Toured from 1.
  if (!worldMap->CheckTAStoreIsBuild(storeId) || !area) return EBusTourStoreStatus::NotAvailable;
  if (worldMap->GetSecondAreaAllSignRoute(area->ID).size() < kSignedSpotsForATour)
    return EBusTourStoreStatus::TooFewSpots;
  return store->tourGroupCount() < 1 ? EBusTourStoreStatus::New : EBusTourStoreStatus::Toured;
}

void BusTourGroupUserData::SetBusTourGroupOneLineData(const std::string& storeId,
                                                      Shared<BusTourGroupOneLineDataArgs> puzzle) {
  const auto store = GetBusTourGroupTAStoreData(storeId);
  if (!store) return;
  store->SetOneLineData(std::move(puzzle));
  SaveData();
}

void BusTourGroupUserData::ChangeTourGroupOneLineCellData(const std::string& storeId, int64_t gridNum,
                                                          BusTourGroupOneLineDataArgs::Cells cells,
                                                          BusTourGroupOneLineDataArgs::Cells path) {
  const auto store = GetBusTourGroupTAStoreData(storeId);
  if (!store) return;
  // The puzzle object stays and its contents are replaced, so whoever shares the pointer sees the
  // new cells.
  store->busTourGroupOneLineData()->ChangeCellData(gridNum, std::move(cells), std::move(path));
  SaveData();
}

void BusTourGroupUserData::SetBusTourGroupTABestScore(const std::string& storeId, int64_t score) {
  // A lower score changes nothing: 90 against a best of 120 leaves 120.
  if (const auto store = GetBusTourGroupTAStoreData(storeId)) store->RaiseBestScore(score);
  SaveData();
}

void BusTourGroupUserData::SetLastTGroupTAStoreID(const std::string& storeId) {
  m_LastTGroupTAStoreID = storeId;
  SaveData();
}

void BusTourGroupUserData::StartBusTourGroup(const std::string& guideId, const std::string& storeId, int64_t power,
                                             CurInBusTourGroupDataArgs::Stations stations) {
  const auto store = GetBusTourGroupTAStoreData(storeId);
  if (!store) return;
  // The puzzle is dropped so that the next tour from this store cannot reuse it. The passengers
  // stay counted in m_InBusCusNum until the trip is reset.
  store->ClearBusTourGroupOneLineData();
  store->AddTourGroupCount(1);
  m_CurInBusTourGroupData = MakeShared<CurInBusTourGroupDataArgs>(guideId, storeId, power, std::move(stations));
  SaveData();
}

void BusTourGroupUserData::ChangeStationStatus(const Shared<InBusTourGroupStationDataArgs>& station,
                                               EBusStationStatus status) {
  if (!station) return Log::e("_data is Null");
  if (!m_CurInBusTourGroupData) return Log::e("curInBusTourGroupData is Null");
  // The store and guide ids come from the current trip, which is why a station alone is not enough
  // here.
  station->ChangeStatus(status, m_CurInBusTourGroupData->taStoreCfgID(), m_CurInBusTourGroupData->tgCfgID());
  SaveData();
}

CurInBusTourGroupDataArgs::Stations BusTourGroupUserData::GetCompleteEliminateStation() const {
  if (!m_CurInBusTourGroupData) return {};
  // Relies on the order of the EBusStationStatus values: stations that have moved on beyond
  // TargetsMet count too.
  return _Where(m_CurInBusTourGroupData->inBusTourGroupStationDataL(),
                [](const auto& station) { return station->stationStatus() >= EBusStationStatus::TargetsMet; });
}

int BusTourGroupUserData::GetTotalSkillSpawnSpcuEleCount() const {
  if (!m_CurInBusTourGroupData) return 0;
  int total = 0;
  for (const auto& station : m_CurInBusTourGroupData->inBusTourGroupStationDataL())
    total += station->skillSpawnSpcuCount();
  return total;
}

void BusTourGroupUserData::ResetCurInBusTourGroup() {
  // The store id must be taken before the reset. Without a trip, the last store remembered stays
  // as it is.
  if (m_CurInBusTourGroupData) m_LastTGroupTAStoreID = m_CurInBusTourGroupData->taStoreCfgID();
  m_CurInBusTourGroupData.reset();
  SaveData();
  // Comes last, so that listeners to the passenger event already find no trip. It does not save if
  // the bus was empty, hence the save above.
  SetInBusCusNum(0);
}

void BusTourGroupUserData::ChangeEliminateGridData(const Shared<BusTourGroupEliminateDataArgs>& board,
                                                   BusTourGroupEliminateDataArgs::Cells cells) {
  board->ChangeEliminateGridData(std::move(cells));
  SaveData();
}

void BusTourGroupUserData::AddEliminateEle(const Shared<BusTourGroupEliminateDataArgs>& board, EEliminate type,
                                           int64_t count) {
  board->AddEliminateEle(type, count);
  SaveData();
}

// Hands out a reference, so the caller's change lands in the trip itself. It dereferences the
// pointer unchecked: a trip must exist. The save is requested even if the caller then changes
// nothing, as when ReleasePower refuses.
CurInBusTourGroupDataArgs& BusTourGroupUserData::EditTrip() {
  SaveData();
  return *m_CurInBusTourGroupData;
}

bool BusTourGroupUserData::ReleasePower(int64_t amount) { return EditTrip().ReleasePower(amount); }

bool BusTourGroupUserData::AddPower(int64_t amount) { return EditTrip().AddPower(amount); }

void BusTourGroupUserData::AddSkillAddPowerCount(int64_t count) { EditTrip().m_AddPowerSkillTriggerCount += count; }

void BusTourGroupUserData::AddOpenAdAddPowerPopCount(int64_t count) {
  int64_t& offers = EditTrip().m_AdGetPowerCount;
  // A negative count gives offers back, but the tally stops at 0.
  offers = std::max<int64_t>(offers + count, 0);
}

void BusTourGroupUserData::AddGoodRate(int64_t amount) { EditTrip().m_GoodRate += amount; }

void BusTourGroupUserData::AddGetGoods(const std::string& goodsId, int64_t amount) {
  EditTrip().m_AwardBagDic[goodsId] += amount;
}

void BusTourGroupUserData::SetIsGetStartAward() { EditTrip().m_IsGetStartAward = true; }

void BusTourGroupUserData::SetCurInBusTourGroupEnd() { EditTrip().m_IsEnd = true; }

BusTripCollection BusTourGroupUserData::CollectTrip(bool doubled) {
  BusTripCollection collection;
  // Also stops a second payout: the first one removes the trip, so a repeated call returns with
  // `collected` false.
  if (!m_CurInBusTourGroupData || !m_CurInBusTourGroupData->isEnd()) return collection;
  collection.awards = CompleteCurInBusTourGroup(doubled, &collection.refused);
  collection.collected = true;
  return collection;
}

std::vector<GoodsItem> BusTourGroupUserData::CompleteCurInBusTourGroup(bool isDoubleGetAward,
                                                                       std::vector<GoodsItem>* refused) {
  // Holds its own share of the trip, so its data stays valid throughout the payout.
  const auto trip = m_CurInBusTourGroupData;
  const int64_t factor = isDoubleGetAward ? 2 : 1;
  std::vector<GoodsItem> awards;
  for (const auto& [goodsId, amount] : trip->awardBagDic()) awards.emplace_back(goodsId, amount * factor);
  // Contracts form a line of their own, left out when none are earned. Doubled, 3 contracts become
  // one line of 6.
  if (const int64_t contracts = trip->GetContractCount()) awards.emplace_back(GoodsID::ID_Contract, contracts * factor);

  for (const GoodsItem& award : awards) {
    // Grant has to stand first in the condition: it must run for each line, even when the caller
    // passes no list for refusals.
    if (!Purse::Grant(award.GoodsID, award.Count()) && refused) refused->push_back(award);
  }
  // The score is the plain good rate; doubling applies to the awards only.
  SetBusTourGroupTABestScore(trip->taStoreCfgID(), trip->goodRate());
  int64_t debris = 0;
  for (const GoodsItem& award : awards) {
    if (const auto row = award.GetConfig(); row && row->IsDebris()) debris += award.Count();
  }
  const int64_t guideScore = GameDataMgr::_TGUserData()->GetTGScore(trip->tgCfgID());
  MStatistics::OnRoute_Travel(trip->taStoreCfgID(), guideScore, trip->goodRate(), debris);
  // Must follow the score and the statistics, since the reset ends the trip and announces the
  // empty bus.
  ResetCurInBusTourGroup();
  return awards;
}
