/*
 * Shows or hides each child by comparing its index with the chosen one, then tells the listeners.
 * Display and OnEnabled update at once, and LateFrameTick catches an index written straight to the
 * field.
 */
#include "ui/widgets/DisplayTargetChildSwitchTool.h"

#include "core/Collections.h"
#include "engine/base/Random.h"

REGISTER(DisplayTargetChildSwitchTool)

void DisplayTargetChildSwitchTool::Display(int index) {
  m_DisplayNodeIndex = index;
  UpdateDisplayNode();
}

void DisplayTargetChildSwitchTool::UpdateDisplayNode() {
  m_LastWanted = m_DisplayNodeIndex;
  // The current index is clamped and the wanted one is not, so an index out of range passes this
  // test on every call; m_LastWanted is what keeps LateFrameTick from repeating it.
  if (m_CurrentDisplayNodeIndex == m_DisplayNodeIndex) return;
  const std::vector<Ref<Node>> children = tran()->Children();
  const int count = static_cast<int>(children.size());
  // With 3 children an index of 7 becomes 3: Equal then shows none of them, and Less shows all
  // three.
  m_CurrentDisplayNodeIndex = std::clamp(m_DisplayNodeIndex, 0, count);
  for (int i = 0; i < count; ++i) {
    // Ignored children keep whatever state they have.
    if (!CheckIgnore(i)) children[i]->SetActive(CheckNeedShow(i));
  }
  // Listeners get the clamped index, after the children have been switched.
  onDisplayChange.Invoke(m_CurrentDisplayNodeIndex);
}

bool DisplayTargetChildSwitchTool::CheckIgnore(int index) const { return Contains(m_IgnoreIndex, index); }

bool DisplayTargetChildSwitchTool::CheckNeedShow(int index) const {
  switch (m_DisplayType) {
    case DisplayType::Equal:
      return index == m_CurrentDisplayNodeIndex;
    case DisplayType::NotEqual:
      return index != m_CurrentDisplayNodeIndex;
    case DisplayType::Less:
      return index < m_CurrentDisplayNodeIndex;
    case DisplayType::Greater:
      return index > m_CurrentDisplayNodeIndex;
  }
  return false;
}

void DisplayTargetChildSwitchTool::OnEnabled() {
  if (m_ShowRandChildOnEnable) m_DisplayNodeIndex = Random::Range(0, tran()->ChildCount());
  UpdateDisplayNode();
}

void DisplayTargetChildSwitchTool::LateFrameTick() {
  if (m_LastWanted != m_DisplayNodeIndex) UpdateDisplayNode();
}
