/*
 * Measures and places the children of rows, columns, stacks and grids. A pass asks for widths
 * first and then for heights at a given width, because wrapped text grows taller as it gets
 * narrower; Arrange then works the sizes out again for the real room and places the children.
 * Measuring and arranging share the same helpers (Widths, WidthOf, MakePlan), and a change to one
 * side alone would let the measured size and the result drift apart.
 */
#include "engine/ui/LayoutGroups.h"

#include <numeric>

#include "engine/base/Strings.h"
#include "engine/ui/Layout.h"

REGISTER(LayoutGroup)
REGISTER(LineGroup)
REGISTER(Row)
REGISTER(Column)
REGISTER(Stack)
REGISTER(Grid)

namespace {

// Sums of floats that differ by less than this are the same length.
constexpr float kTolerance = 0.01f;

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }

float LengthAcross(const Node& child, Axis axis, const Extent& extent, float room, bool stretch) {
  if (stretch || LayoutPass::Stretches(child, axis)) return LayoutPass::Fill(child, axis, extent, room);
  // The tolerance keeps a rounding error in the room from counting as a shortage.
  return extent.FitInto(room + kTolerance);
}

float AlignedOffset(LayoutAlign align, float spare) {
  // Center and Stretch share the last case, so a stretched child that still falls short of the
  // room sits in the middle.
  return align == LayoutAlign::Start ? 0 : align == LayoutAlign::End ? spare : spare / 2;
}

// Where the first of `count` children starts, and what is added to each gap.
std::pair<float, float> Justified(LayoutJustify justify, float spare, size_t count) {
  // Negative spare, from children that do not fit, makes them stick out equally on both sides.
  if (justify == LayoutJustify::Center) return {spare / 2, 0};
  if (justify == LayoutJustify::End) return {spare, 0};
  const bool spread = justify == LayoutJustify::Between && count > 1 && spare > 0;
  // Spare 30 among 4 children adds 10 to each of the 3 gaps. A single child, or children that
  // overflow, simply start at 0.
  return {0, spread ? spare / static_cast<float>(count - 1) : 0};
}

// Raises one level, on which every length depends, until the lengths fill the room.
template <class LengthAt>
std::vector<float> FillRoom(size_t count, float room, float highestLevel, LengthAt lengthAt) {
  // The halving needs a total that does not shrink as the level rises. 26 halvings bring a range
  // of 1000 down to about 0.00002, far below kTolerance.
  constexpr int kHalvings = 26;
  std::vector<float> lengths(count);
  const auto totalAt = [&](float level) {
    for (size_t i = 0; i < count; ++i) lengths[i] = lengthAt(i, level);
    return Sum(lengths);
  };
  float low = 0, high = highestLevel;
  for (int i = 0; i < kHalvings; ++i) {
    const float middle = (low + high) / 2;
    (totalAt(middle) > room ? high : low) = middle;
  }
  // The last level tried may have been too high, so the lengths are worked out once more for the
  // low one. They exceed the room only if they do so even at level 0.
  totalAt(low);
  return lengths;
}

// Divides the room along the line. If the preferred lengths do not fit, one common level caps them
// all, so the longest give way first; if they do, the spare goes to children that grow or stretch,
// in proportion to their shares.
std::vector<float> ShareAlong(Axis axis, const std::vector<Node*>& children, const std::vector<Extent>& extents,
                              float room) {
  std::vector<float> preferred, shares;
  float smallestShare = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    const float grow = children[i]->Hints().grow;
    // An explicit grow wins over stretching anchors, which count as a share of 1.
    const float share = grow > 0 ? grow : LayoutPass::Stretches(*children[i], axis) ? 1 : 0;
    if (share > 0 && (smallestShare == 0 || share < smallestShare)) smallestShare = share;
    shares.push_back(share);
    preferred.push_back(extents[i].preferred);
  }
  if (Sum(preferred) > room + kTolerance) {
    return FillRoom(children.size(), room, room, [&](size_t i, float level) { return extents[i].FitInto(level); });
  }
  // Nobody wants the spare, so it is left for Justified to distribute.
  if (smallestShare == 0) return preferred;
  // At the highest level even the smallest share alone asks for the whole room. With room 300 and
  // shares 1 and 2, level 100 offers 100 and 200. The max keeps every child at its preferred
  // length at least, so one that is already longer than its share leaves less for the others.
  return FillRoom(children.size(), room, room / smallestShare, [&](size_t i, float level) {
    return std::max(preferred[i], LayoutPass::Fill(*children[i], axis, extents[i], shares[i] * level));
  });
}

std::vector<Extent> WidthExtents(LayoutPass& pass, const std::vector<Node*>& children) {
  std::vector<Extent> extents;
  for (Node* child : children) extents.push_back(pass.Width(*child));
  return extents;
}

std::vector<Extent> HeightExtents(LayoutPass& pass, const std::vector<Node*>& children,
                                  const std::vector<float>& widths) {
  std::vector<Extent> extents;
  for (size_t i = 0; i < children.size(); ++i) extents.push_back(pass.Height(*children[i], widths[i]));
  return extents;
}

Extent Largest(const std::vector<Extent>& extents) {
  Extent largest;
  for (const Extent& extent : extents) largest = largest.Max(extent);
  return largest;
}

}  // namespace

bool ParseText(std::string_view text, Padding& padding) {
  const auto numbers = ParseNumbers(text);
  if (!numbers || (numbers->size() != 1 && numbers->size() != 2 && numbers->size() != 4)) return false;
  // The numbers repeat around the sides: one serves all four, and 4 and 8 give 4, 8, 4, 8. Three
  // would not repeat evenly and are refused, with `padding` left as it was.
  const auto side = [&](size_t index) { return (*numbers)[index % numbers->size()]; };
  padding = {side(0), side(1), side(2), side(3)};
  return true;
}

void LayoutGroup::OnEnabled() { MarkLayoutDirty(node()); }

std::vector<Node*> LayoutGroup::PlacedChildren() const {
  std::vector<Node*> children;
  for (const auto& child : node()->ChildList()) {
    // Asks for the child's own switch, not for visibility in the hierarchy, because RebuildLayout
    // also lays out hidden branches.
    if (child->ActiveSelf() && Places(*child)) children.push_back(child.get());
  }
  return children;
}

Extent LineGroup::Combine(Axis axis, const std::vector<Extent>& extents) const {
  // Across the line the largest child decides; along it the children add up, together with the
  // gaps.
  if (axis != m_Axis) return Largest(extents).Plus(padding.Total()[axis]);
  Extent total;
  for (const Extent& extent : extents) total = {total.least + extent.least, total.preferred + extent.preferred};
  return total.Plus(Gaps(extents.size()) + padding.Total()[axis]);
}

std::vector<float> LineGroup::Lengths(Axis axis, const std::vector<Node*>& children, const std::vector<Extent>& extents,
                                      float room) const {
  // Callers have taken the padding off the room already, so only the gaps are still to go.
  if (axis == m_Axis) return ShareAlong(axis, children, extents, room - Gaps(children.size()));
  std::vector<float> lengths;
  for (size_t i = 0; i < children.size(); ++i) {
    lengths.push_back(LengthAcross(*children[i], axis, extents[i], room, align == LayoutAlign::Stretch));
  }
  return lengths;
}

std::vector<float> LineGroup::Widths(LayoutPass& pass, const std::vector<Node*>& children, float room) const {
  return Lengths(kAxisX, children, WidthExtents(pass, children), room);
}

Extent LineGroup::MeasureWidth(LayoutPass& pass) { return Combine(kAxisX, WidthExtents(pass, PlacedChildren())); }

Extent LineGroup::MeasureHeight(LayoutPass& pass, float width) {
  const std::vector<Node*> children = PlacedChildren();
  // The heights are only right for the widths the children will really get, so those are shared
  // out first.
  return Combine(kAxisY, HeightExtents(pass, children, Widths(pass, children, width - padding.Total().x)));
}

void LineGroup::Arrange(LayoutPass& pass) {
  const std::vector<Node*> children = PlacedChildren();
  const Vector2 room = InnerSize();
  const std::vector<float> widths = Widths(pass, children, room.x);
  const std::vector<float> heights = Lengths(kAxisY, children, HeightExtents(pass, children, widths), room.y);

  const Axis across = m_Axis == kAxisX ? kAxisY : kAxisX;
  // Zero, give or take rounding, once growing children have filled the room; negative when even
  // the least lengths do not fit.
  const float spare = room[m_Axis] - Gaps(children.size()) - Sum(m_Axis == kAxisX ? widths : heights);
  auto [cursor, extraGap] = Justified(justify, spare, children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    const Vector2 size(widths[i], heights[i]);
    Vector2 offset;
    offset[m_Axis] = cursor;
    offset[across] = AlignedOffset(align, room[across] - size[across]);
    LayoutPass::Place(*children[i], padding.TopLeft() + offset, size);
    cursor += size[m_Axis] + gap + extraGap;
  }
}

float Stack::WidthOf(LayoutPass& pass, Node& child, float room) const {
  // In a stack there is no line to share, so any positive grow simply means filling the room, here
  // and for the height.
  return LengthAcross(child, kAxisX, pass.Width(child), room, align == LayoutAlign::Stretch || child.Hints().grow > 0);
}

Extent Stack::MeasureWidth(LayoutPass& pass) {
  return Largest(WidthExtents(pass, PlacedChildren())).Plus(padding.Total().x);
}

Extent Stack::MeasureHeight(LayoutPass& pass, float width) {
  Extent tallest;
  for (Node* child : PlacedChildren()) {
    tallest = tallest.Max(pass.Height(*child, WidthOf(pass, *child, width - padding.Total().x)));
  }
  return tallest.Plus(padding.Total().y);
}

void Stack::Arrange(LayoutPass& pass) {
  const Vector2 room = InnerSize();
  for (Node* child : PlacedChildren()) {
    const float width = WidthOf(pass, *child, room.x);
    const bool stretch = valign == LayoutAlign::Stretch || child->Hints().grow > 0;
    const Vector2 size(width, LengthAcross(*child, kAxisY, pass.Height(*child, width), room.y, stretch));
    const Vector2 offset(AlignedOffset(align, room.x - size.x), AlignedOffset(valign, room.y - size.y));
    LayoutPass::Place(*child, padding.TopLeft() + offset, size);
  }
}

Extent Grid::CellWidth(LayoutPass& pass, const std::vector<Node*>& children) const {
  // With a fixed cell width the children need not be measured at all.
  return cell.x > 0 ? Extent{cell.x, cell.x} : Largest(WidthExtents(pass, children));
}

Grid::Plan Grid::MakePlan(LayoutPass& pass, const std::vector<Node*>& children, float room) const {
  // At least 1, so that empty or zero-wide cells do not lead to a division by zero below.
  const float step = std::max(1.0f, CellWidth(pass, children).preferred + gap.x);
  Plan plan;
  // The last column needs no gap after it, so one gap is added to the room. Room 350 with cells of
  // 100 and gap 10 gives 360 / 110, so 3 columns; the next line then widens each cell to 360 / 3 -
  // 10 = 110.
  plan.columns = columns > 0 ? columns : std::max(1, static_cast<int>((room + gap.x + kTolerance) / step));
  plan.cellWidth = cell.x > 0 ? cell.x : (room + gap.x) / static_cast<float>(plan.columns) - gap.x;
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. A fixed cell height is final,
  // and the loop below is skipped.
  plan.rowHeights.resize((children.size() + plan.columns - 1) / plan.columns, cell.y);
  for (size_t i = 0; cell.y <= 0 && i < children.size(); ++i) {
    float& height = plan.rowHeights[i / plan.columns];
    height = std::max(height, pass.Height(*children[i], plan.cellWidth).preferred);
  }
  return plan;
}

Extent Grid::MeasureWidth(LayoutPass& pass) {
  const std::vector<Node*> children = PlacedChildren();
  const Extent one = CellWidth(pass, children).Plus(gap.x);
  const auto most = static_cast<float>(columns > 0 ? columns : std::max<size_t>(1, children.size()));
  // Without a fixed number of columns the grid can shrink to a single one but prefers all children
  // side by side. Each cell was counted with a gap, so the one too many is taken off again.
  return Extent{one.least * (columns > 0 ? most : 1), one.preferred * most}.Plus(padding.Total().x - gap.x);
}

Extent Grid::MeasureHeight(LayoutPass& pass, float width) {
  const std::vector<float> rows = MakePlan(pass, PlacedChildren(), width - padding.Total().x).rowHeights;
  // Without rows, size() - 1 would wrap around to a huge number.
  const float gaps = rows.empty() ? 0 : gap.y * static_cast<float>(rows.size() - 1);
  return Extent().Plus(Sum(rows) + gaps + padding.Total().y);
}

void Grid::Arrange(LayoutPass& pass) {
  const std::vector<Node*> children = PlacedChildren();
  const float room = InnerSize().x;
  const Plan plan = MakePlan(pass, children, room);
  float top = 0;
  for (size_t row = 0; row < plan.rowHeights.size(); ++row) {
    const Vector2 slot(plan.cellWidth, plan.rowHeights[row]);
    const size_t first = row * plan.columns, count = std::min(plan.columns, children.size() - first);
    // Between spaces a short last row as if it were full, so its children stay in line with the
    // columns above. Center and End move the short row as a whole.
    const size_t spread = justify == LayoutJustify::Between ? plan.columns : count;
    // Three fixed cells of 100 with gap 10 in room 350 leave 360 - 330 = 30, so Between adds 15 to
    // each of the two gaps.
    auto [left, extraGap] = Justified(justify, room + gap.x - (slot.x + gap.x) * static_cast<float>(spread), spread);
    for (size_t i = first; i < first + count; ++i) {
      Node& child = *children[i];
      const Vector2 size(cell.x > 0 ? cell.x : LayoutPass::Fill(child, kAxisX, pass.Width(child), slot.x),
                         cell.y > 0 ? cell.y : LayoutPass::Fill(child, kAxisY, {0, child.Hints().height}, slot.y));
      // A child that does not fill its slot is centred in it.
      LayoutPass::Place(child, padding.TopLeft() + Vector2(left, top) + (slot - size) / 2.0f, size);
      left += slot.x + gap.x + extraGap;
    }
    top += slot.y + gap.y;
  }
}
