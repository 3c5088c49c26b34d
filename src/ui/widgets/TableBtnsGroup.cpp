/*
 * Keeps one tab of a bar selected. A tab's click goes to the TableBtnsGroup on its parent node,
 * which marks the tabs and then tells its listeners. The tabs are numbered afresh at each look-up.
 */
#include "ui/widgets/TableBtnsGroup.h"

#include "ui/widgets/UIButton.h"

REGISTER(TableButton)
REGISTER(TableBtnsGroup)

void TableButton::SetSelected(bool selected) {
  isSelect = selected;
  selectImg->SetActive(selected);
}

void TableButton::OnFirstFrame() { GetComponent<UIButton>()->onClick.Add(Bind(this, &TableButton::Select)); }

void TableButton::Select() {
  if (const auto bar = node()->Parent()->GetComponent<TableBtnsGroup>()) bar->SelectIndex(index, true);
}

std::vector<Ref<TableButton>> TableBtnsGroup::toggles() {
  const auto tabs = node()->GetComponentsInChildren<TableButton>(true);
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->index = i;
  return tabs;
}

void TableBtnsGroup::SelectIndex(int index, bool isSendEvent) {
  // A negative index passes: no tab matches it, so all are unselected, and listeners would be told
  // 0.
  if (index >= std::ssize(toggles())) return;
  _ToggleIndex = index;
  ShowSelection();
  // The remembered index moves even when no event is wanted, so a silent choice of 2 followed by a
  // click on 2 raises nothing.
  if (std::exchange(_NowToggleIndex, index) != index && isSendEvent) onValueChanged.Invoke(std::max(index, 0));
}

void TableBtnsGroup::ShowSelection() {
  for (const Ref<TableButton>& tab : toggles()) tab->SetSelected(tab->index == _ToggleIndex);
}
