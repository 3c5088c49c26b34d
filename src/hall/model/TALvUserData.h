#pragma once

#include "data/BaseUserData.h"

// The agency's level.
class TALvUserData : public BaseUserData {
 public:
  void OnLoadFailAndNew() override { SaveData(); }

  int64_t lv() const { return m_Lv; }
  void SetLv(int64_t level);

 private:
  int64_t m_Lv = 1;
  DERIVED_FIELDS(BaseUserData, m_Lv)
};

DECLARE_RECORD(TALvUserData)
