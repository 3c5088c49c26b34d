#pragma once

#include "data/BaseUserData.h"
#include "hall/model/ViewEquipCfgs.h"

// The saved state of one facility: its level, its delivery and the money that customers left at it.
class ViewEquipUserDataArgs {
 public:
  // The deliveries' observer hooks itself in to watch a delivery that has just started.
  static inline void (*onDeliveryStarted)(const std::string& id) = nullptr;

  ViewEquipUserDataArgs() = default;
  explicit ViewEquipUserDataArgs(std::string id) : m_ID(std::move(id)) {}

  const std::string& id() const { return m_ID; }
  int64_t lv() const { return m_Lv; }  // 0: not bought
  bool isInDeliver() const { return m_IsInDeliver; }
  int64_t deliverEndTime() const { return m_DeliverEndTime; }
  int64_t DeliverSecondsLeft() const;
  int64_t moneyAmount() const { return std::max<int64_t>(0, m_MoneyAmount); }

  // Starts the level's delivery and applies its effects; those of skipped levels are not applied.
  void UpLv(int64_t level, bool sendMsg);
  void SetEquipDeliverTime(int64_t endTime);
  // For the record's KeepTimesBehind: the delivery ends at most its level's delivery time from now.
  void KeepDeliveryBehind(BaseUserData& record, int64_t now);
  void OnDeliverEnd();

  void AddMoneyAmount(int64_t amount);
  // Moves the money into the bag. If the bag refuses it, it stays here and `amount` is 0.
  void ClaimMoney(int64_t& amount, bool isDouble);

  void ShowNew();
  void ClearNew();  // does nothing during a delivery
  // Brings a level from a damaged save within 0 and the facility's last, when its table lists levels.
  void KeepLvWithin(int64_t most) { m_Lv = std::max<int64_t>(0, most > 0 ? std::min(m_Lv, most) : m_Lv); }
  bool IsShowRedDot() const;

  std::string isNew = "0,0";  // see NewMark

 private:
  bool m_IsInDeliver = false;
  int64_t m_Lv = 0;
  int64_t m_DeliverEndTime = 0;
  int64_t m_MoneyAmount = 0;
  std::string m_ID;
  FIELDS(m_IsInDeliver, m_Lv, m_DeliverEndTime, m_MoneyAmount, m_ID, isNew)
};

// The player's facilities. Any look-up of a facility of the table creates and saves its entry; an id that the table
// lacks gives none, 0 or false and changes nothing.
class ViewEquipUserData : public BaseUserData {
 public:
  void AfterLoaded() override;
  void AfterAllLoaded() override;
  // A delivery ends at most its level's delivery time from now.
  void KeepTimesBehind(int64_t now) override;

  const std::vector<Shared<ViewEquipUserDataArgs>>& equipDataL() const { return m_EquipDataL; }
  Shared<ViewEquipUserDataArgs> GetEquipData(const std::string& id);

  int64_t GetTargetEquipLv(const std::string& id);
  int64_t GetAllEquipLv(const std::vector<EViewEquipType>& views);
  // Sets the level; checking and taking the price is the caller's business.
  void UpLvEquip(const std::string& id, int64_t level, bool sendMsg);

  void AddAward(const std::string& id, int64_t amount);
  bool GetAward(const std::string& id, int64_t& amount, bool isDouble = false);

  void ShowNew(const std::string& id);
  void ClearNew(const std::string& id);

  int64_t GetEquipDeliverTime(const std::string& id);
  void SetEquipDeliverTime(const std::string& id, int64_t endTime);
  void OnDeliverEnd(const std::vector<std::string>& ids);
  bool CheckIsInDeliver(const std::string& id);

  bool CheckEquipIsBuy(const std::string& id);
  // Bought, and not in delivery at any level.
  bool IsUsed(const std::string& id);
  // Absent only until the first level has arrived: during later deliveries the level below stays in the scene.
  bool CheckSceneIsHaveEquip(const std::string& id);

 private:
  std::vector<Shared<ViewEquipUserDataArgs>> m_EquipDataL;
  OrderedMap<std::string, Shared<ViewEquipUserDataArgs>> m_EntriesById;  // filled by look-ups
  DERIVED_FIELDS(BaseUserData, m_EquipDataL)
};

DECLARE_RECORD(ViewEquipUserData)
