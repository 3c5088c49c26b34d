#pragma once

#include "ui/hud/FuncButton.h"

// Shows, only while facilities are on their way, how far the nearest has come. A tap lists them all.
class FBtn_Deliver : public FuncButton<FBtn_Deliver> {
  COMPONENT(FBtn_Deliver, FuncButton<FBtn_Deliver>, m_KVImg_Progress)

 public:
  void RefreshUI();

  void OnClickButton() override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void OnHallEquipDeliverStatusChangedArgs(const struct OnCommonStringArgs&) { RefreshUI(); }
  Routine RefreshProgress();

  Ref<KVImage> m_KVImg_Progress;
  std::string m_SyncDeliverTimeID;  // The facility that the ring shows.
  Tween m_Glide;
};
