/*
 * Plays through the management popups as a player would, tapping named nodes, and checks money and
 * saved levels afterwards. Each test first writes the money, levels or friendship it needs
 * straight into the user data, then opens a popup either through the hall's buttons or directly.
 * Introductions are skipped in set-up so that they don't get in the way of the taps.
 */
#include "characters/factories/AssistantFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "data/unlocks/SystemUnlockUserData.h"
#include "drive/BagSetUp.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/screens/Pop_AssistantDetails.h"
#include "hall/screens/Pop_CusDetails.h"
#include "hall/screens/Pop_CusMap.h"
#include "hall/screens/Pop_NewCusCome.h"
#include "hall/screens/Pop_ViewEquipDetails.h"
#include "support/GameTest.h"

namespace {

class ManagementTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SkipIntroductions();
  }

  static void SetMoney(int64_t amount) { BagSetUp::SetAmount(GoodsID::ID_Money, amount); }
  static int64_t Money() { return Bag::Money()->Count(); }

  // Waits for the ad card to come and go, then a moment longer, so that the reward has been
  // handled before the caller reads the money. The tap that starts the ad must come first.
  void WatchAd() {
    driver.Until("visible LocalAdCard");
    driver.Until("hidden LocalAdCard");
    driver.Wait(0.3);
  }
};

TEST_F(ManagementTest, EveryAssistantIsHiredThroughTheListAndComesToWork) {
  for (const auto& row : GameDataMgr::ViewEquipCfgs()->datas) {
    row->EquipLVs.at(0)->Affects.clear();  // No score, so that no agency level interrupts.
    GameDataMgr::_ViewEquipUserData()->UpLvEquip(row->ID, 1, true);
  }
  SetMoney(1'000'000);
  driver.Tap("FBtn_GoHallScene");
  driver.Tap("FBtn_Ass");

  int index = 0;
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) {
    SCOPED_TRACE(row->ID);
    // Without conditions the first level can be bought at once, whatever the table demands.
    row->AssistantLVs.at(0)->LVCond.clear();
    row->AssistantLVs.at(0)->Affects.clear();
    // Cells are addressed by position, which relies on the list showing the assistants in table
    // order. Both popups are closed again, the topmost first, so that the next cell can be
    // reached.
    driver.Tap(fmt::format("Sol_AssMgrListCell[{}]", index++));
    driver.Tap("Pop_AssistantDetails/Buy");
    driver.Tap("Pop_NewAss.m_UIBtn_Close");
    driver.Tap("Pop_AssistantDetails/Close");
    EXPECT_EQ(GameDataMgr::_AssistantUserData()->GetTargetLevel(row->ID), 1);
    EXPECT_TRUE(GameFactoryMgr::AssistantFactory->GetAssistantNodeByCfgID(row->ID));
  }
  driver.Tap("Pop_AssMgrList/Close");
  driver.Wait(5);
  driver.Shot("staff-at-work.png");
}

TEST_F(ManagementTest, MoneyThatComesInDuringATopUpAdIsKept) {
  // 40 is less than the price of 50, so the popup offers a top-up. The balance is changed between
  // the tap and the end of the ad: the purchase has to take 50 from the 1000 held by then, not
  // settle against the earlier 40. The assistant below repeats this with 300 against 380.
  SetMoney(40);
  Pop_ViewEquipDetails::Open(Common_StringArgs{"Hall_Plant"});
  driver.Tap("Pop_ViewEquipDetails/TopUp");
  SetMoney(1000);
  WatchAd();
  EXPECT_EQ(Money(), 1000 - 50);

  SetMoney(300);
  Pop_AssistantDetails::Open(Common_StringArgs{"Ass_Counter"});
  driver.Tap("Pop_AssistantDetails/TopUp");
  SetMoney(1000);
  WatchAd();
  EXPECT_EQ(Money(), 1000 - 380);
}

TEST_F(ManagementTest, TheEndOfTheSeniorityWaitPutsTheNextLevelOnSale) {
  // Shortened before the level is gained. One second in, the next level can't be bought yet;
  // within four more the Buy button must have replaced Skip.
  GameDataMgr::AssistantCfgs()->GetConfig("Ass_Counter")->AssistantLVs.at(0)->Seniority = 3;
  GameDataMgr::_AssistantUserData()->UpLvAssistant("Ass_Counter", 1);
  Pop_AssistantDetails::Open(Common_StringArgs{"Ass_Counter"});
  driver.Wait(1);
  driver.Expect("hidden Pop_AssistantDetails/Buy");
  driver.Until("visible Pop_AssistantDetails/Buy and hidden Pop_AssistantDetails/Skip", 4);
}

TEST_F(ManagementTest, AJumpToAnotherFacilityLeavesItsDetailsOpen) {
  Pop_ViewEquipDetails::Open(Common_StringArgs{"Hall_Desk3"});
  // The jump leads from one details popup to another of the same name, so only the title tells
  // them apart. The one-second wait would reveal a late close of the old popup that took the new
  // one with it.
  driver.Tap("Pop_ViewEquipDetails/Go[1]");
  driver.Wait(1);
  driver.Expect("text Pop_ViewEquipDetails.m_KVTxt_Name == \"Sign desk 2\"");
}

TEST_F(ManagementTest, TheWelcomeGiftAndASouvenirsAwardArePaidOnce) {
  // Marks the gift as unclaimed. The first visit pays 30 and the second, with the same tap, must
  // leave the money at 30.
  GameDataMgr::_CustomerUserData()->GetDataById("Cus_1")->SetGetAward(false);
  SetMoney(0);
  for (int visit = 0; visit < 2; ++visit) {
    Pop_NewCusCome::Open(Pop_NewCusComeOpenArgs{{"Cus_1"}});
    driver.Tap("Pop_NewCusCome.m_UIBtn_GetAward");
    EXPECT_EQ(Money(), 30);
  }

  BagSetUp::Add(Bag::GetGoods("goods_souvenir_2"), 1);
  GameDataMgr::_SystemUnlockUserData()->SetSystemUnlock(SysID::Souvenir);
  Pop_CusMap::Open();
  driver.Tap("SouvenirTab");
  driver.Tap("Sol_SouvenirCell[1]");
  driver.Tap("Pop_SouvenirDetails.m_UIBtn_MakeSure");
  driver.Expect("hidden Pop_SouvenirDetails.m_UIBtn_MakeSure");
  EXPECT_EQ(Money(), 30 + 2000);
}

TEST_F(ManagementTest, AWatchedStoryNoLongerHidesTheAwardAfterIt) {
  const auto customers = GameDataMgr::_CustomerUserData();
  const auto row = GameDataMgr::CustomerCfgs()->GetConfig("Cus_1");
  // Friendship at the start of level 4 makes the awards up to that level due. With level 2 claimed
  // next, level 3 is the first one outstanding.
  customers->AddNewCus(row->ID)->SetLikability(static_cast<int>(row->GetCfgByLv(4)->LikeabilityStart));
  customers->OnGetTargetRelationLvAward(row->ID, 2);
  // Gives the level of the award that the customer data reports as unclaimed, or 0 when there is
  // none.
  const auto levelPointedAt = [&] {
    Shared<CusRelationCfgsItem> unclaimed;
    customers->CheckRelationLvAwardIsGet(row->ID, unclaimed);
    return unclaimed ? unclaimed->Lv : 0;
  };
  ASSERT_EQ(levelPointedAt(), 3);

  Pop_CusDetails::Open(Pop_CusDetailsOpenArgs{true, {row->ID, ECusType::NormalCus}});
  driver.Tap("\"Watch story\"");
  // The award counts as taken as soon as the story is on screen; the test doesn't wait for its
  // end.
  driver.Until("visible Pop_Story");
  EXPECT_EQ(levelPointedAt(), 4);
}

TEST_F(ManagementTest, QueuedFriendshipsFollowEachOtherUpToTheCap) {
  GameDataMgr::_CustomerUserData()->SetCusLikability("Cus_1", 60);
  // The largest int must end at the top level instead of overflowing. Both changes are made before
  // any popup is closed, so the second has to wait its turn behind the first.
  GameDataMgr::_CustomerUserData()->SetCusLikability("Cus_2", std::numeric_limits<int>::max());
  driver.Wait(2.5);
  driver.Tap("Pop_CusLvUp.m_UIBtn_Close");
  driver.Until("visible \"Granny Rose\"", 3);
  driver.Wait(2.5);
  driver.Expect("visible \"Top level\" in Pop_CusLvUp");
  driver.Tap("Pop_CusLvUp.m_UIBtn_Close");
  driver.Until("hidden Pop_CusLvUp", 3);
}

}  // namespace
