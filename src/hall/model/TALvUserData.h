#pragma once

#include "data/BaseUserData.h"

// The agency's level.
class TALvUserData : public BaseUserData {
 public:
  void OnLoadFailAndNew() override { SaveData(); }

  // A level that the table has no row for was damaged: it becomes the lowest level, and the level observer brings
  // back, without a level-up, the level that the agency's scores reach.
  void ClampLoaded() override;

  int64_t lv() const { return m_Lv; }
  void SetLv(int64_t level);
  // Whether the loaded level was damaged; true only once.
  bool TakeLostLevel() { return std::exchange(m_LostLevel, false); }
  // The level that the scores reach, for a level that was lost: saved, but no level-up.
  void RestoreLv(int64_t level);

 private:
  int64_t m_Lv = 1;
  bool m_LostLevel = false;
  DERIVED_FIELDS(BaseUserData, m_Lv)
};

DECLARE_RECORD(TALvUserData)
