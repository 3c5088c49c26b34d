// The bus trip: the ride with its window at each step, and the result.

#include "drive/BusTourSetUp.h"
#include "drive/gallery/Gallery.h"
#include "engine/animation/Animator.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/scene/View_BusTourGroup.h"
#include "minigames/bustour/screens/Pop_BusTGroupResult.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "tourguides/model/TGUserData.h"
#include "ui/UIMgr.h"
#include "worldmap/model/RouteUserData.h"

namespace {

// A trip from the first store through its three spots and its fun fair, with six customers aboard.
void StartTrip(Driver& driver) {
  const auto world = GameDataMgr::_RouteUserData();
  for (const char* route : {"Route_1001", "Route_1002", "Route_1003"}) world->OnSignRoute(route);
  world->GetSpotServiceData("SpotService_Play_101")->SetLv(1);
  GameDataMgr::_TGUserData()->SetTGLv("TG1001", 3);
  GameDataMgr::_AffectUserData()->SetVehicleCusNumLimit(6);
  StartBusTrip("TAStore_1001", "TG1001");
  driver.Until("visible Window_BusTourGroup", 10);
}

// The first board, its pieces in place and its targets counting down after a few taps.
void PlayABit(Driver& driver) {
  StartTrip(driver);
  driver.Until("visible Window_BusTourGroup/StartEliminate", 20);
  driver.Tap("Window_BusTourGroup/StartEliminate");
  for (int tap = 0; tap < 3; ++tap) {
    TapBusTourGroup(driver);
    driver.Wait(0.8);
  }
  driver.Wait(1);
}

// The offer of fuel for an ad, from the button beside the tank.
const GalleryEntry kFuelOffer("Pop_CommonSingleAD_BusTourFuel", [](Driver& driver) {
  StartTrip(driver);
  driver.Until("visible Window_BusTourGroup/StartEliminate", 20);
  driver.Tap("Window_BusTourGroup.m_UIBtn_AddPower");
  driver.Until("visible Pop_CommonSingleAD", 5);
  driver.Wait(0.5);
});

// The tank runs dry with the ad's fuel used up: the stop is lost.
const GalleryEntry kStationLost("Window_BusTourGroup_PerStationLose", [](Driver& driver) {
  StartTrip(driver);
  driver.Until("visible Window_BusTourGroup/StartEliminate", 20);
  const auto bus = GameDataMgr::_BusTourGroupUserData();
  bus->AddOpenAdAddPowerPopCount(1);
  bus->ReleasePower(bus->curInBusTourGroupData()->power() - 1);
  driver.Tap("Window_BusTourGroup/StartEliminate");
  TapBusTourGroup(driver);
  driver.Until("visible Window_BusTourGroup/LoseTip", 5);
  driver.Wait(0.6);
});

// The bus rides on to the end of the line, where the result opens.
void ArriveAtTheEnd(Driver& driver) {
  Window_BusTourGroup::Find()->ChangeStatus(Window_BusTourGroup::ECurStatus::ArriveEnd);
  driver.Until("visible Pop_BusTGroupResult", 10);
  driver.Wait(0.5);
}

const GalleryEntry kDeparture("Window_BusTourGroup_StartGo", [](Driver& driver) {
  StartTrip(driver);
  driver.Wait(0.6);
});

// The moment after the bus sets off, when the ride's screen effects show: the ride is held still there, as they
// last less than the picture waits.
const GalleryEntry kDepartureEffects("Window_BusTourGroup_StartGoEffects", [](Driver& driver) {
  StartTrip(driver);
  driver.Until([] { return UIMgr::Instance()->m_IsShowScreenFX; }, 5);
  driver.Wait(0.2);
  Node::SceneRoot().GetComponentInChildren<View_BusTourGroup>()->GetComponent<Animator>()->speed = 0;
});

const GalleryEntry kNextStop("Window_BusTourGroup_NextStation", [](Driver& driver) {
  StartTrip(driver);
  driver.Until("visible Window_BusTourGroup/NextStation", 10);
  driver.Wait(1);
});

const GalleryEntry kBoardWaiting("Window_BusTourGroup_PerStationStart", [](Driver& driver) {
  StartTrip(driver);
  driver.Until("visible Window_BusTourGroup/StartEliminate", 20);
  driver.Wait(0.5);
});

const GalleryEntry kBoard("Window_BusTourGroup", &PlayABit);

const GalleryEntry kStationWon("Window_BusTourGroup_PerStationSuc", [](Driver& driver) {
  PlayABit(driver);
  while (!driver.Holds("visible Window_BusTourGroup/StationResult")) {
    TapBusTourGroup(driver);
    driver.Wait(0.5);
  }
  driver.Wait(0.6);
});

const GalleryEntry kResult("Pop_BusTGroupResult", [](Driver& driver) {
  StartTrip(driver);
  const auto bus = GameDataMgr::_BusTourGroupUserData();
  bus->AddGoodRate(340);
  bus->AddGetGoods("goods_money", 300);
  bus->AddGetGoods("goods_guide_TG2001", 2);
  ArriveAtTheEnd(driver);
});

const GalleryEntry kEmptyResult("Pop_BusTGroupResult_NoAwards", [](Driver& driver) {
  StartTrip(driver);
  ArriveAtTheEnd(driver);
});

}  // namespace
