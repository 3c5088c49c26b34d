#pragma once

#include "data/BaseUserData.h"

struct SouvenirUserDataArgs {
  bool m_IsClaimsAward = false;
  bool m_IsADShowCond = false;  // an ad has revealed how to get it
  FIELDS(m_IsClaimsAward, m_IsADShowCond)
};

// What the player has done about each souvenir.
class SouvenirUserData : public BaseUserData {
 public:
  using Entries = OrderedMap<std::string, Shared<SouvenirUserDataArgs>>;

  void OnLoadFailAndNew() override { SaveData(); }

  const Entries& souvenirDataD() const { return m_SouvenirDataD; }
  // Empty until one of the souvenir's flags is set.
  Shared<SouvenirUserDataArgs> GetData(const std::string& id) const;

  bool CheckSouvenirIsHave(const std::string& id) const;
  bool IsClaimsAward(const std::string& id) const;
  bool IsADShowCond(const std::string& id) const;
  void SetIsClaimsAward(const std::string& id);
  void SetIsADShowCond(const std::string& id);
  // Pays the one-time award; false when there is nothing to pay. The caller tests ownership.
  bool ClaimsAward(const std::string& id);

 private:
  SouvenirUserDataArgs& Edit(const std::string& id);

  Entries m_SouvenirDataD;
  DERIVED_FIELDS(BaseUserData, m_SouvenirDataD)
};

DECLARE_RECORD(SouvenirUserData)
