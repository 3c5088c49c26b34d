/*
 * Shows an album with a page of customers and a page of souvenirs. m_OpenTab decides which page is
 * active, and RefreshUI fills only that one; each page builds its list and lets the table fill
 * cells by index. Cells read the player's record when drawn and open a details pop when tapped.
 * Developer mode travels from the opening data through the customer page to its cells and changes
 * their names and taps.
 */
#include "hall/screens/Pop_CusMap.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/souvenirs/SouvenirCfgs.h"
#include "data/souvenirs/SouvenirUserData.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/CustomerAlbum.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/screens/Pop_CusDetails.h"
#include "hall/screens/Pop_SouvenirDetails.h"
#include "hall/screens/RoleIntro.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/TableBtnsGroup.h"

REGISTER(Sol_CusMapCell)
REGISTER(Group_CusMap)
REGISTER(Sol_SouvenirCell)
REGISTER(Group_SouvenirMap)
REGISTER(Pop_CusMap)

namespace {

void OpenCustomerAlbum(const std::string& tab) { Pop_CusMap::Open(Common_StringArgs{tab}); }
// The comma expression lets the assignment run while globals are initialized. Calls through
// CustomerAlbum::open then reach this pop without their code having to include it.
const bool kCustomerAlbumHooked = (CustomerAlbum::open = &OpenCustomerAlbum, true);

bool HasMet(const CusMapInfo& customer) {
  const auto record = GameDataMgr::_CustomerUserData();
  // No entry in the record and an entry still locked both count as not met.
  const auto isUnlocked = [](const auto& entry) { return entry && entry->isUnlock(); };
  return customer.m_CusType == ECusType::SpecCus ? isUnlocked(record->GetSpecCusDataById(customer.m_CfgId))
                                                 : isUnlocked(record->GetDataById(customer.m_CfgId));
}

}  // namespace

void Sol_CusMapCell::Init(const CusMapInfo& cusInfo, bool isDev) {
  const bool isUnlock = HasMet(cusInfo);
  const auto& role = cusInfo.m_RoleCfg;
  if (role) m_KVImg_Icon->SetSprite(LoadSprite(ABNames::character, role->IconRes));
  // Developer mode reveals the name only: a customer not met stays grey there too. Without a role
  // the name stays unknown in either mode.
  m_KVImg_Icon->grey = !role || !isUnlock;
  m_KVTxt_Name->SetText(role && (isUnlock || isDev) ? _ToLanguage(role->NameID) : kUnknownName);

  Shared<CusRelationCfgsItem> waiting;
  // Passes waiting to be filled with the level whose award is still to be taken. If it stays null,
  // the default tag replaces the one that a reused cell may still carry.
  GameDataMgr::_CustomerUserData()->CheckRelationLvAwardIsGet(cusInfo.m_CfgId, waiting);
  m_redDot->SetTag(waiting ? waiting->RedDotTag() : kDefaultDotTag);

  m_CusInfo = cusInfo;
  m_IsDev = isDev;
  SetOnClick(m_UIBtn_CellBtn, Bind(this, &Sol_CusMapCell::OnTap));
}

void Sol_CusMapCell::OnTap() {
  if (m_IsDev) return GameFactoryMgr::CustomerFactory->SpawnWanderCus_Main(m_CusInfo->m_CfgId);
  // Asked again at the tap, as the customer may have been met since the cell was drawn.
  Pop_CusDetails::Open(Pop_CusDetailsOpenArgs{HasMet(*m_CusInfo), *m_CusInfo});
}

void Group_CusMap::Init(bool isDev) {
  std::vector<CusMapInfo> entries;
  for (const auto& row : GameDataMgr::CustomerCfgs()->datas) entries.emplace_back(row->ID, ECusType::NormalCus);
  for (const auto& row : GameDataMgr::SpecCustomerCfgs()->datas) entries.emplace_back(row->ID, ECusType::SpecCus);
  // The list is captured by value because the table may fill cells after this method has returned,
  // when the local one is gone. Indexes run through the normal customers first, then the special
  // ones.
  m_TV_Map->Show<Sol_CusMapCell>(static_cast<int>(entries.size()), [entries, isDev](Sol_CusMapCell& cell, int index) {
    cell.Init(entries.at(index), isDev);
  });
}

void Sol_SouvenirCell::Init(const SouvenirCfgsItem& cfg) {
  m_KVImg_Icon->SetSprite(LoadSprite(ABNames::ui, Bag::GetGoods(cfg.GoodsId)->IconRes()));
  m_KVImg_Icon->grey = !GameDataMgr::_SouvenirUserData()->CheckSouvenirIsHave(cfg.ID);
  m_SouvenirId = cfg.ID;
  SetOnClick(m_UIBtn_CellBtn, Bind(this, &Sol_SouvenirCell::OnTap));
}

void Sol_SouvenirCell::OnTap() { Pop_SouvenirDetails::Open(Common_StringArgs{m_SouvenirId}); }

void Group_SouvenirMap::Init() {
  const auto rows = GameDataMgr::SouvenirCfgs()->datas;
  // With 3 of 12 souvenirs owned, the text receives 3 and 12.
  const auto owned = std::ranges::count_if(
      rows, [](const auto& row) { return GameDataMgr::_SouvenirUserData()->CheckSouvenirIsHave(row->ID); });
  m_KVTxt_CollectInfo->SetText(MString::Format(_ToLanguage("Pop_CusMap_1003_F2"), owned, rows.size()));
  m_TV_Map->Show<Sol_SouvenirCell>(static_cast<int>(rows.size()),
                                   [rows](Sol_SouvenirCell& cell, int index) { cell.Init(*rows.at(index)); });
}

Ref<Pop_CusMap> Pop_CusMap::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_CusMap>(data); }

void Pop_CusMap::Init(const OpenData&) { m_Tabs->onValueChanged.Add(Bind(this, &Pop_CusMap::SwitchTab)); }

void Pop_CusMap::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Set anew at each opening, so an ordinary one ends developer mode.
  isDev = static_cast<bool>(data.As<DevMode>());
  // A missing or unknown tab name keeps the tab that was open last.
  if (const auto tab = data.As<Common_StringArgs>()) m_OpenTab = ParseEnum<EOpenTab>(tab->m_Msg).value_or(m_OpenTab);
}

void Pop_CusMap::RefreshUI(const OpenData&) {
  const bool showsCustomers = m_OpenTab == EOpenTab::CusMap;
  // The enum's values double as button indexes, so their order has to match. This selection must
  // not raise onValueChanged, which would lead through SwitchTab back into this method.
  m_Tabs->SelectIndex(static_cast<int>(m_OpenTab), false);
  m_Group_CusMap->SetActive(showsCustomers);
  m_Group_SouvenirMap->SetActive(!showsCustomers);
  if (showsCustomers) {
    m_Group_CusMap->Init(isDev);
  } else {
    m_Group_SouvenirMap->Init();
  }
}

void Pop_CusMap::SwitchTab(int index) {
  const auto tab = static_cast<EOpenTab>(index);
  // The customer page is open to everyone, the souvenirs only once their system is unlocked. On a
  // refusal m_OpenTab is unchanged, and the refresh below moves the selected button back to the
  // old tab.
  if (tab == EOpenTab::CusMap || SystemUnlockHelper::CheckIsUnlock(SysID::Souvenir, true)) m_OpenTab = tab;
  RefreshUI();
}
