#pragma once

#include "engine/input/PointerEvents.h"

class AutoCenterList;

// One item of a carousel; a screen derives its cells from it. A tap brings it to the middle.
class AutoCenterListItem : public Component, public ClickHandler {
  COMPONENT(AutoCenterListItem, Component)

 public:
  // The entry that it shows. It runs on without bound in both directions as the carousel turns.
  int index() const { return m_Index; }
  // Its own number among the items.
  int localIndex() const { return m_LocalIndex; }

  virtual void SetIndex(int index, int localIndex, const Ref<AutoCenterList>& list);
  // These three fill it again.
  void SetIndex(int index);
  void AddIndex();
  void SubIndex();

  // Every item hears which entry has come to the middle.
  virtual void OnCenter(int /*index*/) {}
  virtual void OnRefresh();
  void OnPointerClick(const PointerEvent& event) override;

 private:
  int m_Index = 0, m_LocalIndex = 0;
  Ref<AutoCenterList> m_List;
};

// The screen that fills a carousel.
class IAutoCenterList {
 public:
  virtual void OnCenter(AutoCenterListItem& item) = 0;
  virtual void OnSetData(AutoCenterListItem& item) = 0;

 protected:
  ~IAutoCenterList() = default;
};

// A carousel's items and their spacing.
struct CreateItems {
  void Creat(const Ref<AutoCenterList>& list, int itemCount);
  float Pitch() const { return ItemSize.x + Interval; }

  Vector2 ItemSize;
  float Interval = 0;
  Ref<Node> content;
  OptionalRef<AutoCenterListItem> autoCenterListItemPre;  // By default the first one in `content`. It is kept hidden.
  FIELDS(ItemSize, Interval, content, autoCenterListItemPre)

  int ItemCount = 0;
  std::vector<Ref<AutoCenterListItem>> ListItem;
  float LeftBounds = 0, RightBounds = 0;
};

// How a carousel's items move.
struct ItemControl {
  // Moves every item, and sends those that leave the bounds round to the other end.
  void Slide(const CreateItems& items, float x) const;

  float Speed = 12;  // The frames that a centring takes.
  bool m_EnableCenterEnlarge = false;
  float m_MinScaleDis = 300, m_MinScale = 0.8f;
  FIELDS(Speed, m_EnableCenterEnlarge, m_MinScaleDis, m_MinScale)
};

// `<Carousel>`: an endless row of a few reused items, which comes to rest with one of them in the middle.
class AutoCenterList : public Component, public DragHandler {
  COMPONENT(AutoCenterList, Component, CreateItems, ItemControl)

 public:
  void SetIAutoCenterList(const Ref<IAutoCenterList>& view) { autoCenterListView = view; }
  // The first call makes the items; later ones only fill them again.
  void SetCount(int count);
  void Refresh();
  // Even when it moves at once, the view hears of it a frame later.
  void ItemCenter(const Ref<AutoCenterListItem>& item, bool isImmediately);
  void ItemCenterIndex(int index, bool isImmediately);
  void Next() { CenterNeighbour(1); }
  void Last() { CenterNeighbour(-1); }
  void OnCenter(const Ref<AutoCenterListItem>& item);

  void OnBeginDrag(const PointerEvent&) override { m_Centring.Stop(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { AutomaticCenter(); }

  Ref<AutoCenterListItem> curCenter;
  Ref<IAutoCenterList> autoCenterListView;
  ::CreateItems CreateItems;
  ::ItemControl ItemControl;

 private:
  void AutomaticCenter();
  void CenterNeighbour(int step);
  Routine MoveToCenter(Ref<AutoCenterListItem> item, int steps);

  bool isInit = false;
  RoutineHandle m_Centring;
};
