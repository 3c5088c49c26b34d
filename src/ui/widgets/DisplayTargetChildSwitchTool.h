#pragma once

#include "core/GameBase.h"

// Which children are shown, by how their index compares with the chosen one.
ENUM(DisplayType, Equal, NotEqual, Less, Greater)

// Shows and hides the children of a node by an index, which an animation may drive.
class DisplayTargetChildSwitchTool : public GameBase {
  COMPONENT(DisplayTargetChildSwitchTool, GameBase, m_DisplayType, m_Tran, m_DisplayNodeIndex, m_IgnoreIndex,
            m_ShowRandChildOnEnable)

 public:
  // The index is kept between 0 and the number of children, which matches none of them.
  void Display(int index);
  void UpdateDisplayNode();
  void RegisterOnDisplayChange(const Action<int>& callback) { onDisplayChange.Add(callback); }
  void RemoveOnDisplayChange(const Action<int>& callback) { onDisplayChange.Remove(callback); }
  bool CheckIgnore(int index) const;
  bool CheckNeedShow(int index) const;
  Ref<Node> tran() const { return m_Tran ? m_Tran : node(); }

  void OnEnabled() override;
  void LateFrameTick() override;
  void OnPauseToggle() override {}

  DisplayType m_DisplayType = DisplayType::Equal;
  int m_DisplayNodeIndex = 0;

 private:
  OptionalRef<Node> m_Tran;
  std::vector<int> m_IgnoreIndex;
  bool m_ShowRandChildOnEnable = false;
  int m_CurrentDisplayNodeIndex = -1;
  std::optional<int> m_LastWanted;  // Unclamped, so that an index out of range is not announced every frame.
  Event<int> onDisplayChange;
};
