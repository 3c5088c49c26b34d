/*
 * Takes the observer manager through Clear, Init, Start and Clear again, then pins the order in
 * which it makes its observers. CusObserver stands in for the rest: the count of listeners on one
 * event shows whether it can hear, and IsCleared shows its own state.
 */
#include "data/observers/GameObserverMgr.h"

#include "core/MEventCentre.h"
#include "core/StringUtil.h"
#include "hall/model/HallEvents.h"
#include "hall/observers/CusObserver.h"
#include "support/GameDataTest.h"

namespace {

using GameObserverMgrTest = GameDataTest;

TEST_F(GameObserverMgrTest, AClearedObserverStaysButIsDeafUntilTheNextRunReplacesIt) {
  GameObserverMgr* observers = GameObserverMgr::Instance();
  // Counts at the moment of each call, so the same lambda serves before and after Clear.
  const auto listeners = [] { return MEventCentre::ListenerCount(MEventType::OnCusRelationLvChangedArgs); };
  observers->Clear();

  observers->Init();
  observers->Start();
  const auto first = observers->Get<CusObserver>();
  EXPECT_GT(listeners(), 0);

  observers->Clear();
  EXPECT_EQ(listeners(), 0);
  // Get must still return an object after Clear, since it is dereferenced here.
  EXPECT_TRUE(observers->Get<CusObserver>()->IsCleared());
  EXPECT_FALSE(observers->Get<CusObserver>()->OpenCusRelationLvChangedPop());

  observers->Init();
  // Reviving the old object would pass the IsCleared check below but fail this one.
  EXPECT_NE(observers->Get<CusObserver>(), first);
  EXPECT_FALSE(observers->Get<CusObserver>()->IsCleared());
}

// Observers hear an event in the order they were made, so their order is part of the game.
TEST(GameObserverOrderTest, IsTheGamesOwn) {
  EXPECT_EQ(StringUtil::Join(GameObserverMgr::Order(), " "),
            "DMObserver ACHVObserver MailObserver NewsTabloidObserver StoryChatObserver LocalNotificationObserver "
            "FlyerObserver HallSpeedPowerObserver AssistantObserver ViewEquipDeliverObServer TMObserver "
            "SpecialMissionObserver ADLotteryObserver SpecialCustomerObserver TGObserver TravelLvObserver "
            "TAStoreObServer CusObserver OnlineObserver TourneyObserver RedDotObserver HallAdDoubleSpeedObserver");
}

}  // namespace
