/*
 * Lists the configured stores in a table and hands the chosen one back to whoever opened the list.
 * OnOpen resolves the store id it was given and copies the configs, RefreshUI binds a cell to each
 * row, and a tap on a store that can be toured records it and closes. The result is delivered in
 * OnRecycled, so the callback also runs when the player just closes the list.
 */
#include "minigames/bustour/screens/Pop_BusTGroupTASelect.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "engine/ui/TableView.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/Sol_TAStoreServiceCell.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Sol_BusTGroupTA)
REGISTER(Pop_BusTGroupTASelect)

void Sol_BusTGroupTA::Init(const Shared<const TAStoreCfgsItem>& store, const Shared<const TAStoreCfgsItem>& current) {
  cfg = store;
  curSelect = current;
  const auto world = GameDataMgr::_RouteUserData();
  const auto areas = GameDataMgr::SpawnAreaCfgs();
  // May be null. The name is then empty, the signed count 0 and no services are listed.
  secondAreaItem = areas->GetSecondAreaByTAStoreId(store->ID);

  const bool built = world->CheckTAStoreIsBuild(store->ID);
  m_KVImg_Icon->SetActive(built);
  m_Tran_NotBuilt->SetActive(!built);
  if (built) LoadSpriteAsync(m_KVImg_Icon, ABNames::ui, world->GetTAIconRes(store->ID));

  const auto record = GameDataMgr::_BusTourGroupUserData()->GetBusTourGroupTAStoreData(store->ID);
  // A recorded best of 0 reads the same as no record at all.
  m_KVTxt_BestScore->SetText(record && record->bestScore() >= 1
                                 ? MString::Format(_ToLanguage("Pop_BusTGroupTGSet_1017_F1"), record->bestScore())
                                 : _ToLanguage("Pop_BusTGroupTGSet_1016"));
  m_KVTxt_Name->SetText(secondAreaItem ? areas->GetTAFullName(secondAreaItem->ID) : "");

  const EBusTourStoreStatus status = GameDataMgr::_BusTourGroupUserData()->GetTAStoreStatus(store->ID);
  m_Tran_New->SetActive(status == EBusTourStoreStatus::New);
  m_KVTxt_NotBuilt->SetActive(status == EBusTourStoreStatus::NotAvailable);
  m_KVTxt_SpotCount->SetActive(status != EBusTourStoreStatus::NotAvailable);
  if (status != EBusTourStoreStatus::NotAvailable) {
    const size_t signedSpots = secondAreaItem ? world->GetSecondAreaAllSignRoute(secondAreaItem->ID).size() : 0;
    m_KVTxt_SpotCount->SetText(
        MString::Format(_ToLanguage("Common_1006_F2"), signedSpots, store->TravelRouteCfgs.size()));
    // The colour follows the status, not the two numbers in the text, so the rule for enough spots
    // stays in GetTAStoreStatus.
    m_KVTxt_SpotCount->color = status == EBusTourStoreStatus::TooFewSpots ? m_NotFullColor : m_FullColor;
  }
  // The same two statuses are accepted in OnCellTouch. Change both together, or a masked store
  // could be picked.
  m_Tran_Mask->SetActive(status != EBusTourStoreStatus::Toured && status != EBusTourStoreStatus::New);
  m_Tran_Highlight->SetActive(curSelect && curSelect->ID == store->ID);

  const std::vector<std::string> services = secondAreaItem ? secondAreaItem->ServiceIds : std::vector<std::string>{};
  // Service cells are kept between calls and added when short. After a store with 5 services, one
  // with 3 reuses the first three and hides the other two.
  while (m_ServiceCellL.size() < services.size())
    m_ServiceCellL.push_back(Instantiate(m_ServiceCellPre, m_Tran_ServiceContent));
  for (size_t i = 0; i < m_ServiceCellL.size(); ++i) {
    m_ServiceCellL[i]->SetActive(i < services.size());
    if (i < services.size()) m_ServiceCellL[i]->Init(services[i]);
  }
  m_Goods_Award->Init(GoodsItem(store->BusTGroupAwardGoodsId, int64_t{0})).RefreshUI();
}

Ref<Pop_BusTGroupTASelect> Pop_BusTGroupTASelect::Open(const std::string& storeId) {
  return PopMgr::Instance()->Open<Pop_BusTGroupTASelect>(Common_StringArgs{storeId});
}

Ref<Pop_BusTGroupTASelect> Pop_BusTGroupTASelect::SetOnCloseCall(Action<Shared<const TAStoreCfgsItem>> onClose) {
  m_OnClose = std::move(onClose);
  return this;
}

void Pop_BusTGroupTASelect::JumpToTargetTAStore(const std::string& taStoreId) {
  // The position in the list is also the row number, as RefreshUI binds rows by index. The third
  // store gives 2, and an unknown or empty id gives row 0.
  const auto found = std::ranges::find(m_AllTAStoreCfgL, taStoreId, [](const auto& store) { return store->ID; });
  m_TV_Content->JumpTo(found == m_AllTAStoreCfgL.end() ? 0 : static_cast<int>(found - m_AllTAStoreCfgL.begin()));
}

void Pop_BusTGroupTASelect::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_BusTGroupTASelect::Close));
}

void Pop_BusTGroupTASelect::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_StringArgs>();
  // An id without a config leaves nothing selected, so no row is highlighted.
  m_CurSelectTACfg = args ? GameDataMgr::TAStoreCfgs()->GetConfig(args->m_Msg) : nullptr;
  m_AllTAStoreCfgL.clear();
  for (const auto& store : GameDataMgr::TAStoreCfgs()->GetListCopy()) m_AllTAStoreCfgL.push_back(store);
}

void Pop_BusTGroupTASelect::RefreshUI(const OpenData&) {
  m_TV_Content->Show<Sol_BusTGroupTA>(
      static_cast<int>(m_AllTAStoreCfgL.size()), Bind(this, [this](Sol_BusTGroupTA& cell, int index) {
        const auto store = m_AllTAStoreCfgL.at(index);
        cell.Init(store, m_CurSelectTACfg);
        // Bound again on each draw with the row's own store, so a cell that is drawn for another
        // store does not answer for the old one.
        SetOnClick(cell.m_UIBtn_Cell, Bind(this, [this, store] { OnCellTouch(store); }));
      }));
}

void Pop_BusTGroupTASelect::OnCellTouch(const Shared<const TAStoreCfgsItem>& store) {
  const EBusTourStoreStatus status = GameDataMgr::_BusTourGroupUserData()->GetTAStoreStatus(store->ID);
  if (status != EBusTourStoreStatus::Toured && status != EBusTourStoreStatus::New) {
    return UIMgr::ShowMessageCenter("Pop_BusTGroupTASelect_1005");
  }
  // Must be set before closing, because OnRecycled passes on this member.
  m_CurSelectTACfg = store;
  Close();
}

void Pop_BusTGroupTASelect::OnRecycled() {
  Base::OnRecycled();
  // Without a pick this is still the store the list was opened with, or null if that id was
  // unknown.
  if (m_OnClose) m_OnClose(m_CurSelectTACfg);
}
