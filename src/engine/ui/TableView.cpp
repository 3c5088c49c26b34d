/*
 * Keeps cells only for the lines in view, moving them between m_Live, keyed by entry index, and
 * m_Spare. Reload counts the entries, drops the cells past the end and refills the rest;
 * UpdateCells then matches cells to the scroll position, as it also does from LateFrameTick. Each
 * round that changes a cell rebuilds the layout, so that TableLines measures the newcomers before
 * the next round asks it which lines are in sight.
 */
#include "engine/ui/TableView.h"

#include "engine/ui/Layout.h"
#include "engine/ui/TableLines.h"

REGISTER(TableViewCell)
REGISTER(TableView)

namespace {

// New cells change what is known of the lines' lengths, which may bring more lines into sight.
constexpr int kMaxSettlingRounds = 6;

}  // namespace

void TableViewCell::ReportTap() {
  const auto table = GetComponentInParent<TableView>();
  if (table && table->m_Source) table->m_Source->OnCellTapped(*table, *this);
}

Ref<Node> TableView::ContentNode() {
  if (m_Lines) return content;
  DestroyImmediate(std::exchange(content, nullptr));  // A copy of a table that was in use brings its cells along.
  // Picked before Content is created, or a table without children would take Content itself as its
  // cell.
  if (!cell && !cellTemplate && node()->ChildCount() > 0) cell = node()->GetChild(0);
  if (cell && cell->IsChildOf(node())) cell->SetActive(false);
  content = Node::Create("Content", node());
  m_Lines = content->AddComponent<TableLines>();
  m_Lines->Attach(*this);
  return content;
}

void TableView::ShowCells(int count, Action<TableViewCell&> fill) {
  // Fill and Reload prefer a source, so an earlier one has to go for the new action and count to
  // be used.
  m_Source = nullptr;
  m_Fill = std::move(fill);
  m_Count = count;
  Reload();
}

void TableView::Reload() {
  ContentNode();
  m_Count = std::max(0, m_Source ? m_Source->GetCellCount(*this) : m_Count);
  // Rounds up: 7 entries at 3 per line make (7 + 2) / 3 = 3 lines.
  m_Lines->SetLineCount((m_Count + PerLine() - 1) / PerLine());
  ReleaseCellsOutside(0, m_Count);
  Refresh();
  RebuildLayout(content);
  UpdateCells();
}

void TableView::Refresh() {
  for (const Ref<TableViewCell>& each : LiveCells()) {
    // Filling runs outside code that may change the table, so each cell is checked to be still
    // live under its index.
    if (each && CellAt(each->Index()) == each) Fill(*each);
  }
}

void TableView::JumpTo(int index) {
  ContentNode();
  // The second time, the lines around the entry have been measured.
  for (int i = 0; i < 2; ++i) {
    ScrollTo(m_Lines->StartOf(index / PerLine()) - m_Lines->StartOf(0));
    UpdateCells();
  }
}

void TableView::Fill(TableViewCell& each) {
  Guarded("table cell", [&] { m_Source ? m_Source->SetCellData(*this, each) : m_Fill(each); });
}

void TableView::LateFrameTick() {
  if (m_Count > 0) UpdateCells();
}

void TableView::UpdateCells() {
  // A Reload or JumpTo made while a cell is being filled ends up here again and returns at once;
  // the loop already running carries on.
  if (std::exchange(m_Updating, true)) return;
  for (int round = 0; round < kMaxSettlingRounds && content && MatchCellsToView(); ++round) RebuildLayout(content);
  m_Updating = false;
}

// True when a cell came or went.
bool TableView::MatchCellsToView() {
  const auto [firstLine, endLine] = m_Lines->LinesBetween(Offset(), Offset() + node()->Size()[ScrollAxis()]);
  const int first = firstLine * PerLine(), end = endLine * PerLine();
  bool changed = ReleaseCellsOutside(first, end);
  for (int index = first; index < std::min(end, m_Count) && content; ++index) {
    if (CellAt(index)) continue;
    const Ref<TableViewCell> each = TakeSpareCell();
    if (!each) break;
    // The index is set before the cell is activated and filled, because both may read it.
    each->m_Index = index;
    m_Live[index] = each;
    each->SetActive(true);
    if (each) Fill(*each);
    changed = true;
  }
  if (changed) {
    // Goes through the cells in entry order, so the order of the children ends up matching it.
    for (const Ref<TableViewCell>& each : LiveCells()) each->node()->SetAsLastSibling();
  }
  return changed;
}

// The cell under the finger may be released too: the drag belongs to the table by then.
bool TableView::ReleaseCellsOutside(int first, int end) {
  bool released = false;
  // Walks a copy, as entries are erased from m_Live on the way.
  for (const auto& [index, each] : std::map(m_Live)) {
    if (index >= first && index < end) continue;
    m_Live.erase(index);
    released = true;
    if (!each) continue;
    m_Spare.push_back(each);
    each->SetActive(false);
  }
  return released;
}

Ref<TableViewCell> TableView::TakeSpareCell() {
  std::erase(m_Spare, nullptr);
  if (!m_Spare.empty()) {
    const Ref<TableViewCell> spare = m_Spare.back();
    m_Spare.pop_back();
    return spare;
  }
  const Ref<Node> made = cell           ? Instantiate(Ref<Node>(cell), content)
                         : cellTemplate ? cellTemplate.Instantiate(content)
                                        : nullptr;
  if (made) return made->GetOrAddComponent<TableViewCell>();
  LogError(fmt::format("The table {} has no cell to copy", node()->Path()));
  // With no entries left, LateFrameTick stops asking, so the error is not logged again every
  // frame.
  m_Count = 0;
  return nullptr;
}
