#pragma once

#include "data/BaseUserData.h"
#include "data/goods/GoodsItem.h"
#include "minigames/bustour/model/BusTourGroupOneLineDataArgs.h"
#include "minigames/bustour/model/CurInBusTourGroupDataArgs.h"

// Whether a bus tour can start from a store.
ENUM(EBusTourStoreStatus, NotAvailable, Toured, New, TooFewSpots)

// The bus tours of one store so far, and the puzzle of its next one.
class BusTourGroupTAStoreDataArgs {
 public:
  BusTourGroupTAStoreDataArgs() = default;
  explicit BusTourGroupTAStoreDataArgs(std::string storeId) : m_TAStoreID(std::move(storeId)) {}

  const std::string& taStoreID() const { return m_TAStoreID; }
  int64_t tourGroupCount() const { return m_TourGroupCount; }
  int64_t bestScore() const { return m_BestScore; }
  const Shared<BusTourGroupOneLineDataArgs>& busTourGroupOneLineData() const { return m_BusTourGroupOneLineData; }

  void AddTourGroupCount(int64_t count) { m_TourGroupCount = std::max<int64_t>(m_TourGroupCount + count, 0); }
  void RaiseBestScore(int64_t score) { m_BestScore = std::max(m_BestScore, score); }
  void SetOneLineData(Shared<BusTourGroupOneLineDataArgs> puzzle) { m_BusTourGroupOneLineData = std::move(puzzle); }
  void ClearBusTourGroupOneLineData() { m_BusTourGroupOneLineData.reset(); }
  // After a load: takes `storeId`, its key, as its id, and keeps its counts from going below 0.
  void ClampLoaded(BaseUserData& record, const std::string& storeId);

 private:
  std::string m_TAStoreID;
  int64_t m_TourGroupCount = 0;
  int64_t m_BestScore = 0;
  Shared<BusTourGroupOneLineDataArgs> m_BusTourGroupOneLineData;
  FIELDS(m_TAStoreID, m_TourGroupCount, m_BestScore, m_BusTourGroupOneLineData)
};

// The bus at the street station and the trip under way. Every step of a trip is saved, so it can be resumed.
// What came of collecting a trip's result.
struct BusTripCollection {
  bool collected = false;
  std::vector<GoodsItem> awards;   // Everything the trip paid out, in order.
  std::vector<GoodsItem> refused;  // The lines of it that the bag would not take.

  explicit operator bool() const { return collected; }
};

class BusTourGroupUserData : public BaseUserData {
 public:
  // Forgets stores that the tables do not know, and drops a trip that the tables cannot show: its store, guide or a
  // station unknown, or no station left ahead. A trip that had not left the start gives its passengers back.
  void ClampLoaded() override;

  // Whether to warn that the drawn route skips stations.
  bool isShowNotGoTip() const { return m_IsShowNotGoTip; }
  void SetIsShowNotGoTipStatus(bool show);

  // The customers waiting in the bus, kept within its seats.
  int64_t inBusCusNum() const { return m_InBusCusNum; }
  void SetInBusCusNum(int64_t count);
  void AddInBusCusNum(int64_t count) { SetInBusCusNum(m_InBusCusNum + count); }
  bool CheckInBusCusIsLimit(int64_t& count, int64_t& limit) const;
  bool CheckInBusCusIsLimit() const;

  // Made on first use; none for an unknown store.
  Shared<BusTourGroupTAStoreDataArgs> GetBusTourGroupTAStoreData(const std::string& storeId);
  EBusTourStoreStatus GetTAStoreStatus(const std::string& storeId);
  void SetBusTourGroupOneLineData(const std::string& storeId, Shared<BusTourGroupOneLineDataArgs> puzzle);
  // Changes the store's puzzle in place; it must have one.
  void ChangeTourGroupOneLineCellData(const std::string& storeId, int64_t gridNum,
                                      BusTourGroupOneLineDataArgs::Cells cells,
                                      BusTourGroupOneLineDataArgs::Cells path);
  void SetBusTourGroupTABestScore(const std::string& storeId, int64_t score);
  std::string lastTGroupTAStoreID() const { return m_LastTGroupTAStoreID.value_or(""); }
  void SetLastTGroupTAStoreID(const std::string& storeId);

  // None between trips.
  const Shared<CurInBusTourGroupDataArgs>& curInBusTourGroupData() const { return m_CurInBusTourGroupData; }
  void StartBusTourGroup(const std::string& guideId, const std::string& storeId, int64_t power,
                         CurInBusTourGroupDataArgs::Stations stations);
  void ChangeStationStatus(const Shared<InBusTourGroupStationDataArgs>& station, EBusStationStatus status);
  CurInBusTourGroupDataArgs::Stations GetCompleteEliminateStation() const;
  int GetTotalSkillSpawnSpcuEleCount() const;
  // Ends the trip without paying, and empties the bus.
  void ResetCurInBusTourGroup();

  // The rest needs a trip under way.
  void ChangeEliminateGridData(const Shared<BusTourGroupEliminateDataArgs>& board,
                               BusTourGroupEliminateDataArgs::Cells cells);
  void AddEliminateEle(const Shared<BusTourGroupEliminateDataArgs>& board, EEliminate type, int64_t count);
  bool ReleasePower(int64_t amount);
  bool AddPower(int64_t amount);
  void AddSkillAddPowerCount(int64_t count);
  void AddOpenAdAddPowerPopCount(int64_t count);
  void AddGoodRate(int64_t amount);
  void AddGetGoods(const std::string& goodsId, int64_t amount);
  void SetIsGetStartAward();
  void SetCurInBusTourGroupEnd();
  // Grants the goods collected and the contracts earned, ends the trip, and returns what was granted.
  std::vector<GoodsItem> CompleteCurInBusTourGroup(bool isDoubleGetAward, std::vector<GoodsItem>* refused = nullptr);
  // The player collects the trip's result (doubled after the ad): the trip pays out and ends. Refused, with nothing
  // changed, without a trip that has arrived.
  BusTripCollection CollectTrip(bool doubled);

  void ListFields(auto& list) {
    BaseUserData::ListFields(list);
    list.Add("m_IsShowNotGoTip, m_InBusCusNum, m_LastTGroupTAStoreID, m_CurInBusTourGroupData, m_BusTourGroupTADataDic",
             m_IsShowNotGoTip, m_InBusCusNum, m_LastTGroupTAStoreID, m_CurInBusTourGroupData, m_BusTourGroupTADataDic);
    list.AddComputed("isShowNotGoTip", m_IsShowNotGoTip);
  }

 private:
  // The trip under way, with the record marked for saving.
  CurInBusTourGroupDataArgs& EditTrip();

  bool m_IsShowNotGoTip = true;
  int64_t m_InBusCusNum = 0;
  std::optional<std::string> m_LastTGroupTAStoreID;
  Shared<CurInBusTourGroupDataArgs> m_CurInBusTourGroupData;
  OrderedMap<std::string, Shared<BusTourGroupTAStoreDataArgs>> m_BusTourGroupTADataDic;
};

DECLARE_RECORD(BusTourGroupUserData)
