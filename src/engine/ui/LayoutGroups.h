#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutPass.h"

// Room kept free inside a rectangle. Written as "all", "vertical horizontal" or "top right bottom left".
struct Padding {
  float top = 0, right = 0, bottom = 0, left = 0;
  FIELDS(top, right, bottom, left)

  Vector2 TopLeft() const { return {left, top}; }
  Vector2 Total() const { return {left + right, top + bottom}; }
};
bool ParseText(std::string_view text, Padding& padding);

// Start is the left or the top. A child of a fixed size is centred where others are stretched.
ENUM(LayoutAlign, Start, Center, End, Stretch)
ENUM(LayoutJustify, Start, Center, End, Between)

// Places its active children, except those that say `ignore` or have anchors of their own. A child that stretches on
// one axis is placed, and fills that axis. Call MarkLayoutDirty after changing a field.
class LayoutGroup : public Component, public LayoutContainer {
  COMPONENT(LayoutGroup, Component, padding)

 public:
  void OnEnabled() override;

  Padding padding;

 protected:
  std::vector<Node*> PlacedChildren() const;
  Vector2 InnerSize() const { return node()->Size() - padding.Total(); }
};

// Children one after the other. When they do not fit, the longest of those that can shrink give way; room that is left
// goes to those that `grow`, which end up equally long where their content allows.
class LineGroup : public LayoutGroup {
  COMPONENT(LineGroup, LayoutGroup, gap, align, justify)

 public:
  Extent MeasureWidth(LayoutPass& pass) override;
  Extent MeasureHeight(LayoutPass& pass, float width) override;
  void Arrange(LayoutPass& pass) override;

  float gap = 0;
  LayoutAlign align;                             // Across the line.
  LayoutJustify justify = LayoutJustify::Start;  // Along it.

 protected:
  LineGroup(Axis axis, LayoutAlign defaultAlign) : align(defaultAlign), m_Axis(axis) {}

 private:
  std::vector<float> Lengths(Axis axis, const std::vector<Node*>& children, const std::vector<Extent>& extents,
                             float room) const;
  std::vector<float> Widths(LayoutPass& pass, const std::vector<Node*>& children, float room) const;
  Extent Combine(Axis axis, const std::vector<Extent>& extents) const;
  float Gaps(size_t count) const { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

  Axis m_Axis;
};

// Left to right; children are centred vertically unless `align` says otherwise.
class Row : public LineGroup {
  COMPONENT(Row, LineGroup)

 public:
  Row() : LineGroup(kAxisX, LayoutAlign::Center) {}
};

// Top to bottom; children are stretched to its width unless `align` says otherwise.
class Column : public LineGroup {
  COMPONENT(Column, LineGroup)

 public:
  Column() : LineGroup(kAxisY, LayoutAlign::Stretch) {}
};

// Children on top of each other; as large as the largest. One that `grow`s fills it.
class Stack : public LayoutGroup {
  COMPONENT(Stack, LayoutGroup, align, valign)

 public:
  Extent MeasureWidth(LayoutPass& pass) override;
  Extent MeasureHeight(LayoutPass& pass, float width) override;
  void Arrange(LayoutPass& pass) override;

  LayoutAlign align = LayoutAlign::Center, valign = LayoutAlign::Center;

 private:
  float WidthOf(LayoutPass& pass, Node& child, float room) const;
};

// Rows of equal cells, filled from the top left.
class Grid : public LayoutGroup {
  COMPONENT(Grid, LayoutGroup, columns, cell, gap, justify)

 public:
  Extent MeasureWidth(LayoutPass& pass) override;
  Extent MeasureHeight(LayoutPass& pass, float width) override;
  void Arrange(LayoutPass& pass) override;

  int columns = 0;  // 0: as many as fit.
  Vector2 cell;     // A width of 0 shares the grid's width; a height of 0 follows the tallest child of each row.
  Vector2 gap;
  LayoutJustify justify = LayoutJustify::Start;  // Of each row.

 private:
  struct Plan {
    size_t columns = 1;
    float cellWidth = 0;
    std::vector<float> rowHeights;
  };

  Extent CellWidth(LayoutPass& pass, const std::vector<Node*>& children) const;
  Plan MakePlan(LayoutPass& pass, const std::vector<Node*>& children, float room) const;
};
