/*
 * Moves a list's content so that one visible cell lies in the middle, and in each late frame
 * scales the cells by their distance from there. A drag stops a running move, and its end picks
 * the index for CenterIndex to go to. TargetX gives the content position for an index; CenterIndex
 * moves to it and NearestIndex searches with it, so both agree on where a cell is centred.
 */
#include "ui/widgets/CenterListItem.h"

#include "core/Collections.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

REGISTER(CenterListItem)

namespace {

constexpr float kSnapSeconds = 0.5f;

}  // namespace

void CenterListItem::CenterIndex(int index, float dur) {
  const int count = static_cast<int>(Cells().size());
  // With no visible cells there is no range to clamp to, so the index is stored as given and
  // nothing moves.
  curCenterIndex = count == 0 ? index : std::clamp(index, 0, count - 1);
  if (count == 0) return;

  // TargetX reads the content's rectangle, so the layout must be up to date first. Scrolling and
  // an earlier tween are stopped because they would pull the content away from the new target.
  RebuildLayout(m_ScrollRect->node());
  m_ScrollRect->StopMovement();
  m_Move.Kill();
  const Ref<Node> content = m_HLG->node();
  const Vector2 target(TargetX(curCenterIndex), content->LocalPosition().y);
  if (dur > 0) {
    m_Move = Tween::MoveLocal(content, target, dur);
  } else {
    content->SetLocalPosition(target);
  }
}

void CenterListItem::LateFrameTick() {
  const float contentX = m_HLG->node()->LocalPosition().x;
  for (const Ref<Node>& cell : Cells()) {
    // The sum is 0 for a cell in the middle. With sizes 1 and 0.8 and m_ScaleDis 300, a cell 150
    // away gets 0.9.
    const float distance = std::abs(contentX + cell->LocalPosition().x);
    cell->SetLocalScale(distance >= m_ScaleDis ? m_NotCenterSize
                                               : std::lerp(m_CenterSize, m_NotCenterSize, distance / m_ScaleDis));
  }
}

void CenterListItem::OnBeginDrag(const PointerEvent& event) {
  m_StartPos = event.pressPosition;
  m_Move.Kill();
}

void CenterListItem::OnEndDrag(const PointerEvent& event) {
  if (!m_ScrollRect->IsEnabled()) return;
  const float moved = event.position.x - m_StartPos.x;
  // Moving left leads to the next cell: with a threshold of 60, a drag of -80 from index 2 goes to
  // 3, and one of -40 to the nearest cell. CenterIndex clamps a step past either end.
  const int neighbour = curCenterIndex + (moved < 0 ? 1 : -1);
  CenterIndex(std::abs(moved) >= m_DragDisNext ? neighbour : NearestIndex(), kSnapSeconds);
}

std::vector<Ref<Node>> CenterListItem::Cells() const {
  return _Where(m_HLG->node()->Children(), [](const Ref<Node>& child) { return child->ActiveSelf(); });
}

float CenterListItem::TargetX(int index) const {
  // Without m_CellPre this needs a visible cell. CenterIndex returns early when there is none, and
  // NearestIndex only measures when there are at least two.
  const float width = (m_CellPre ? Ref<Node>(m_CellPre) : Cells().at(0))->Size().x;
  const float firstCellLeft = m_HLG->node()->LocalRect().min.x + m_HLG->padding.left;
  // With the first cell's left edge at -500, width 100 and gap 20, index 2 has its middle at -210,
  // so the content goes to 210.
  return -(firstCellLeft + (width + m_HLG->gap) * static_cast<float>(index) + width / 2);
}

int CenterListItem::NearestIndex() const {
  const auto distance = [this](int index) { return std::abs(TargetX(index) - m_HLG->node()->LocalPosition().x); };
  const int count = static_cast<int>(Cells().size());
  int nearest = 0;
  for (int i = 1; i < count; ++i) {
    if (distance(i) < distance(nearest)) nearest = i;
  }
  return nearest;
}
