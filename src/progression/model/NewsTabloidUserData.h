#pragma once

#include "data/BaseUserData.h"

// A news item goes from in progress to waiting to shown, and never back.
struct NewsTabloidUserDataArgs {
  // The news observer hooks itself in to show a story whose condition has just been reached.
  static inline void (*onFullShowReached)(const std::string& cfgId) = nullptr;

  std::string m_CfgID;
  int64_t m_ProgressValue = 0;
  bool m_IsFullShowActionCond = false;
  bool m_IsShow = false;
  FIELDS(m_CfgID, m_ProgressValue, m_IsFullShowActionCond, m_IsShow)

  bool CheckProgress();
  // Setting it hands the item to the news observer for showing.
  void SetIsFullShowActionCond(bool reached);
  void SetIsShow(bool shown) { m_IsShow = shown; }
};

class NewsTabloidUserData : public BaseUserData {
 public:
  void OnLoadFailAndNew() override { SaveData(); }

  // Creates the entry when it is missing; false only for an id that the table lacks.
  bool Find(const std::string& id, Shared<NewsTabloidUserDataArgs>& entry);
  Shared<NewsTabloidUserDataArgs> GetNewItem(const std::string& id);
  int GetShowNewsTabloidCount() const;
  // The items that wait to be shown.
  std::vector<Shared<NewsTabloidUserDataArgs>> GetFullActionCondNotShowDataL() const;

 private:
  OrderedMap<std::string, Shared<NewsTabloidUserDataArgs>> m_NewsTabloidUserDatasD;
  DERIVED_FIELDS(BaseUserData, m_NewsTabloidUserDatasD)
};

DECLARE_RECORD(NewsTabloidUserData)
