/*
 * Shows the store list with its partners, keeps the agency's totals up to date and decides whether
 * a tap may go on to Pop_FindService. OnOpen copies the store configs, and that copy is the
 * table's source: RefreshUI gives entry i to row i, and the row turns its area's ServiceIds into
 * partner cells. Partner level and travel level events, heard from Init until OnRecycled, run
 * RefreshUI again. A static initialiser also gives the partner cell its functions for drawing a
 * partner and opening the details.
 */
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "store/model/StoreDialogs.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"
#include "worldmap/model/WorldMapTuning.h"
#include "worldmap/screens/Pop_FindService.h"
#include "worldmap/screens/Pop_SpotServiceDetail.h"

REGISTER(Sol_TAStoreService)
REGISTER(Pop_TAStoreServiceInfo)

namespace {

Shared<RouteUserData> World() { return GameDataMgr::_RouteUserData(); }

Sprite UISprite(const std::string& name) { return AssetBundleMgr::Instance()->LoadSprite("ui", name); }

// How many kinds of skill the signed partners bring.
size_t SkillKindCount() {
  // Holds each SkillTypeID once, so partners that share a type count together: signed partners of
  // types A, A and B give 2. A partner at level 0 is not signed and is skipped, as is one whose
  // SkillID has no config.
  std::vector<std::string> kinds;
  for (const auto& service : GameDataMgr::SpotServiceCfgs()->datas) {
    if (World()->GetSpotServiceLv(service->ID) <= 0) continue;
    const auto skill = GameDataMgr::ServiceSkillCfgs()->GetConfig(service->SkillID);
    if (skill && std::ranges::find(kinds, skill->SkillTypeID) == kinds.end()) kinds.push_back(skill->SkillTypeID);
  }
  return kinds.size();
}

// The cap on total partner levels at the current agency level. A level without a config gives 0,
// which a total of 0 already meets, so OnUIBtn_GetServiceClick then stops at its first message.
int64_t ServiceLimit() {
  const auto level = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
  return level ? level->ServiceLimit : 0;
}

// How a partner's cell looks, and the details its tap opens, wherever a list of partners shows it.
bool ServiceFace(const std::string& serviceId, Sol_TAStoreServiceCell::Face& face) {
  // An id without a config returns false before face is touched, so the result tells whether face
  // was filled.
  const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId);
  if (!service) return false;
  face.iconRes = service->IconRes;
  face.bgRes = service->BgSmallRes;
  face.level = World()->GetSpotServiceLv(serviceId);
  return true;
}
void OpenServiceDetail(const std::string& serviceId) {
  PopMgr::Instance()->Open<Pop_SpotServiceDetail>(Common_StringArgs{serviceId});
}
// The bool exists to run two assignments: the comma expression stores both functions in the cell's
// static members during static initialisation, then yields true.
const bool kServiceCellFilled =
    (Sol_TAStoreServiceCell::faceOf = &ServiceFace, Sol_TAStoreServiceCell::openDetail = &OpenServiceDetail, true);

}  // namespace

// Store row

void Sol_TAStoreService::Init(const Shared<TAStoreCfgsItem>& store) {
  m_TAStoreCfg = store;
  // A store may have no second area; the row then gets an empty name and no partner cells.
  m_SecondAreaCfg = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(store->ID);
  m_Sol_TAStoreServiceCell->SetActive(false);
  m_KVTxt_Name->SetText(m_SecondAreaCfg ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(m_SecondAreaCfg->ID) : "");
  const bool isBuilt = World()->CheckTAStoreIsBuild(store->ID);
  // The pictures follow the icon name rather than isBuilt. An unbuilt store has its icon name
  // forced to empty, so one of the two images is active and the other is not. A built store with
  // an empty icon name gets the plain image too, but no status text.
  const std::string icon = isBuilt ? World()->GetTAIconRes(store->ID) : "";
  m_KVTxt_Status->SetText(isBuilt ? "" : _ToLanguage("Pop_TAStoreServiceInfo_1007"));
  m_KVImg_Store->SetActive(!icon.empty());
  m_KVImg_NotBuild->SetActive(icon.empty());
  if (!icon.empty()) m_KVImg_Store->SetSprite(UISprite(icon));
  const std::vector<std::string> ids = m_SecondAreaCfg ? m_SecondAreaCfg->ServiceIds : std::vector<std::string>{};
  // Must come before the loop, since m_CellL[i] needs a cell for each id: two ids use m_CellL[0]
  // and m_CellL[1].
  ShowCopies(m_Sol_TAStoreServiceCell, m_CellL, ids.size());
  for (size_t i = 0; i < ids.size(); ++i) m_CellL[i]->Init(ids[i]);
}

// Popup

Ref<Pop_TAStoreServiceInfo> Pop_TAStoreServiceInfo::Open() {
  return PopMgr::Instance()->Open<Pop_TAStoreServiceInfo>();
}

void Pop_TAStoreServiceInfo::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TAStoreServiceInfo::Close));
  SetOnClick(m_UIBtn_ViewServiceAffect, Bind(this, [] { PopMgr::Instance()->Open<Pop_ServiceSkillList>(); }));
  SetOnClick(m_UIBtn_GetService, Bind(this, &Pop_TAStoreServiceInfo::OnUIBtn_GetServiceClick));
  // Both listeners are registered under this popup, so the single RemoveListener in OnRecycled
  // drops them together.
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnSpotServiceLvChangedArgs,
                                                Bind(this, [this](const OnCommonStringArgs&) { RefreshUI(); }));
  MEventCentre::AddListener(this, MEventType::OnTravelLvChanged_NoAgrs, Bind(this, [this] { RefreshUI(); }));
}

void Pop_TAStoreServiceInfo::OnRecycled() {
  Base::OnRecycled();
  MEventCentre::RemoveListener(this);
}

void Pop_TAStoreServiceInfo::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Has to be filled before RefreshUI and JumpToTAStore, which take its order as the order of the
  // table's rows.
  m_TAStoreCfgsItemL = GameDataMgr::TAStoreCfgs()->GetListCopy();
}

void Pop_TAStoreServiceInfo::RefreshUI(const OpenData&) {
  RefreshBaseInfoUI();
  // The row count and the row lookup use the same vector, which keeps the table's index in range;
  // at() would throw on one outside it.
  m_TV_Service->Show<Sol_TAStoreService>(static_cast<int>(m_TAStoreCfgsItemL.size()),
                                         Bind(this, [this](Sol_TAStoreService& row, int index) {
                                           row.Init(m_TAStoreCfgsItemL.at(static_cast<size_t>(index)));
                                         }));
}

void Pop_TAStoreServiceInfo::RefreshBaseInfoUI() {
  const int64_t total = World()->GetTotalSpotServiceLv();
  const int64_t price = World()->GetCurGetServicePrice();
  const int64_t held = Bag::Contract()->Count();
  const std::string icon = GameDataMgr::InBagItemCfgs()->GetItemIconRes(GoodsID::ID_Contract);
  m_KVTxt_TotalStarNum->SetText(MString::Format("{0}/{1}", std::to_string(total), std::to_string(ServiceLimit())));
  m_KVTxt_TotalSignCoinBuff->SetText(MString::Format(_ToLanguage("Pop_TAStoreServiceInfo_1008_F1"),
                                                     std::to_string(GameDataMgr::_AffectUserData()->signCoinBuff())));
  m_ImgTxt_ServiceAffect->SetText(
      MString::Format(_ToLanguage("Pop_TAStoreServiceInfo_1004_F1"), std::to_string(SkillKindCount())));
  m_ImgTxt_GetServicePriceTip->SetText(
      MString::Format(_ToLanguage("Pop_TAStoreServiceInfo_1006_F2"), icon,
                      std::to_string(Tuning<WorldMapTuning>()->GetServiceIncreasePrice)));
  // An equal count is enough: with a price of 5, holding 5 takes m_ContractEnough and holding 4
  // takes m_ContractNotEnough.
  m_ImgTxt_GetServicePrice->SetText(
      MString::Format(_ToLanguage("Common_1033_F3"), icon, std::to_string(held), std::to_string(price)),
      held < price ? m_ContractNotEnough : m_ContractEnough);
}

void Pop_TAStoreServiceInfo::OnUIBtn_GetServiceClick() {
  const int64_t total = World()->GetTotalSpotServiceLv();
  // Two caps are tested before contracts are looked at: this one depends on the agency level, the
  // later one comes from the partner configs. With a limit of 20 and a total of 20, the tap ends
  // here with a message.
  if (total >= ServiceLimit()) return UIMgr::ShowMessageCenter(_ToLanguage("Pop_TAStoreServiceInfo_1011"));
  if (!Tutorials::IsGuiding()) Tutorials::HideHandTipClick();
  if (total >= GameDataMgr::SpotServiceCfgs()->totalServiceLv()) {
    return UIMgr::ShowMessageCenter(_ToLanguage("Pop_TAStoreServiceInfo_1009"));
  }
  const int64_t price = isGuideFree ? 0 : World()->GetCurGetServicePrice();
  int64_t shortfall = 0;
  // The tip for a failed check names the shortfall, while the store dialog is given the full
  // price.
  if (GameDataMgr::_InBagItemUserData()->CheckConsum(GoodsID::ID_Contract, price, shortfall)) {
    Pop_FindService::Open();
  } else {
    UIMgr::ShowMessageCenter(GameDataMgr::_InBagItemUserData()->GetGoodsNotEnoughTip(GoodsID::ID_Contract, shortfall));
    StoreDialogs::OpenGoodsNotEnough(GoodsItem(GoodsID::ID_Contract, price));
  }
  RefreshBaseInfoUI();
}

void Pop_TAStoreServiceInfo::JumpToTAStore(const std::string& storeId) {
  // An unknown id, or a list not yet loaded, leads to row 0; a match at offset 3 scrolls to row 3.
  const auto at = std::ranges::find_if(m_TAStoreCfgsItemL, [&](const auto& row) { return row->ID == storeId; });
  m_TV_Service->JumpTo(at == m_TAStoreCfgsItemL.end() ? 0 : static_cast<int>(at - m_TAStoreCfgsItemL.begin()));
}

void Pop_TAStoreServiceInfo::SetGuideFree(bool isFree) {
  // The flag makes a tap cost 0 contracts. Clearing it brings back the counted price and its
  // colour through RefreshBaseInfoUI.
  isGuideFree = isFree;
  if (isFree) {
    m_ImgTxt_GetServicePrice->SetText(_ToLanguage("Common_1009"), Color::White());
  } else {
    RefreshBaseInfoUI();
  }
}
