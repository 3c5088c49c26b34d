#pragma once

#include "data/goods/GoodsItem.h"

class GoodsTemplete;

// `<GoodsRow>` and `<GoodsGrid>`: one slot for each goods of a list.
class GoodsItemsGroup : public Component {
  COMPONENT(GoodsItemsGroup, Component, _AwardPrefab)

 public:
  // These take a list of any kind of goods, or of pointers to goods, where a null one makes a blank slot.
  // A goods without a count is an error and gets no slot, except in SetGoodsNoCheck.
  template <class List = std::vector<GoodsItem>>
  void SetGoods(const List& list) {
    Fill(list, true);
  }
  template <class List = std::vector<GoodsItem>>
  void SetGoodsNoCheck(const List& list) {
    Fill(list, false);
  }
  void SetAwards(const std::vector<GoodsItem>& list) { SetGoods(list); }
  void SetConsume(const std::vector<GoodsItem>& list) { SetGoods(list); }
  void ClearAllInstances();

  std::vector<Ref<GoodsTemplete>> _Rendering;

 private:
  template <class List>
  void Fill(const List& list, bool needsCount) {
    ClearAllInstances();
    for (const auto& entry : list) {
      if constexpr (std::is_base_of_v<IGoods, typename List::value_type>) {
        AddSlot(&entry, needsCount);
      } else {
        AddSlot(entry ? &*entry : nullptr, needsCount);
      }
    }
  }
  void AddSlot(const IGoods* goods, bool needsCount);

  Ref<GoodsTemplete> _AwardPrefab;
};
