#pragma once

#include "engine/ui/TableView.h"

// The content of a TableView: places the live cells, and knows how long each line of cells is. A line that has not
// been in sight yet is taken to be as long as the first that was.
class TableLines : public Component, public LayoutContainer {
  COMPONENT(TableLines, Component)

 public:
  void Attach(TableView& table) { m_Table = &table; }
  void SetLineCount(int count);

  // Along the scroll direction, from the start of the content.
  float StartOf(int line) const;
  // The first line that reaches into the stretch, and the one after the last.
  std::pair<int, int> LinesBetween(float from, float to) const;

  Extent MeasureWidth(LayoutPass& pass) override;
  Extent MeasureHeight(LayoutPass& pass, float width) override;
  void Arrange(LayoutPass& pass) override;
  bool Places(const Node&) const override { return true; }

 private:
  int LineCount() const { return static_cast<int>(m_Lengths.size()); }
  float LengthOf(int line) const { return m_Lengths[line] > 0 ? m_Lengths[line] : m_UsualLength; }
  // From the breadth of one cell to that of the content, and back.
  float Spanning(float cellLength, Axis axis) const;
  float SlotIn(float length, Axis axis) const;
  template <class Measure>
  Extent MeasureAlong(Measure lengthOf);
  template <class Measure>
  Extent MeasureAcross(Axis axis, Measure extentOf) const;

  Ref<TableView> m_Table;
  std::vector<float> m_Lengths;  // 0 until measured.
  float m_UsualLength = 0;
};
