/*
 * Declares the store list of the bus tour and its row. The list owns the selection and passes it
 * to each row's Init for the highlight, while taps come back through the row's public button to
 * OnCellTouch. Callers open it, set the close callback, and may then scroll to a store.
 */
#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class GoodsTemplete;
class Pop_BusTGroupTASelect;
class Sol_TAStoreServiceCell;
class TableView;
struct SecondAreaItem;
struct TAStoreCfgsItem;

// A store in the bus tour's list: how many of its spots are signed, its services, and what its tours pay.
class Sol_BusTGroupTA : public SolBase {
  COMPONENT(Sol_BusTGroupTA, SolBase, m_UIBtn_Cell, m_KVImg_Icon, m_Tran_NotBuilt, m_KVTxt_Name, m_KVTxt_BestScore,
            m_Tran_New, m_KVTxt_NotBuilt, m_KVTxt_SpotCount, m_Tran_Mask, m_Tran_Highlight, m_Tran_ServiceContent,
            m_ServiceCellPre, m_Goods_Award, m_FullColor, m_NotFullColor)

 public:
  // Fills the whole row afresh, so it can be called again with another store.
  void Init(const Shared<const TAStoreCfgsItem>& store, const Shared<const TAStoreCfgsItem>& curSelect);

  Shared<const TAStoreCfgsItem> cfg;
  // Null when no area belongs to the store.
  Shared<SecondAreaItem> secondAreaItem;
  Shared<const TAStoreCfgsItem> curSelect;

  Ref<UIButton> m_UIBtn_Cell;

 private:
  Ref<KVImage> m_KVImg_Icon;
  Ref<Node> m_Tran_NotBuilt, m_Tran_New, m_Tran_Mask, m_Tran_Highlight, m_Tran_ServiceContent;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_BestScore, m_KVTxt_NotBuilt, m_KVTxt_SpotCount;
  Ref<Sol_TAStoreServiceCell> m_ServiceCellPre;
  // Grows to the longest service list drawn so far; surplus cells are hidden, not destroyed.
  std::vector<Ref<Sol_TAStoreServiceCell>> m_ServiceCellL;
  Ref<GoodsTemplete> m_Goods_Award;
  Color m_FullColor = Color::FromRgb(0x5cbf4a), m_NotFullColor = Color::FromRgb(0xef5350);
};

// Every store, to choose where the bus goes. Only a store with three signed spots can be chosen.
class Pop_BusTGroupTASelect : public PopBase {
  COMPONENT(Pop_BusTGroupTASelect, PopBase, m_UIBtn_Close, m_TV_Content)

 public:
  static Ref<Pop_BusTGroupTASelect> Open(const std::string& storeId);
  Ref<Pop_BusTGroupTASelect> SetOnCloseCall(Action<Shared<const TAStoreCfgsItem>> onClose);
  void JumpToTargetTAStore(const std::string& taStoreId);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;
  void OnCellTouch(const Shared<const TAStoreCfgsItem>& store);

  // The store given at opening until a tap replaces it, and the value the callback receives.
  Shared<const TAStoreCfgsItem> m_CurSelectTACfg;
  // Row order of the table; JumpToTargetTAStore relies on it.
  std::vector<Shared<const TAStoreCfgsItem>> m_AllTAStoreCfgL;

 private:
  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  Action<Shared<const TAStoreCfgsItem>> m_OnClose;
};
