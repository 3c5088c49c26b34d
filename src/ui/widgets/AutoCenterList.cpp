/*
 * An endless row made from a fixed number of items. Creat lays them out around x = 0, which is the
 * centre, and dragging and centring both move them through Slide, which carries items past a bound
 * to the other end and gives them new indices. MoveToCenter spreads a centring over frames and
 * ends in OnCenter, which informs the items and the view. SetCount has to build the row before the
 * rest has any effect.
 */
#include "ui/widgets/AutoCenterList.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/MathTools.h"

REGISTER(AutoCenterListItem)
REGISTER(AutoCenterList)

namespace {

using Item = Ref<AutoCenterListItem>;

float XOf(const Item& item) { return item->node()->LocalPosition().x; }

std::vector<Item> LeftToRight(std::vector<Item> items) { return _OrderBy(items, XOf); }

// With three items at a pitch of 100 the bounds are -200 and 200. After a slide to -210, -110 and
// -10, the first goes to 90 and its index rises by 3.
void WrapAround(const CreateItems& items) {
  std::vector<Item> row = LeftToRight(items.ListItem);
  const bool leavesLeft = XOf(row.front()) < items.LeftBounds;
  if (!leavesLeft) std::ranges::reverse(row);
  float farEnd = XOf(row.back());
  for (const Item& item : row) {
    // The row is sorted from the end that is being left, so the first item within the bound ends
    // the search.
    if (leavesLeft ? XOf(item) >= items.LeftBounds : XOf(item) <= items.RightBounds) break;
    farEnd += leavesLeft ? items.Pitch() : -items.Pitch();
    SetLocalPositionX(item->node(), farEnd);
    leavesLeft ? item->AddIndex() : item->SubIndex();
  }
}

}  // namespace

// Binds the item without refreshing it, so the caller supplies the data. The other overload
// refreshes and needs the list bound here.
void AutoCenterListItem::SetIndex(int index, int localIndex, const Ref<AutoCenterList>& list) {
  m_Index = index;
  m_LocalIndex = localIndex;
  m_List = list;
}

void AutoCenterListItem::SetIndex(int index) {
  m_Index = index;
  OnRefresh();
}

void AutoCenterListItem::AddIndex() { SetIndex(m_Index + m_List->CreateItems.ItemCount); }

void AutoCenterListItem::SubIndex() { SetIndex(m_Index - m_List->CreateItems.ItemCount); }

void AutoCenterListItem::OnRefresh() {
  if (m_List->autoCenterListView) m_List->autoCenterListView->OnSetData(*this);
}

void AutoCenterListItem::OnPointerClick(const PointerEvent&) {
  if (m_List) m_List->ItemCenter(this, false);
}

void CreateItems::Creat(const Ref<AutoCenterList>& list, int itemCount) {
  if (!autoCenterListItemPre) autoCenterListItemPre = content->GetComponentInChildren<AutoCenterListItem>(true);
  // The pattern stays hidden, and each copy is switched on by itself.
  autoCenterListItemPre->SetActive(false);
  ItemCount = itemCount;
  // Five items at a pitch of 100 start at -200, with bounds one pitch beyond the ends, at -300 and
  // 300.
  const float firstX = -Pitch() * static_cast<float>(itemCount - 1) / 2;
  LeftBounds = firstX - Pitch();
  RightBounds = -LeftBounds;
  for (int i = 0; i < itemCount; ++i) {
    const Item item = Instantiate(Item(autoCenterListItemPre), content);
    item->node()->SetLocalPosition(Vector2(firstX + Pitch() * static_cast<float>(i), 0));
    item->SetActive(true);
    item->SetIndex(i, i, list);
    if (list->autoCenterListView) list->autoCenterListView->OnSetData(*item);
    ListItem.push_back(item);
  }
}

void ItemControl::Slide(const CreateItems& items, float x) const {
  if (items.ListItem.empty()) return;
  for (const Item& item : items.ListItem) SetLocalPositionX(item->node(), XOf(item) + x);
  // Wrapping comes before scaling, because the scale depends on the final x.
  WrapAround(items);
  if (!m_EnableCenterEnlarge || m_MinScaleDis <= 0) return;
  for (const Item& item : items.ListItem) {
    // With a smallest scale of 0.6 at distance 200, an item at 100 gets 0.8. Farther out it stays
    // at 0.6.
    item->node()->SetLocalScale(std::lerp(1.0f, m_MinScale, Clamp01(std::abs(XOf(item)) / m_MinScaleDis)));
  }
}

void AutoCenterList::SetCount(int count) {
  // Only the first positive count builds the row. Later calls refresh the existing items, whatever
  // count they pass.
  if (isInit) return Refresh();
  if (count < 1) return;
  isInit = true;
  CreateItems.Creat(this, count);
  AutomaticCenter();
}

void AutoCenterList::Refresh() {
  for (const Item& item : CreateItems.ListItem) item->OnRefresh();
}

void AutoCenterList::ItemCenter(const Item& item, bool isImmediately) {
  // The running centring is stopped first, or both would slide the row at once. Speed serves as a
  // number of frames, so a larger value centres more slowly.
  m_Centring.Stop();
  m_Centring = StartRoutine(MoveToCenter(item, isImmediately ? 1 : std::max(CeilToInt(ItemControl.Speed), 1)));
}

void AutoCenterList::ItemCenterIndex(int index, bool isImmediately) {
  const int count = CreateItems.ItemCount;
  if (count == 0) return;
  // For index 7 of 3 items, the items are numbered 6, 7 and 8 and the second is centred. The index
  // must not be negative.
  for (const Item& item : CreateItems.ListItem) item->SetIndex(index / count * count + item->localIndex());
  ItemCenter(CreateItems.ListItem.at(index % count), isImmediately);
}

void AutoCenterList::OnCenter(const Item& item) {
  curCenter = item;
  for (const Item& each : CreateItems.ListItem) each->OnCenter(item->index());
  if (autoCenterListView) autoCenterListView->OnCenter(*item);
}

void AutoCenterList::OnDrag(const PointerEvent& event) {
  if (isInit) ItemControl.Slide(CreateItems, event.DeltaIn(*CreateItems.content).x);
}

void AutoCenterList::AutomaticCenter() {
  if (!isInit) return;
  const auto distance = [](const Item& item) { return std::abs(XOf(item)); };
  // Sorting first settles a tie: of two equally near items, the left one is taken.
  ItemCenter(std::ranges::min(LeftToRight(CreateItems.ListItem), {}, distance), false);
}

void AutoCenterList::CenterNeighbour(int step) {
  if (!curCenter) return;
  const int count = CreateItems.ItemCount;
  // Adding count keeps a step of -1 from the first item in range: with five items, 0 becomes 4.
  // The centre is updated at once, so a second call during the motion goes one further.
  curCenter = CreateItems.ListItem.at((curCenter->localIndex() + step + count) % count);
  ItemCenter(curCenter, false);
}

Routine AutoCenterList::MoveToCenter(Item item, int steps) {
  // The stride is fixed at the start: an item at 300 with 10 steps moves by -30 per frame and ends
  // at 0.
  const float stride = -XOf(item) / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    ItemControl.Slide(CreateItems, stride);
    co_await NextFrame();
  }
  OnCenter(item);
}
