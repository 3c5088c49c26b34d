#pragma once

#include "engine/scene/Component.h"

// One page of a PageGroup.
class PageBase : public Component {
  COMPONENT(PageBase, Component)

 public:
  virtual void Open() { SetActive(true); }
  virtual void Close() { SetActive(false); }
};

// Shows one of its pages.
class PageGroup : public Component {
  COMPONENT(PageGroup, Component, pages, _Index)

 public:
  void ShowPageIndex(int index);
  // Applies `_Index`, unless that page is the one shown.
  void Changed(bool isSendEvent = false);
  // Opens the page shown once more.
  void Open();

  std::vector<Ref<PageBase>> pages;
  Ref<PageBase> nowOpenPage;

 private:
  int _Index = 0, _NowIndex = -1;
};
