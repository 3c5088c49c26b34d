#pragma once

#include "characters/CharacterBoneNode.h"
#include "characters/bubbles/Emoji_Bubbles.h"
#include "characters/nodes/AStarAgentForCharacter.h"
#include "characters/nodes/FSMSystem.h"
#include "core/EGameView.h"
#include "engine/input/SceneSelectable.h"
#include "ui/AnimatorEventCT.h"

// The size of a figure in one view.
struct CharacterSceneScale {
  EGameView m_view{};
  Vector3 m_Scale{1};
  FIELDS(m_view, m_Scale)
};

// What customers and assistants share: a state machine, a walking agent, bubbles, and below them the role, which is
// the visible figure. Only the factories make and remove characters.
class CharacterNode : public GameBase, public ICanDispose, public IEquipUsr, public INavable {
  COMPONENT(CharacterNode, GameBase, m_InsParentNode, m_AnimFsm, m_NavAgent, m_TapArea, m_EmojiBubbleNode,
            m_EmojiBubbleOffset, m_BubbleOffset, m_InViewSceneScale)

 public:
  virtual void OnCreate(const std::string& insId, const Ref<Node>& roleIns);
  // Takes on the view's scale and speed factor.
  void SetCurView(EGameView view);
  Vector3 GetCurViewScale() const;

  const std::string& insId() const { return m_InsId; }
  const Ref<Node>& roleIns() const { return m_RoleIns; }
  const Ref<Node>& shadow() const { return m_Shadow; }
  const Ref<Node>& insParentNode() const { return m_InsParentNode; }
  const Ref<Animator>& animFsm() const { return m_AnimFsm; }
  const Ref<AStarAgentForCharacter>& navAgent() const { return m_NavAgent; }
  const Ref<Emoji_Bubbles>& emojiBubbleNode() const { return m_EmojiBubbleNode; }
  // The body's animator; empty once the role has gone back to its pool.
  Ref<Animator> animator() const { return boneNode ? boneNode->m_BodyAnima : nullptr; }

  // The state object of that class, whether or not it is current; its `isActive` tells.
  template <class T>
  Ref<T> GetBehaviour() const {
    return m_AnimFsm->GetBehaviour<T>();
  }

  // Of one frame's requests only the last is played; the callbacks of the others never run.
  void PlayAnim(const std::string& clipName, int layer = -1, float normalizedTime = 0);
  // `animEventTimer` is the fraction of the clip at which to call back. Without such a clip it calls back at once.
  void PlayAnim(const std::string& clipName, Action<> onAnimEvent, float animEventTimer = 1, int layer = -1,
                float normalizedTime = 0);
  void SetShadowVisible(bool visible);
  // While off, the character keeps its depth whatever its height.
  void SetDepthSorting(bool enabled);

  // Makes the figure itself tappable; a second call replaces the callback.
  void AddTapArea(Action<> onTap);
  void RemoveTapArea();

  // Walking and body animation both run at the base speed times the speed factors.
  void UpdateRealitySpeed();
  float nowAnimSpeed() const { return m_NowAnimSpeed; }

  Ref<Node> GetTran() const override { return node(); }
  Ref<INavable> GetNavable() override { return this; }
  Ref<IUsableSlot> GetUsingEquip() const override { return m_CurUseEquip; }
  void SetCurUsableEquip(const Ref<IUsableSlot>& slot) override { m_CurUseEquip = slot; }
  Vector3 GetCurTargetPos() const override { return TargetPos(); }
  void SetCurDir(EAgentDir dir) override { m_NavAgent->SetAgentDir(dir); }
  void SetTargetStartPos(Vector3 position, const Ref<Node>& container) override;
  void AddDestination(Vector3 position, Action<> onArrive = {}) override;
  void ChangeTargetPos(Vector3 position, Action<> onArrive = {}) override;
  void SetBaseMoveSpeed(float speed) override;

  // For the factories: the character stops walking, animating and taking taps, and lets go of its role.
  void Retire();

  void OnPauseToggle() override {}
  void OnEnabled() override;
  void OnDisabled() override;
  // Only while a request waits: it sleeps otherwise, and PlayAnim wakes it.
  void FrameTick() override;

  EGameView curView = EGameView::View_Main;
  Ref<CharacterBoneNode> boneNode;

 protected:
  virtual Vector3& TargetPos() const = 0;
  virtual float SpeedBufferFactor() const { return 1; }
  virtual void SetBubbleNodePos();
  // After `curView` has changed from `from`, or been set again.
  virtual void OnViewChanged(EGameView /*from*/) {}
  void PlaceBubble(const Ref<Component>& bubble, Vector3 offset) const;

  Vector3 m_BubbleOffset;

 private:
  void TryPlayAnim();
  void OnGameAccelChanged_NoArgs() { UpdateRealitySpeed(); }

  std::string m_InsId;
  Ref<Node> m_RoleIns, m_Shadow, m_InsParentNode;
  Ref<Animator> m_AnimFsm;
  Ref<AStarAgentForCharacter> m_NavAgent;
  Ref<SceneSelectable> m_TapArea;
  Ref<Emoji_Bubbles> m_EmojiBubbleNode;
  Vector3 m_EmojiBubbleOffset;
  std::vector<CharacterSceneScale> m_InViewSceneScale;
  Ref<IUsableSlot> m_CurUseEquip;
  std::optional<AnimatorPlayInfo> m_WaitePlayAnim;
  float m_NowAnimSpeed = -1, m_BaseMoveSpeed = 1;
};
