#include <filesystem>

#include "app/GameMgr.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "drive/AdvancedGame.h"
#include "drive/NewGame.h"
#include "drive/SharedMemory.h"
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

struct GroupCounts {
  size_t waiting = 0, onTour = 0, finished = 0;
  bool operator==(const GroupCounts&) const = default;
};

void PrintTo(const GroupCounts& counts, std::ostream* out) {
  *out << counts.waiting << " waiting, " << counts.onTour << " on tour, " << counts.finished << " finished";
}

GroupCounts CountGroups() {
  const auto missions = GameDataMgr::_TGroupDispatchUserData();
  return {missions->GetTargetStatusData({ETGroupStatus::Waiting}).size(),
          missions->GetTargetStatusData({ETGroupStatus::OnTour}).size(),
          missions->GetTargetStatusData({ETGroupStatus::Finished}).size()};
}

// An agency at level 4, whose five offices are more than the groups that may wait: the player sends a group off from
// the map's list, leaves the list open and lingers a moment.
void SendAGroupOffFromTheMap(Driver& driver, uint64_t seed, double linger) {
  Random::Seed(seed);
  StartAdvancedGame(driver, 4);
  driver.Tap("FBtn_Spot");
  driver.Until("visible Window_WordMap");
  driver.Tap("FBtn_TGDispatch");
  driver.Tap("Pop_TGroupList/Sol_TGroupCell/m_UIBtn_Dispatch");
  driver.Tap("Pop_TGroupTGDispatch/Sol_TGroupTGHLayout/Sol_TGroupTGCell");
  driver.Tap("Pop_TGroupTGDispatch.m_UIBtn_Dispatch");
  driver.Until("hidden Pop_TGroupTGDispatch and visible Pop_TGroupList");
  driver.Wait(linger);
}

void EmptyDataFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(Host::DataDir())) std::filesystem::remove_all(entry);
  Preferences::Load();
}

class TourGroupsAfterALongAbsence : public testing::TestWithParam<uint64_t> {};

// Half an hour away, and the game that the return restarts offers no group on its way out: the start that follows
// makes up for the time away, and the groups are those that a relaunch after the same absence finds, wherever the
// generator's next pass falls in the curtain that closes the game.
TEST_P(TourGroupsAfterALongAbsence, ARestartLeavesTheGroupsThatARelaunchLeaves) {
  constexpr double kAway = 2000;
  const uint64_t seed = GetParam();
  Driver driver;
  const SharedMemory<GroupCounts> counts;
  const SharedMemory<double> leftAt;
  // Compared once every child has run, since a child takes on the failures found before it.
  std::vector<std::tuple<double, GroupCounts, GroupCounts>> outcomes;
  for (const double linger : {0.0, 0.5, 1.0}) {
    EmptyDataFolder();
    InChildProcess([&] {
      SendAGroupOffFromTheMap(driver, seed, linger);
      *leftAt = Host::RealSeconds();
      Scene::Pause(true);
      std::_Exit(0);
    });
    InChildProcess([&] {
      Random::Seed(seed + 1);
      Host::SkipTime(*leftAt + kAway - Host::RealSeconds());
      ReachTitle(driver);
      ContinueGame(driver);
      *counts = CountGroups();
    });
    const GroupCounts relaunched = *counts;

    EmptyDataFolder();
    InChildProcess([&] {
      SendAGroupOffFromTheMap(driver, seed, linger);
      driver.Away(kAway);
      driver.Until("visible Window_Start and hidden UITransitions/Curtain");
      ContinueGame(driver);
      *counts = CountGroups();
    });
    outcomes.emplace_back(linger, *counts, relaunched);
  }
  for (const auto& [linger, restarted, relaunched] : outcomes)
    EXPECT_EQ(restarted, relaunched) << "lingering " << linger << " s";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TourGroupsAfterALongAbsence, testing::Values(7, 8, 9, 10));

}  // namespace
