#pragma once

#include "hall/scene/street/Slot_ViewMain.h"

// The bus station. Its board is padlocked until the station can be bought.
class Slot_ViewMain_Station : public Slot_ViewMain_Ins {
  COMPONENT(Slot_ViewMain_Station, Slot_ViewMain_Ins, m_InStationPoint, m_LockBoard, m_UnLockBoard)

 public:
  void OnEnabled() override;

  const Ref<Node>& inStationPoint() const { return m_InStationPoint; }
  const Ref<Node>& unLockBoard() const { return m_UnLockBoard; }

 private:
  Routine CheckIsCanUnlock();
  bool IsBoughtOrForSale() const;
  void ShowLocked(bool locked);

  Ref<Node> m_InStationPoint, m_LockBoard, m_UnLockBoard;
};
