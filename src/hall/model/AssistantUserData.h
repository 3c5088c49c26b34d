#pragma once

#include "data/BaseUserData.h"
#include "hall/model/AssistantCfgs.h"

// The saved state of one assistant.
struct AssistantUserDataArgs {
  std::string id;
  int64_t lv = 0;  // 0: not recruited
  int64_t seniorityEndTime = 0;
  int isUnLockLook = 0;         // 1 once the player has looked at it while it could be recruited
  std::string isLvNew = "0,0";  // see NewMark
  FIELDS(id, lv, seniorityEndTime, isUnLockLook, isLvNew)

  int64_t SenioritySecondsLeft() const;
  void ShowNew();
  void ClearNew();  // does nothing during the seniority wait
  bool IsShowRedDot() const;
};

// The agency's staff. Looking an assistant up creates its entry at level 0, which raises the level event.
class AssistantUserData : public BaseUserData {
 public:
  // The assistants' observer hooks itself in to time a seniority wait that has just started.
  static inline void (*onSeniorityStarted)(const std::string& id) = nullptr;

  void OnLoadFailAndNew() override { SaveData(); }
  // Each level within 0 and the assistant's last. A level that was damaged comes back from the assistant's new mark,
  // which names the level it was set at, when that lies within them.
  void ClampLoaded() override;
  // A seniority wait ends at most its level's wait from now.
  void KeepTimesBehind(int64_t now) override;

  const OrderedMap<std::string, Shared<AssistantUserDataArgs>>& assistantDataD() const { return m_AssistantDataD; }
  Shared<AssistantUserDataArgs> GetAssistantData(const std::string& id);
  std::vector<Shared<AssistantUserDataArgs>> GetAssistantDatasByJob(EAssistantJob job);
  int64_t GetTargetLevel(const std::string& id);
  int GetRecruitAssAmount() const;

  // Sets the level, starts its seniority wait and applies its effects; the price is the caller's business.
  void UpLvAssistant(const std::string& id, int64_t level);
  void SetSeniorityEndTime(const std::string& id, int64_t endTime);

 private:
  OrderedMap<std::string, Shared<AssistantUserDataArgs>> m_AssistantDataD;
  DERIVED_FIELDS(BaseUserData, m_AssistantDataD)
};

DECLARE_RECORD(AssistantUserData)
