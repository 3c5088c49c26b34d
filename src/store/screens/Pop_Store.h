#pragma once

#include "ui/screens/PopBase.h"

class PageGroup;
class TableBtnsGroup;
class TopGoodsItem;
struct GoodsItem;

// The store: the day's offers, and a ladder of gifts for the ads watched today.
class Pop_Store : public PopBase {
  COMPONENT(Pop_Store, PopBase, m_PageGroup, m_TableGroup, topMoney, topDiamond)

 public:
  static Ref<Pop_Store> Open();
  // Grants the goods and shows them. When that notice closes they fly from `source` to the counters of the store, if
  // it is still open.
  static void HandOver(const std::vector<GoodsItem>& goods, const Ref<Node>& source, bool alsoFliesToHud);

  void SetOnClose(Action<> action) { m_OnClose = std::move(action); }
  void TableBtnSelect(int index);
  void PageSelect(int index);
  // Only money and diamonds have a counter to fly to.
  void ShowItemAnim(const std::string& goodsId, Vector3 start);

  void OnOpen(const OpenData& data) override;
  void OnClosed() override;

 private:
  Ref<PageGroup> m_PageGroup;
  Ref<TableBtnsGroup> m_TableGroup;
  Ref<TopGoodsItem> topMoney, topDiamond;
  Action<> m_OnClose;
  bool isOpened = false;
};
