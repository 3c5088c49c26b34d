#pragma once

#include "data/goods/GoodsItem.h"

struct TGroupCfgsItem;
struct TGroupRCfgsItem;

ENUM(ETGroupStatus, Waiting, OnTour, Finished)

// One tour group: it waits at a store for a guide, travels, and then waits for its awards to be collected.
// Make it with MakeShared: OnTGroupStatusChanged_Args carries it as a Shared<TGroupUserDataArgs>.
class TGroupUserDataArgs : public Object {
 public:
  TGroupUserDataArgs() = default;
  // A waiting group, with its awards drawn.
  TGroupUserDataArgs(std::string tGroupCfgId, std::string storeId);

  const std::string& missionID() const { return m_MissionID; }
  ETGroupStatus status() const { return m_Status; }
  int64_t totalDur() const { return m_TotalDur; }
  int64_t endTime() const { return m_EndTime; }
  // The group leaves if it has no guide by then.
  int64_t notDispatchEndTime() const { return m_NotDispatchEndTime; }
  const std::string& tgID() const { return m_TGID; }
  const std::string& tGroupCfgID() const { return m_TGroupCfgID; }
  const std::vector<GoodsItem>& awardL() const { return m_AwardL; }

  // None when the tables have lost the row since the save was made. A group that has set off still ends and pays.
  Shared<TGroupCfgsItem> GetConfig() const;
  Shared<TGroupRCfgsItem> GetRarityConfig() const;

  // Sets off, with the awards raised by the guide's rarity. False, and no change, for an unknown guide.
  bool DispatchTG(const std::string& guideId);
  void SetTotalDur(int64_t seconds);
  void SetEndTime(int64_t time);
  int64_t GetRemainTGroupTime() const;
  void CompleteTGroupMission();
  // Pays out and removes the group. Returns what was granted: nothing when it is no longer listed.
  std::vector<GoodsItem> GetAward(bool isDouble);
  // What the agency's services add to `count` souvenirs at `percent`, as a set-off pays it and the dispatch shows it.
  static int64_t SouvenirBonus(int64_t count, int64_t percent);

  // The leg that the group is walking on the world map, in map units. It is not saved.
  const std::vector<Vector2>& pathL() const { return m_PathL; }
  int64_t pathStartTime() const { return m_PathStartTime; }
  int64_t pathEndTime() const { return m_PathEndTime; }
  // Plans the next leg, from where the last one ended to the store or one of its services.
  void SetPath();

  std::string taStoreID;
  bool isPlayAnim = false;  // its list cell has played the entry animation

 private:
  friend class DailyTGroupUserDataArgs;

  Shared<TGroupUserDataArgs> Handle();
  void AnnounceStatus();
  void DrawAwards(const TGroupRCfgsItem& rarity);
  void RaiseAwards(int64_t bonusPercent);
  std::vector<Vector2> WalkStops() const;

  std::string m_MissionID;
  ETGroupStatus m_Status = ETGroupStatus::Waiting;
  int64_t m_TotalDur = 0;
  int64_t m_EndTime = 0;
  int64_t m_NotDispatchEndTime = 0;
  std::string m_TGID;
  std::string m_TGroupCfgID;
  std::vector<GoodsItem> m_AwardL;
  int64_t m_PathStartTime = 0;
  int64_t m_PathEndTime = 0;
  std::vector<Vector2> m_PathL;
  FIELDS(m_MissionID, m_Status, m_TotalDur, m_EndTime, m_NotDispatchEndTime, m_TGID, m_TGroupCfgID, taStoreID, m_AwardL)
};
