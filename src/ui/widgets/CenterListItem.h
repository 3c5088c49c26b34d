#pragma once

#include "core/GameBase.h"
#include "engine/input/PointerEvents.h"
#include "engine/tween/Tween.h"

class Row;
class ScrollView;

// `<SnapList>`: a horizontal list that brings one cell to the middle, and shows the others smaller.
class CenterListItem : public GameBase, public DragWatcher {
  COMPONENT(CenterListItem, GameBase, m_HLG, m_ScrollRect, m_CellPre, m_DragDisNext, m_CenterSize, m_NotCenterSize,
            m_ScaleDis)

 public:
  // The index counts the visible cells, and is kept among them. Without a duration it moves at once.
  void CenterIndex(int index, float dur);

  void OnDisabled() override { m_Move.Kill(); }
  void LateFrameTick() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPauseToggle() override {}

  int curCenterIndex = 0;
  Ref<ScrollView> m_ScrollRect;

 private:
  std::vector<Ref<Node>> Cells() const;
  // The content's local x at which that cell is in the middle.
  float TargetX(int index) const;
  int NearestIndex() const;

  Ref<Row> m_HLG;
  OptionalRef<Node> m_CellPre;  // Gives the cells' width; by default the first cell does.
  float m_DragDisNext = 60, m_CenterSize = 1, m_NotCenterSize = 0.8f, m_ScaleDis = 300;
  Vector2 m_StartPos;
  Tween m_Move;
};
