/*
 * Checks that a store under construction moves on to its check once its build time has run out,
 * whether or not the observers were running meanwhile. The fixture restarts the observers on the
 * small world and counts the announcements for store S2, while the tests move the clock with
 * PassTime. Each test ends by checking that the build timer has stopped.
 */
#include "worldmap/observers/TAStoreObServer.h"

#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "support/SmallWorldTest.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

class TAStoreObServerTest : public SmallWorldTest {
 protected:
  void SetUp() override {
    SmallWorldTest::SetUp();
    GameObserverMgr::Instance()->Clear();
    GameObserverMgr::Instance()->Init();
    MEventCentre::AddListener<OnCommonStringArgs>(MEventType::OnTAStoreStatusChanged_Args,
                                                  Bind(&m_Listener, [this](const OnCommonStringArgs& args) {
                                                    if (args.msg == "S2") ++m_Changes;
                                                  }));
  }
  void TearDown() override { GameObserverMgr::Instance()->Clear(); }

  static ETAStoreStatus Status() { return WorldMap()->GetTAStoreData("S2")->status(); }
  static bool Ticking() { return TimerMgr::Instance()->IsRunning("TAStoreBuildTimer"); }

  Object m_Listener;
  int m_Changes = 0;
};

TEST_F(TAStoreObServerTest, AStoreFinishesOnItsCountdownOnce) {
  WorldMap()->BuildTAStore("S2");
  EXPECT_TRUE(Ticking());
  PassTime(60);
  EXPECT_EQ(Status(), ETAStoreStatus::InBuilding);
  // That makes 121 seconds in total: the build time of S2 is longer than 60 and over by now.
  PassTime(61);
  EXPECT_EQ(Status(), ETAStoreStatus::WaiteCheck);
  // One change for the start of building, one for the move to WaiteCheck.
  EXPECT_EQ(m_Changes, 2);
  EXPECT_FALSE(Ticking());
}

// A store that was sped up and looked at before the next tick is not moved back to its check, nor announced again.
TEST_F(TAStoreObServerTest, ASpedUpStoreIsDroppedWithoutBeingMovedAgain) {
  WorldMap()->BuildTAStore("S2");
  WorldMap()->OnTAStoreBuildedWaiteCheck({"S2"});
  WorldMap()->OnTAStoreBuilded({"S2"});
  PassTime(2);
  EXPECT_EQ(Status(), ETAStoreStatus::AreadyBuilded);
  // The three calls above account for all three; a fourth would come from the tick.
  EXPECT_EQ(m_Changes, 3);
  EXPECT_TRUE(GameObserverMgr::Instance()->Get<TAStoreObServer>()->taStoreIDL().empty());
  EXPECT_FALSE(Ticking());
}

TEST_F(TAStoreObServerTest, AStoreThatFinishedWhileTheGameWasClosedWaitsForItsCheckAtTheStart) {
  WorldMap()->BuildTAStore("S2");
  // Without observers time passes but the store stays as it was, until Init catches up.
  GameObserverMgr::Instance()->Clear();
  PassTime(200);
  EXPECT_EQ(Status(), ETAStoreStatus::InBuilding);
  GameObserverMgr::Instance()->Init();
  EXPECT_EQ(Status(), ETAStoreStatus::WaiteCheck);
  EXPECT_FALSE(Ticking());
}

}  // namespace
