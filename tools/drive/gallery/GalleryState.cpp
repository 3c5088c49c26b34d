#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/Purse.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/unlocks/SystemUnlockUserData.h"
#include "drive/NewGame.h"
#include "drive/gallery/Gallery.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapSysIDs.h"

void EnterGalleryState(Driver& driver) {
  StartNewGame(driver);
  // The pictures' processes share one data folder.
  GameDataSaveHelper::Stop();
}

void OpenWorldMap(Driver& driver) {
  FBtn_Spot::ClickInvoke();
  driver.Step();
}

namespace {

constexpr int64_t kGallerySavings = 48000;

// Two fifths of the way from one level's mark to the next one's.
int64_t GalleryPastMark(int64_t mark, int64_t nextMark) { return mark + (nextMark - mark) * 2 / 5; }

// Store by store in the map's order, route by route, until the sights are worth that much.
void GallerySignSightsWorth(int64_t score) {
  const auto world = GameDataMgr::_RouteUserData();
  for (const auto& store : GameDataMgr::TAStoreCfgs()->datas) {
    if (world->GetCurTotalSpotScoreValue() >= score) break;
    if (!world->CheckTAStoreIsBuild(store->ID) && world->BuildTAStore(store->ID)) {
      world->OnTAStoreBuildedWaiteCheck({store->ID});
      world->OnTAStoreBuilded({store->ID});
    }
    for (const auto& route : store->TravelRouteCfgs) {
      if (world->GetCurTotalSpotScoreValue() >= score) break;
      if (!world->CheckRouteIsSign(route->ID)) world->OnSignRoute(route->ID);
    }
  }
}

// The guides of the collection, a level at a time each in turn, until their score is that much.
void GalleryTrainGuidesTo(int64_t score) {
  const auto guides = GameDataMgr::_TGUserData();
  const auto rows = GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::ShowInTGMap);
  for (bool raised = true; raised && guides->GetTotalTGScore() < score;) {
    raised = false;
    for (const auto& row : rows) {
      if (guides->GetTotalTGScore() >= score) break;
      if (guides->GetTGLv(row->ID) >= row->GetMaxLevel()) continue;
      guides->SetTGLv(row->ID, guides->GetTGLv(row->ID) + 1);
      raised = true;
    }
  }
}

}  // namespace

void StageAgencyLevel(int64_t level) {
  const auto levels = GameDataMgr::TravelAgencyLvCfgs();
  const auto row = levels->GetCfgByLevel(level);
  const auto next = levels->GetCfgByLevel(level + 1);
  GameDataMgr::_TALvUserData()->SetLv(level);
  if (!row || !next) return;
  // The map opened long ago, and the bag holds what a player saves there for the next store.
  GameDataMgr::_SystemUnlockUserData()->SetSystemUnlock(SysID::FBtn_Spot);
  Purse::Grant(GoodsID::ID_Money, std::max<int64_t>(0, kGallerySavings - Bag::Money()->Count()));
  GameDataMgr::_AffectUserData()->SetMainTAScore(GalleryPastMark(row->MainTAScore, next->MainTAScore));
  GallerySignSightsWorth(GalleryPastMark(row->SpotScore, next->SpotScore));
  GalleryTrainGuidesTo(GalleryPastMark(row->TGScore, next->TGScore));
}
