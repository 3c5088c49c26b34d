// The partners: the overview, the find-partner draw in its three views, a partner's details, the skills, the map menu.

#include "data/GameDataMgr.h"
#include "data/goods/Purse.h"
#include "drive/gallery/Gallery.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/scene/MapPins.h"
#include "worldmap/scene/WorldMapScene.h"
#include "worldmap/screens/Pop_FindService.h"
#include "worldmap/screens/Pop_SpotServiceDetail.h"
#include "worldmap/screens/Pop_TAStoreServiceInfo.h"

namespace {

// Pairs entry names with functions that set up partners and open one partner screen each, given a
// Driver to work the game. Each entry begins with SignSome, some by way of ShowDetail, so they
// share one starting state: two signed partners and the world map open. From there they open a
// popup, and some go on to tap buttons or wait so that the screen settles in the wanted state.
constexpr float kGlideSeconds = 1;

// An agency with room for partners, contracts, and two partners signed.
void SignSome(Driver& driver) {
  StageAgencyLevel(6);
  Purse::Grant("goods_contract", 50);
  // kDetail and kMenu rely on SpotService_Food_101 being signed here, while kDetailNew relies on
  // SpotService_Buy_101 being left out.
  GameDataMgr::_RouteUserData()->GetSpotServiceData("SpotService_Food_101")->SetLv(2);
  GameDataMgr::_RouteUserData()->GetSpotServiceData("SpotService_Traffic_101")->SetLv(1);
  OpenWorldMap(driver);
}

const GalleryEntry kOverview("Pop_TAStoreServiceInfo", [](Driver& driver) {
  SignSome(driver);
  Pop_TAStoreServiceInfo::Open();
});

const GalleryEntry kFind("Pop_FindService", [](Driver& driver) {
  SignSome(driver);
  Pop_FindService::Open();
  driver.Wait(1);
});

const GalleryEntry kSigned("Pop_FindService_Signed", [](Driver& driver) {
  SignSome(driver);
  const auto find = Pop_FindService::Open();
  // The cells are read only after a step, which gives the new popup a frame to fill its list.
  // Index 1 is the second cell, so at least two partners must be on offer.
  driver.Step();
  find->OnServiceCellClick(find->m_SolFindServiceCellL.at(1));
  driver.Tap("Pop_FindService.m_UIBtn_Sign");
  driver.Wait(0.8);
});

const GalleryEntry kTotals("Pop_FindService_Totals", [](Driver& driver) {
  SignSome(driver);
  Pop_FindService::Open();
  // No cell is clicked first, unlike in kSigned, so the tap signs whatever the popup selected by
  // itself.
  driver.Tap("Pop_FindService.m_UIBtn_Sign");
  driver.Wait(Pop_FindService::kFeedbackSeconds + 2);
});

// A partner's details, among the partners that SignSome leaves.
std::function<void(Driver&)> ShowDetail(std::string serviceId) {
  // The id is captured by value because the returned function outlives this call.
  return [serviceId](Driver& driver) {
    SignSome(driver);
    PopMgr::Instance()->Open<Pop_SpotServiceDetail>(Common_StringArgs{serviceId});
  };
}

const GalleryEntry kDetail("Pop_SpotServiceDetail", ShowDetail("SpotService_Food_101"));
const GalleryEntry kDetailNew("Pop_SpotServiceDetail_NotSigned", ShowDetail("SpotService_Buy_101"));

const GalleryEntry kSkills("Pop_ServiceSkillList", [](Driver& driver) {
  SignSome(driver);
  Pop_ServiceSkillList::Open();
});

const GalleryEntry kMenu("Pop_SpotServiceMenue", [](Driver& driver) {
  SignSome(driver);
  const auto map = ViewMgr::Instance()->FindSlot_WordMap<Slot_ViewWordMap_Map>(ESlotViewWordMap::Map);
  // When the pin is not found the entry does not stop: it waits as usual and shows the map without
  // the menu.
  if (const auto pin = map->FindServiceById("SpotService_Food_101")) pin->OnSelectUp();
  driver.Wait(kGlideSeconds);
});

}  // namespace
