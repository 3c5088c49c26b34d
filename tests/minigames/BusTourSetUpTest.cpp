/*
 * Drives the bus tour's set-up popup as a player would, with taps and waits, and checks what other
 * features add to it. Game data is prepared first, then the popup is opened, since its cells show
 * the state they were built with. One guide is followed from free to on tour and back to free, and
 * the other tests cover an agency without guides and a partner's cell.
 */
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "drive/BagSetUp.h"
#include "minigames/bustour/screens/Pop_BusTGroupTASelect.h"
#include "minigames/bustour/screens/Pop_BusTGroupTGSet.h"
#include "support/GameTest.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/Sol_TGroupTGCell.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceUserDataArgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr char kSetUpStore[] = "TAStore_1001";

// The bus tour's set-up shows the guides' heads and the partners' cells and opens the guides' and the map's popups,
// all of them the other features' own: a face or a door left unfilled shows a blank head or opens nothing.
class BusTourSetUpTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // All the routes of the store are signed on top of the usual set-up, as a store with too few
    // signed spots cannot be toured.
    for (const auto& route : GameDataMgr::TAStoreCfgs()->GetConfig(kSetUpStore)->TravelRouteCfgs)
      GameDataMgr::_RouteUserData()->OnSignRoute(route->ID);
  }

  void OpenSetUp() {
    Pop_BusTGroupTGSet::Open();
    driver.Until("visible Pop_BusTGroupTGSet", 2);
    // The extra half second comes after the popup is visible, so that taps do not land while it is
    // still settling.
    driver.Wait(0.5);
  }

  // The guide a new agency starts with.
  static std::string FirstGuide() {
    for (const auto& guide : GameDataMgr::TGCfgs()->GetListCopy()) {
      if (GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID)) return guide->ID;
    }
    return "";
  }

  // Finds the guide's cell in the open popup; the popup must be open already. Cells marked as the
  // chosen guide's are passed over, since they can show the same guide as the list, and so are
  // cells without a guide.
  Ref<Sol_TGroupTGCell> Head(const std::string& guideId) const {
    const auto setUp = PopMgr::Instance()->Find<Pop_BusTGroupTGSet>();
    for (const auto& cell : setUp->node()->GetComponentsInChildren<Sol_TGroupTGCell>()) {
      if (!cell->isSelectCell() && cell->tgCfg() && cell->tgCfg()->ID == guideId) return cell;
    }
    return nullptr;
  }
};

// Chosen while free, then sent on a tour group: its tap offers the speed-up, turning it down keeps the pick, and once
// the speed-up has freed the guide the list is drawn afresh with nobody chosen.
TEST_F(BusTourSetUpTest, AGuideOnTourOffersTheSpeedUpAndComesBackFreeAndUnchosen) {
  constexpr char kHead[] = "Pop_BusTGroupTGSet/Sol_TGroupTGHLayout/Sol_TGroupTGCell";
  // Puts together a driver condition on the guide's head, such as "hidden", the path of the head,
  // a dot and "m_KVImg_GreyMask".
  const auto expect = [&](const std::string& state, const std::string& part) {
    driver.Expect(state + " " + kHead + "." + part);
  };
  const std::string guide = FirstGuide();
  ASSERT_FALSE(guide.empty());
  OpenSetUp();
  const auto head = Head(guide);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->tgUserData(), GameDataMgr::_TGUserData()->GetTGUserData(guide));
  const int64_t level = GameDataMgr::_TGUserData()->GetTGUserData(guide)->lv();
  expect("text", "m_KVTxt_Lv contains \"Lv. " + std::to_string(level) + "\"");
  expect("hidden", "m_KVImg_GreyMask");
  driver.Tap(kHead);
  driver.Expect("visible Pop_BusTGroupTGSet.m_KVTxt_TGName");
  expect("visible", "m_KVImg_Highlight");

  const auto missions = GameDataMgr::_TGroupDispatchUserData();
  // The guide is sent off while the popup stays open, so the next tap meets a guide who is busy
  // although the popup showed them as free.
  missions->GenTGroupMissionQuality("TourGroupRarity_1004", kSetUpStore);
  const auto mission = missions->GetDataByTAStoreID(kSetUpStore, ETGroupStatus::Waiting);
  ASSERT_TRUE(mission);
  ASSERT_TRUE(mission->DispatchTG(guide));
  driver.Tap(kHead);
  driver.Until("visible Pop_ADSpeedTGTime", 2);
  driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_Cancel");
  driver.Until("hidden Pop_ADSpeedTGTime", 2);
  driver.Expect("visible Pop_BusTGroupTGSet.m_KVTxt_TGName");

  driver.Tap("Pop_BusTGroupTGSet.m_UIBtn_Close");
  driver.Until("hidden Pop_BusTGroupTGSet", 2);
  // Opened anew, the popup builds its list with the guide already on tour, so the mask and the
  // mark now show from the start. Nobody has been chosen in this opening.
  OpenSetUp();
  expect("visible", "m_KVImg_GreyMask");
  expect("visible", "m_Tran_OnTour");
  driver.Tap(kHead);
  driver.Until("visible Pop_ADSpeedTGTime", 2);
  // Far more diamonds than the speed-up should cost, so that the test does not depend on its
  // price.
  BagSetUp::SetAmount(GoodsID::ID_Diamond, 100000);
  driver.Tap("Pop_ADSpeedTGTime.m_UIBtn_Diamond");
  driver.Until("hidden Pop_ADSpeedTGTime", 2);
  expect("hidden", "m_KVImg_GreyMask");
  expect("hidden", "m_Tran_OnTour");
  expect("hidden", "m_KVImg_Highlight");
  driver.Expect("visible Pop_BusTGroupTGSet.m_Tran_ChooseTGHint");
}

TEST_F(BusTourSetUpTest, WithoutAGuideItsButtonOpensTheGuideList) {
  // Level 0 means not recruited, so this takes away the starting guide too and leaves the list
  // empty.
  for (const auto& guide : GameDataMgr::TGCfgs()->GetListCopy()) GameDataMgr::_TGUserData()->SetTGLv(guide->ID, 0);
  OpenSetUp();
  driver.Tap("Pop_BusTGroupTGSet.m_UIBtn_SeeTG");
  driver.Until("visible Pop_TGMap", 2);
  driver.Expect("hidden Pop_BusTGroupTGSet");
}

TEST_F(BusTourSetUpTest, APartnersCellShowsItsLevelAndOpensItsDetails) {
  const auto services = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(kSetUpStore)->ServiceIds;
  ASSERT_GE(services.size(), 2u);
  // The level is set before the popup opens. The first service of the area is the one shown in
  // cell 0, so the 3 is looked for there.
  GameDataMgr::_RouteUserData()->GetSpotServiceData(services[0])->SetLv(3);
  OpenSetUp();
  driver.Tap("Pop_BusTGroupTGSet.m_UIBtn_ChangeTA");
  driver.Until("visible Pop_BusTGroupTASelect", 2);
  driver.Wait(0.5);

  driver.Expect("visible Pop_BusTGroupTASelect/Sol_TAStoreServiceCell[0].m_Tran_Star");
  driver.Expect("text Pop_BusTGroupTASelect/Sol_TAStoreServiceCell[0].m_KVTxt_Star contains \"3\"");
  driver.Expect("hidden Pop_BusTGroupTASelect/Sol_TAStoreServiceCell[0].m_KVImg_Lock");

  driver.Tap("Pop_BusTGroupTASelect/Sol_TAStoreServiceCell[0].m_UIBtn_Cell");
  driver.Until("visible Pop_SpotServiceDetail", 2);
}

}  // namespace
