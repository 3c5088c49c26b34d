/*
 * Works out where each line of a table's cells starts, how large the whole content is and where
 * the live cells go. Attach comes first, since the geometry is read from the table. Measuring
 * along the scroll axis stores the lengths of the live lines, and StartOf, LinesBetween and
 * Arrange read them afterwards. Across that axis nothing is stored: the breadth is shared equally
 * among the cells of a line.
 */
#include "engine/ui/TableLines.h"

REGISTER(TableLines)

void TableLines::SetLineCount(int count) { m_Lengths.resize(count); }

float TableLines::StartOf(int line) const {
  const Axis axis = m_Table->ScrollAxis();
  float start = m_Table->padding.TopLeft()[axis];
  for (int i = 0; i < std::min(line, LineCount()); ++i) start += LengthOf(i) + m_Table->gap[axis];
  return start;
}

std::pair<int, int> TableLines::LinesBetween(float from, float to) const {
  if (m_UsualLength <= 0) return {0, std::min(1, LineCount())};  // One line is needed to measure by.
  const float gap = m_Table->gap[m_Table->ScrollAxis()];
  int first = 0;
  float start = StartOf(0);
  for (; first + 1 < LineCount() && start + LengthOf(first) <= from; ++first) start += LengthOf(first) + gap;
  int end = first;
  for (; end < LineCount() && (start < to || end == first); ++end) start += LengthOf(end) + gap;
  return {first, end};
}

// Three cells of 100 with gaps of 10 and a total padding of 20 span 110 * 3 - 10 + 20 = 340;
// SlotIn turns 340 back into (340 - 40) / 3 = 100.
float TableLines::Spanning(float cellLength, Axis axis) const {
  const float gap = m_Table->gap[axis];
  return (cellLength + gap) * static_cast<float>(m_Table->PerLine()) - gap + m_Table->padding.Total()[axis];
}

float TableLines::SlotIn(float length, Axis axis) const {
  return (length - Spanning(0, axis)) / static_cast<float>(m_Table->PerLine());
}

template <class Measure>
Extent TableLines::MeasureAlong(Measure lengthOf) {
  int previous = -1;
  for (const Ref<TableViewCell>& cell : m_Table->LiveCells()) {
    const int line = cell->Index() / m_Table->PerLine();
    if (line >= LineCount()) break;
    // The first live cell of a line replaces the stored length and the others can only raise it,
    // so a line can shrink again. This relies on the live cells coming in index order.
    m_Lengths[line] = std::max(std::exchange(previous, line) == line ? m_Lengths[line] : 0, lengthOf(*cell->node()));
    if (m_UsualLength <= 0) m_UsualLength = m_Lengths[line];
  }
  const Axis axis = m_Table->ScrollAxis();
  // StartOf counts a gap after the last line too, which is taken off here.
  const float end = StartOf(LineCount()) - (m_Lengths.empty() ? 0 : m_Table->gap[axis]);
  return Extent().Plus(end + (m_Table->padding.Total() - m_Table->padding.TopLeft())[axis]);
}

template <class Measure>
Extent TableLines::MeasureAcross(Axis axis, Measure extentOf) const {
  Extent broadest;
  for (const Ref<TableViewCell>& cell : m_Table->LiveCells()) broadest = broadest.Max(extentOf(*cell->node()));
  return {Spanning(broadest.least, axis), Spanning(broadest.preferred, axis)};
}

Extent TableLines::MeasureWidth(LayoutPass& pass) {
  if (!m_Table) return {};
  if (m_Table->ScrollAxis() == kAxisX) return MeasureAlong([&](Node& cell) { return pass.Width(cell).preferred; });
  return MeasureAcross(kAxisX, [&](Node& cell) { return pass.Width(cell); });
}

Extent TableLines::MeasureHeight(LayoutPass& pass, float width) {
  if (!m_Table) return {};
  if (m_Table->ScrollAxis() == kAxisX) {
    return MeasureAcross(kAxisY, [&](Node& cell) { return pass.Height(cell, pass.Width(cell).preferred); });
  }
  return MeasureAlong([&](Node& cell) {
    // Height depends on width, so the cell is measured at the width that Arrange will give it.
    return pass.Height(cell, LayoutPass::Fill(cell, kAxisX, pass.Width(cell), SlotIn(width, kAxisX))).preferred;
  });
}

void TableLines::Arrange(LayoutPass& pass) {
  if (!m_Table) return;
  const Axis along = m_Table->ScrollAxis(), across = along == kAxisX ? kAxisY : kAxisX;
  for (const Ref<TableViewCell>& cell : m_Table->LiveCells()) {
    const int line = cell->Index() / m_Table->PerLine(), column = cell->Index() % m_Table->PerLine();
    if (line >= LineCount()) break;
    Vector2 slot, offset;
    slot[along] = LengthOf(line);
    slot[across] = SlotIn(node()->Size()[across], across);
    offset[along] = StartOf(line);
    offset[across] = m_Table->padding.TopLeft()[across] + static_cast<float>(column) * (slot + m_Table->gap)[across];

    Node& placed = *cell->node();
    const float width = LayoutPass::Fill(placed, kAxisX, pass.Width(placed), slot.x);
    const Vector2 size(width, LayoutPass::Fill(placed, kAxisY, pass.Height(placed, width), slot.y));
    LayoutPass::Place(placed, offset + (slot - size) / 2.0f, size);
  }
}
