#pragma once

// `<Tab>`: one tab of the bar that is its parent.
class TableButton : public Component {
  COMPONENT(TableButton, Component, selectImg)

 public:
  void SetSelected(bool selected);
  void OnFirstFrame() override;

  int index = 0;
  bool isSelect = false;

 private:
  void Select();

  Ref<Node> selectImg;
};

// `<Tabs>`: a bar of tabs, numbered from 0, of which one is selected.
class TableBtnsGroup : public Component {
  COMPONENT(TableBtnsGroup, Component, _ToggleIndex)

 public:
  // An index past the last tab is ignored.
  void SelectIndex(int index, bool isSendEvent = true);
  // Numbers them too.
  std::vector<Ref<TableButton>> toggles();

  void OnCreated() override { ShowSelection(); }

  // Only for an index other than the one before, which is 0 at first.
  Event<int> onValueChanged;

 private:
  void ShowSelection();

  int _ToggleIndex = 0, _NowToggleIndex = 0;
};
