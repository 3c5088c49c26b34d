// What the hall does unasked: the litter of the time away, and the request for a rating.

#include "data/player/TempUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Garbage.h"
#include "support/HallTest.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "worldmap/model/RouteUserData.h"

namespace {

// The first tutorial is still ahead: only then does litter gather while the player is away.
class NewHallTest : public HallTest {
 protected:
  void SetUp() override { StartNewGame(driver, true); }

  int64_t LitterAfterSevenSecondsAway(const TextList& interval) {
    const auto hall = GameDataMgr::_ViewHallUserData();
    hall->CleanGarbage(static_cast<int>(hall->garbageNum()));
    hall->AddGarbage(0);
    driver.Away(7);
    Tuned().GarbageIntv = interval;
    Slot<Slot_ViewHall_Garbage>(ESlotViewHall::Garbage)->CaluteOfflineSpawnGarbage();
    return hall->garbageNum();
  }
};

TEST_F(NewHallTest, TimeAwayLeavesLitterUpToALimitUnlessTheIntervalIsBroken) {
  Build("Hall_Trash");
  EXPECT_EQ(LitterAfterSevenSecondsAway({"3"}), 2);
  EXPECT_EQ(LitterAfterSevenSecondsAway({"0.5"}), Tuning<HallTuning>()->GarbageOfflineLimit);
  EXPECT_EQ(LitterAfterSevenSecondsAway({"0"}), 0);
  {
    const ExpectedError error("GarbageIntv");
    EXPECT_EQ(LitterAfterSevenSecondsAway({}), 0);
  }
  CompleteTutorials();
  EXPECT_EQ(LitterAfterSevenSecondsAway({"3"}), 0);
}

TEST_F(HallTest, ARatingIsAskedForOnceThreeRoutesAreKnownAndNoPopupIsOpen) {
  const auto wasAsked = [] { return GameDataMgr::_TempUserData()->GetIsSeeRateUs(); };
  // A new route brings popups of its own.
  const auto closeOtherPopups = [this] {
    for (int second = 0; second < 8; ++second) {
      PopMgr::Instance()->CloseAll({"Pop_RateUs"});
      StackPopMgr::Instance()->CloseAll();
      driver.Wait(1);
    }
  };
  const auto routes = GameDataMgr::_RouteUserData();
  const auto unknown = routes->GetRouteDataExcludeStatus(ERouteStatus::Sign);
  routes->OnFindRoute(unknown.at(0)->routeId());
  closeOtherPopups();
  EXPECT_FALSE(wasAsked());

  Pop_Mask::Open();
  routes->OnFindRoute(unknown.at(1)->routeId());
  driver.Wait(2);
  EXPECT_FALSE(wasAsked());
  closeOtherPopups();
  driver.Expect("visible Pop_RateUs");
  EXPECT_TRUE(wasAsked());
}

}  // namespace
