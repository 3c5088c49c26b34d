#include "drive/AdvancedGame.h"

#include "core/TimeHelper.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemCfgs.h"
#include "drive/BagSetUp.h"
#include "drive/Driver.h"
#include "drive/NewGame.h"
#include "drive/script/ScriptCommand.h"
#include "drive/script/Words.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr int64_t kAgencyLevel = 6;
constexpr int64_t kMoney = 5'000'000, kOtherGoods = 500;
constexpr double kSettleSeconds = 2;
// Twenty signed spots: the tourney's first two cups are open.
constexpr size_t kSignedStores = 4;
// Each level of the agency's facilities is worth this many levels of a guide.
constexpr int64_t kGuideLevelsPerLevel = 4;

// Level by level, because each brings its own effects.
void BuildFacilities(int64_t level) {
  const auto facilities = GameDataMgr::_ViewEquipUserData();
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->datas) {
    if (row->IsShowEquip != 1) continue;
    for (int64_t next = facilities->GetTargetEquipLv(row->ID) + 1; next <= std::min(level, row->GetMaxLv()); ++next) {
      facilities->UpLvEquip(row->ID, next, true);
    }
    facilities->SetEquipDeliverTime(row->ID, TimeHelper::GetServerTime());
  }
}

void HireStaff(int64_t level) {
  const auto staff = GameDataMgr::_AssistantUserData();
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) {
    for (int64_t next = 1; next <= std::min(level, row->GetMaxLv()); ++next) staff->UpLvAssistant(row->ID, next);
    staff->SetSeniorityEndTime(row->ID, TimeHelper::GetServerTime());
  }
}

void FillBag() {
  for (const auto& row : GameDataMgr::InBagItemCfgs()->datas) {
    const auto goods = Bag::GetGoods(row->ID);
    const int64_t plenty = row->ID == GoodsID::ID_Money ? kMoney : kOtherGoods;
    const int64_t wanted = std::min({plenty, goods->MaxCount(), goods->TotalStoreCount()});
    if (wanted > goods->Count()) BagSetUp::Add(goods, wanted - goods->Count());
  }
}

// At their first level, which leaves room under the agency's limit to find more.
void SignUpPartners(const std::string& storeId) {
  const auto world = GameDataMgr::_RouteUserData();
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  for (const std::string& serviceId : area ? area->ServiceIds : std::vector<std::string>{}) {
    const auto service = world->GetSpotServiceData(serviceId);
    if (service && service->lv() < 1) service->SetLv(1);
  }
}

// Store by store in the map's order, since each is built on the spots of the one before.
void OpenWorld() {
  const auto world = GameDataMgr::_RouteUserData();
  const auto& stores = GameDataMgr::TAStoreCfgs()->datas;
  for (size_t i = 0; i < std::min(stores.size(), kSignedStores + 1); ++i) {
    const auto& store = stores[i];
    if (!world->CheckTAStoreIsBuild(store->ID) && world->BuildTAStore(store->ID)) {
      world->OnTAStoreBuildedWaiteCheck({store->ID});
      world->OnTAStoreBuilded({store->ID});
    }
    for (const auto& route : store->TravelRouteCfgs) {
      if (i < kSignedStores) {
        if (!world->CheckRouteIsSign(route->ID)) world->OnSignRoute(route->ID);
      } else {
        // The first spot of the newest store waits for its open-up game; the others are still to be found.
        if (world->GetRouteStatus(route->ID) < ERouteStatus::Find) world->OnFindRoute(route->ID);
        break;
      }
    }
    if (i < kSignedStores) SignUpPartners(store->ID);
  }
  world->SaveData();
}

void RecruitGuides(int64_t level) {
  const auto guides = GameDataMgr::_TGUserData();
  const int64_t wanted =
      level > std::numeric_limits<int64_t>::max() / kGuideLevelsPerLevel ? level : level * kGuideLevelsPerLevel;
  for (const auto& row : GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::ShowInTGMap)) {
    const int64_t target = std::min(wanted, row->GetMaxLevel());
    if (guides->GetTGLv(row->ID) < target) guides->SetTGLv(row->ID, target);
  }
}

// The bus at the street's station, full and ready to leave.
void FillBus() {
  GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(GameDataMgr::_AffectUserData()->vehicleCusNumLimit());
}

}  // namespace

void WinFirstCup() {
  const auto& cup = GameDataMgr::TourneyCfgs()->datas.front();
  const auto tourney = GameDataMgr::_TourneyUserData();
  for (const auto& round : cup->GetRoundsInOrder())
    tourney->GetTourneyData(cup->ID)->RecordWin(round->ID, round->Order);
  tourney->SaveData();
}

void AdvanceAgency(Driver& driver, int64_t level) {
  GameDataMgr::_TALvUserData()->SetLv(kAgencyLevel);
  BuildFacilities(level);
  HireStaff(level);
  FillBag();
  OpenWorld();
  RecruitGuides(level);
  FillBus();
  do {
    PopMgr::Instance()->CloseAll();
    driver.Wait(kSettleSeconds);
  } while (PopMgr::Instance()->GetNowActivePopAmount() > 0);
}

void StartAdvancedGame(Driver& driver, int64_t level) {
  StartNewGame(driver);
  AdvanceAgency(driver, level);
}

namespace {

// advance-agency [LEVEL]: on the street of a new game, what StartAdvancedGame does after founding the agency.
const ScriptCommand kAdvance("advance-agency", [](Driver& driver, Words& words) {
  if (words.AtEnd()) return AdvanceAgency(driver, std::numeric_limits<int64_t>::max());
  const auto level = ParseInteger(words.Take("the level"));
  if (!level || *level < 1) throw DriveFailure("the level must be a whole number from 1");
  AdvanceAgency(driver, *level);
});

}  // namespace
