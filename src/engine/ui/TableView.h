#pragma once

#include <map>

#include "engine/templates/Template.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"

class TableView;

// Tells a cell which entry it shows. A cell class may derive from it; otherwise the table adds one beside it.
class TableViewCell : public Component {
  COMPONENT(TableViewCell, Component)

 public:
  int Index() const { return m_Index; }
  // Hands this cell to the OnCellTapped of the nearest table above it. Bind the cell's button to this.
  void ReportTap();

 private:
  friend class TableView;
  int m_Index = -1;
};

// What a table shows. `cell.GetComponent<Sol_MailCell>()` is the cell's own component.
class TableViewSource {
 public:
  virtual int GetCellCount(TableView& table) = 0;
  virtual void SetCellData(TableView& table, TableViewCell& cell) = 0;
  virtual void OnCellTapped(TableView& /*table*/, TableViewCell& /*cell*/) {}

 protected:
  ~TableViewSource() = default;
};

// A list that has cells only for the entries in sight, and reuses them as it scrolls. Cells are copies of `cell` (by
// default the first child; it is kept hidden) or of the template `cellTemplate`. They share the table's width among
// `columns` and are as tall as their content; a horizontal table has that many rows instead.
class TableView : public ScrollView {
  COMPONENT(TableView, ScrollView, cell, cellTemplate, columns, gap, padding)

 public:
  // Either give it a source and call Reload, or call Show.
  void SetSource(const Ref<TableViewSource>& source) { m_Source = source; }
  // `Show<Sol_MailCell>(count, Bind(this, [this](Sol_MailCell& cell, int index) { ... }))`.
  template <class Cell>
  void Show(int count, Action<Cell&, int> fill) {
    ShowCells(count, [fill](TableViewCell& each) { fill(*each.GetComponent<Cell>(), each.Index()); });
  }

  // Counts again and fills the cells in sight before it returns. The scroll position is kept as far as it can be.
  void Reload();
  // Fills the live cells again.
  void Refresh();
  // Scrolls so that the entry comes first, as far as the end allows.
  void JumpTo(int index);

  int CellCount() const { return m_Count; }
  // Empty when the entry is out of sight.
  template <class Cell = TableViewCell>
  Ref<Cell> CellAt(int index) const {
    const auto found = m_Live.find(index);
    return found != m_Live.end() && found->second ? found->second->template GetComponent<Cell>() : nullptr;
  }
  // In the order of their entries.
  template <class Cell = TableViewCell>
  std::vector<Ref<Cell>> LiveCells() const {
    std::vector<Ref<Cell>> cells;
    for (const auto& entry : m_Live) {
      if (Ref<Cell> each = CellAt<Cell>(entry.first)) cells.push_back(each);
    }
    return cells;
  }

  Ref<Node> ContentNode() override;
  void LateFrameTick() override;

  OptionalRef<Node> cell;
  Template cellTemplate;
  int columns = 1;
  Vector2 gap;
  Padding padding;

 private:
  friend class TableViewCell;
  friend class TableLines;

  void ShowCells(int count, Action<TableViewCell&> fill);
  void Fill(TableViewCell& each);
  void UpdateCells();
  bool MatchCellsToView();
  bool ReleaseCellsOutside(int first, int end);
  Ref<TableViewCell> TakeSpareCell();
  int PerLine() const { return std::max(1, columns); }

  Ref<TableViewSource> m_Source;
  Action<TableViewCell&> m_Fill;
  Ref<class TableLines> m_Lines;
  int m_Count = 0;
  std::map<int, Ref<TableViewCell>> m_Live;
  std::vector<Ref<TableViewCell>> m_Spare;
  bool m_Updating = false;
};
