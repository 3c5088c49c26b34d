#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"

class Animator;
class SceneSelectable;
class Slot_ViewWordMap_Map;
class SpriteCircleProgressBar;
class SpriteRenderer;
class TGroupUserDataArgs;
struct RoleCfgsItem;

// A tour group on its way: a walker with its guide's head that follows a trail of foot marks between its area's store
// and services, leg after leg, until the tour is over.
class TGroupPoint : public GameBase {
  COMPONENT(TGroupPoint, GameBase, m_Anim, m_FootPointPre, m_FootPointContent, m_Player, m_PlayerHeadSP,
            m_DestinationSP)

 public:
  void Init(const Ref<Slot_ViewWordMap_Map>& _slotMap, const Shared<TGroupUserDataArgs>& _tgroupData);
  void RefreshView();
  void RefreshPath();

  void PlayAnim(const std::string& _name, int _layer, float _normalizedTime);
  void PlayShowHead();
  void PlayShowFlag();
  bool GetNowIsShow() const;

  void OnPauseToggle() override {}
  void OnDestroyed() override;

  std::string m_Hash() const { return std::to_string(GetHashCode()); }
  const Shared<TGroupUserDataArgs>& tgroupData() const { return m_TGroupData; }

 private:
  Ref<SpriteRenderer> FootMark(size_t index);
  void OnWalkEnd();

  Ref<Animator> m_Anim;
  Ref<SpriteRenderer> m_FootPointPre;
  Ref<Node> m_FootPointContent, m_Player;
  Ref<SpriteRenderer> m_PlayerHeadSP, m_DestinationSP;

  Ref<Slot_ViewWordMap_Map> m_SlotMap;
  Shared<TGroupUserDataArgs> m_TGroupData;
  Shared<RoleCfgsItem> m_RoleCfg;
  Tween m_PlayerTweener;
  std::vector<Ref<SpriteRenderer>> m_FootPointL;
  bool _isFirst = true;
  int _loopCount = 30;
};

// Over a branch store with a tour group waiting: a ring that counts down the time left to send a guide. Tapping it
// opens the dispatch screen of that group.
class TGDispatchTip : public Component {
  COMPONENT(TGDispatchTip, Component, selectable, circleBar, root)

 public:
  void TGroupMissionCountChanged();
  void Btn_OnClick();

  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<SceneSelectable> selectable;
  Ref<SpriteCircleProgressBar> circleBar;
  Ref<Node> root;
  std::string taStoreID;
  float TourMisTime = 0;

 private:
  Routine CountDown(Shared<TGroupUserDataArgs> mission);
};
