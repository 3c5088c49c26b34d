#pragma once

#include "data/BaseUserData.h"

struct CusRelationCfgsItem;
struct CustomerCfgsItem;

// An ordinary customer that the player has met.
class CustomerUserDataArgs {
 public:
  CustomerUserDataArgs() = default;
  explicit CustomerUserDataArgs(std::string id) : m_Id(std::move(id)) {}

  const std::string& id() const { return m_Id; }
  int likability() const { return m_Likability; }
  bool isUnlock() const { return m_IsUnlock; }
  bool isGetAward() const { return m_IsGetAward; }

  void SetLikability(int likability) { m_Likability = likability; }
  void SetGetAward(bool claimed) { m_IsGetAward = claimed; }
  void SetCusUnLockStatus(bool status) { m_IsUnlock = status; }
  bool CheckTargetLvAwardIsGet(int lv) const;
  void OnGetTargetLvAward(int lv);

 private:
  std::string m_Id;
  int m_Likability = 0;
  bool m_IsUnlock = false;
  bool m_IsGetAward = false;
  std::vector<int> m_AreadyGetAwardLv;
  FIELDS(m_Id, m_Likability, m_IsUnlock, m_IsGetAward, m_AreadyGetAwardLv)
};

// A special customer that the player has met.
class SpecCusUserDataArgs {
 public:
  SpecCusUserDataArgs() = default;
  explicit SpecCusUserDataArgs(std::string id) : m_Id(std::move(id)) {}

  const std::string& id() const { return m_Id; }
  bool isUnlock() const { return m_IsUnlock; }
  void SetCusUnLockStatus(bool status) { m_IsUnlock = status; }

 private:
  std::string m_Id;
  bool m_IsUnlock = false;
  FIELDS(m_Id, m_IsUnlock)
};

// Everybody the player has met: likability, album unlocks and claimed awards.
class CustomerUserData : public BaseUserData {
 public:
  void OnLoadFailAndNew() override { SaveData(); }

  const OrderedMap<std::string, Shared<CustomerUserDataArgs>>& cusUserD() const { return m_CusUserD; }
  const OrderedMap<std::string, Shared<SpecCusUserDataArgs>>& specCusUserD() const { return m_SpecCusUserD; }
  std::string newestCus() const { return m_NewestCus.value_or(""); }

  Shared<CustomerUserDataArgs> GetDataById(const std::string& id) const;
  Shared<CustomerUserDataArgs> AddNewCus(const std::string& id);
  void SetCusUnlock(const std::string& id);
  int64_t GetUnlockCusAmount() const;
  Shared<CustomerCfgsItem> RandomGetAUnlockCus() const;
  // Pays the first-visit award; the caller makes sure that it has not been claimed.
  void ClaimCusComeAward(const std::string& id);

  int GetCusLikability(const std::string& id) const;
  void AddCusLikability(const std::string& id, int64_t value);
  void SetCusLikability(const std::string& id, int64_t value);

  // True when every award up to the current level is claimed. False with `unclaimed` set names the first one left;
  // false without it means that there is nothing to claim.
  bool CheckRelationLvAwardIsGet(const std::string& id, Shared<CusRelationCfgsItem>& unclaimed) const;
  bool CheckTargetRelationLvAwardIsGet(const std::string& id, int64_t lv) const;
  // Records a level's goods as claimed, or its story as watched.
  void OnGetTargetRelationLvAward(const std::string& id, int64_t lv);

  Shared<SpecCusUserDataArgs> GetSpecCusDataById(const std::string& id) const;
  Shared<SpecCusUserDataArgs> AddNewSpecCus(const std::string& id);
  void SetSpecCusUnlock(const std::string& id);
  int64_t GetUnlockSpecCusAmount() const;

 private:
  Shared<CustomerUserDataArgs> Meet(const std::string& id);

  OrderedMap<std::string, Shared<CustomerUserDataArgs>> m_CusUserD;
  OrderedMap<std::string, Shared<SpecCusUserDataArgs>> m_SpecCusUserD;
  std::optional<std::string> m_NewestCus;
  DERIVED_FIELDS(BaseUserData, m_CusUserD, m_SpecCusUserD, m_NewestCus)
};

DECLARE_RECORD(CustomerUserData)
