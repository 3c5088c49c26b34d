#pragma once

#include "data/BaseUserData.h"
#include "tourguides/model/TGroupUserDataArgs.h"

// Every tour group that exists, oldest first. Despite its name this is a record of its own, and no new day resets it.
class DailyTGroupUserDataArgs : public BaseUserData {
 public:
  // Drops groups at stores that the tables do not know, groups on tour with a guide they do not know, and awards of
  // goods they do not know; keeps times within the clock.
  void ClampLoaded() override;
  // A tour ends at most its length from now, a group waits at most its time for a guide, and the next is offered at
  // most the interval from now.
  void KeepTimesBehind(int64_t now) override;
  void AfterLoaded() override;

  // Offers a group at a store that has none waiting: of a rarity drawn by agency level, or of the given one.
  void GenTGroupMission(const std::string& storeId);
  void GenTGroupMissionQuality(const std::string& rarityId, const std::string& storeId);
  // These two leave the saving to their callers.
  void GenTGroupMission(const std::string& rarityId, const std::string& storeId, int count);
  void AddANewTGroupMission(const Shared<TGroupUserDataArgs>& mission);

  void RemoveTargetTGroupData(Shared<TGroupUserDataArgs> mission);
  // Removes the groups that have waited too long for a guide.
  void ClearNotDispatchData();
  // For the tutorial: forgets every group.
  void GuideClearData();

  const std::vector<Shared<TGroupUserDataArgs>>& missions() const { return m_TGroupUserDataArgsL; }
  std::vector<Shared<TGroupUserDataArgs>> GetTargetStatusData(const std::vector<ETGroupStatus>& statuses) const;
  Shared<TGroupUserDataArgs> GetDataByTAStoreID(const std::string& storeId, ETGroupStatus status) const;
  // The group that a guide is on tour with.
  Shared<TGroupUserDataArgs> GetTargetTGInTGPTGroupData(const std::string& guideId) const;
  Shared<TGroupUserDataArgs> GetTargetMissionIDTGroupData(const std::string& missionId) const;

  // How many more groups may wait: by the global limit, and by the agency's effects.
  int64_t GetNowCanGenMaxCount() const;
  int64_t GetCanGenTGroupCount() const;

  int64_t lastGenTime = 0;

 private:
  int64_t RoomBelow(int64_t limit) const;

  std::vector<Shared<TGroupUserDataArgs>> m_TGroupUserDataArgsL;
  DERIVED_FIELDS(BaseUserData, m_TGroupUserDataArgsL, lastGenTime)
};

DECLARE_RECORD_AS(DailyTGroupUserDataArgs, TGroupDispatchUserData)
