#pragma once

#include "ui/screens/PopBase.h"

class GoodsItemsGroup;
class SldTemplete;
struct TutorialMissionCfgsItem;

// The current tutorial mission, with one button: it leads to where the mission is done, or claims the awards.
class Pop_TutorialMission : public PopBase {
  COMPONENT(Pop_TutorialMission, PopBase, _Name, _SldTemplete, _GoodsAward, _ButtonGet, _ButtonGo)
  METHODS(OnClickButton)

 public:
  static Ref<Pop_TutorialMission> Open();

  // The mission that the button claims for.
  void SetID(std::string missionId);
  void OnClickButton();

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& = {}) override { UpdateData(); }

  Ref<UIButton> _ButtonGet, _ButtonGo;

 private:
  void UpdateData();
  void Claim();

  Ref<KVText> _Name;
  Ref<SldTemplete> _SldTemplete;
  Ref<GoodsItemsGroup> _GoodsAward;

  std::string _ReadID;
  Shared<TutorialMissionCfgsItem> _MissionCfg;
  int _MissionOrder = 0;
  bool _CanClaim = false;
};
