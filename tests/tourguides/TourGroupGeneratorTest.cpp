#include "app/GameMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "drive/NewGame.h"
#include "support/GameTest.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TourGuideTuning.h"
#include "tourguides/observers/TGGroupDispatch.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

// A game with the tour-group desk open and three offices, none of them with a group yet.
class TourGroupGenerator : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const auto routes = GameDataMgr::_RouteUserData();
    int signedCount = 0;
    for (const auto& [id, route] : GameDataMgr::TAStoreCfgs()->allTravelRouteCfgD()) {
      if (signedCount++ >= kDeskRoutes) break;
      if (!routes->CheckRouteIsSign(id)) routes->OnSignRoute(id);
    }
    for (const char* store : {"TAStore_1002", "TAStore_1003"}) {
      routes->BuildTAStore(store);
      routes->OnTAStoreBuildedWaiteCheck({store});
      routes->OnTAStoreBuilded({store});
    }
    interval = Tuning<TourGuideTuning>()->TGTourMissionCD;
    ASSERT_TRUE(TGGroupDispatch::IsSystemUnlock());
  }

  static size_t Waiting() {
    return GameDataMgr::_TGroupDispatchUserData()->GetTargetStatusData({ETGroupStatus::Waiting}).size();
  }

  static constexpr int kDeskRoutes = 7;
  int64_t interval = 0;
};

TEST_F(TourGroupGenerator, OffersOneGroupAnIntervalAfterTheLast) {
  driver.Wait(2);
  EXPECT_EQ(Waiting(), 1u) << "a fresh record has never offered one";
  EXPECT_GE(TGGroupDispatch::Instance()->GetRefreshRemainTime(), interval - 2);
  driver.Wait(static_cast<double>(interval) - 4);
  EXPECT_EQ(Waiting(), 1u);
  // A draw that falls on the office with a group is lost, and the next pass tries again.
  driver.Until([] { return Waiting() == 2; }, 30);
  EXPECT_GE(TGGroupDispatch::Instance()->GetRefreshRemainTime(), interval - 2);
}

// Three and a half intervals away make three groups; the limit of waiting groups and the number of offices without one
// bound them.
TEST_F(TourGroupGenerator, MakesUpForTheTimeAwayInWholeIntervals) {
  driver.Wait(2);
  GameDataMgr::_TGroupDispatchUserData()->GuideClearData();
  GameMgr::Instance()->ReStart();
  driver.Wait(2);
  Host::SkipTime(3.5 * static_cast<double>(interval));
  ContinueGame(driver);
  EXPECT_EQ(Waiting(), 3u);

  GameMgr::Instance()->ReStart();
  driver.Wait(2);
  Host::SkipTime(10.0 * static_cast<double>(interval));
  ContinueGame(driver);
  EXPECT_EQ(Waiting(), 3u) << "every office has its group already";
}

}  // namespace
