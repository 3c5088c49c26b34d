#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"
#include "ui/widgets/Sol_TAStoreServiceCell.h"

class TableView;
struct SecondAreaItem;
struct TAStoreCfgsItem;

// A branch store's row: its picture, or a plain one while it is not built, and its area's partners.
class Sol_TAStoreService : public SolBase {
  COMPONENT(Sol_TAStoreService, SolBase, m_KVImg_Store, m_KVImg_NotBuild, m_KVTxt_Name, m_KVTxt_Status,
            m_Sol_TAStoreServiceCell)

 public:
  void Init(const Shared<TAStoreCfgsItem>& store);
  const Shared<TAStoreCfgsItem>& taStoreCfgsItem() const { return m_TAStoreCfg; }
  const Shared<SecondAreaItem>& secondAreaItem() const { return m_SecondAreaCfg; }

 private:
  Ref<KVImage> m_KVImg_Store, m_KVImg_NotBuild;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Status;
  Ref<Sol_TAStoreServiceCell> m_Sol_TAStoreServiceCell;
  std::vector<Ref<Sol_TAStoreServiceCell>> m_CellL;
  Shared<TAStoreCfgsItem> m_TAStoreCfg;
  Shared<SecondAreaItem> m_SecondAreaCfg;
};

// The partners of every store: how many levels the agency holds against its limit, what they add to signing, the
// skill kinds gained, and the way to find a new partner for contracts.
class Pop_TAStoreServiceInfo : public PopBase {
  COMPONENT(Pop_TAStoreServiceInfo, PopBase, m_KVTxt_TotalStarNum, m_KVTxt_TotalSignCoinBuff, m_TV_Service,
            m_ImgTxt_ServiceAffect, m_ImgTxt_GetServicePrice, m_ImgTxt_GetServicePriceTip, m_UIBtn_Close,
            m_UIBtn_ViewServiceAffect, m_UIBtn_GetService, m_ContractEnough, m_ContractNotEnough)

 public:
  static Ref<Pop_TAStoreServiceInfo> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

  // Scrolls the list to the store's row, or to the first row.
  void JumpToTAStore(const std::string& storeId);
  // While set, the tutorial's find costs nothing and the price reads "free".
  void SetGuideFree(bool isFree);

  Ref<UIButton> m_UIBtn_GetService;

 private:
  void RefreshBaseInfoUI();
  void OnUIBtn_GetServiceClick();

  Ref<KVText> m_KVTxt_TotalStarNum, m_KVTxt_TotalSignCoinBuff;
  Ref<TableView> m_TV_Service;
  Ref<CustomImageText> m_ImgTxt_ServiceAffect, m_ImgTxt_GetServicePrice, m_ImgTxt_GetServicePriceTip;
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_ViewServiceAffect;
  Color m_ContractEnough, m_ContractNotEnough;
  std::vector<Shared<TAStoreCfgsItem>> m_TAStoreCfgsItemL;
  bool isGuideFree = false;
};
