// Tutorials played where they cannot be played as written, as over a late game: the staff tutorial asked for while the
// hall, and its staff button, are out of sight, or on an agency whose staff have all reached their top level, and the
// world map's tutorial over a guide at the top level. Each points only at what can be done, or says so and ends, and
// the screen is the player's again.

#include "app/GameMgr.h"
#include "drive/AdvancedGame.h"
#include "drive/FollowTutorial.h"
#include "drive/monkey/Monkey.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "support/GameTest.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideUserData.h"

namespace {

using enum GuideGroupType;

constexpr char kGaveUp[] = "The tutorial Guide05 ends a step of its own accord";
constexpr char kCannotFind[] = "it cannot find what it points at";
constexpr char kWaitedInVain[] = "waited in vain";
// The agency's level from which every assistant, and the world map's tutorial guide, is at the top level.
constexpr int64_t kAllAtTheTop = 7;

// What the staff's levels add up to.
int64_t StaffLevels() {
  int64_t levels = 0;
  for (const auto& row : GameDataMgr::AssistantCfgs()->datas) {
    levels += GameDataMgr::_AssistantUserData()->GetTargetLevel(row->ID);
  }
  return levels;
}

class LateTutorialsTest : public testing::Test {
 protected:
  // The advanced agency at `level`, on the street, with `tutorial` still ahead.
  void StartAgency(int64_t level, GuideGroupType tutorial) {
    Host::Options().language = "English";
    StartAdvancedGame(driver, level);
    const auto progress = GameDataMgr::_GuideUserData();
    progress->model()->FindGuideData(EnumName(tutorial))->IsComplete = false;
    progress->SaveData();
    GameMgr::Instance()->ReStart();
    ContinueGame(driver);
    ASSERT_FALSE(GuideManager::Instance()->IsGuideComplete(tutorial));
  }

  // The tutorial is over and has left nothing behind: what it opened closed, a tap leads between street and hall.
  void ExpectFreeToMove(GuideGroupType tutorial) {
    EXPECT_TRUE(GuideManager::Instance()->IsGuideComplete(tutorial));
    driver.Until("hidden GuideMask", 2);
    Monkey(driver, 1).FindWayBack();
  }

  Driver driver;
};

TEST_F(LateTutorialsTest, TheStaffTutorialAskedForWhileTheHallIsOutOfSightSaysSoAndEnds) {
  StartAgency(kAllAtTheTop, Guide05);
  const CapturedLog log;
  ASSERT_TRUE(GuideManager::Instance()->StartGuide(Guide05));
  FollowTutorial(driver);
  EXPECT_TRUE(log.Contains(fmt::format("{}: {}", kGaveUp, kCannotFind)));
  ExpectFreeToMove(Guide05);
}

// The guide it trains may have reached the top level: the tutorial then only says what training does.
TEST_F(LateTutorialsTest, TheWorldMapTutorialDoesNotWaitForTheLevelUpOfAGuideAtTheTop) {
  StartAgency(kAllAtTheTop, Guide03);
  const CapturedLog log;
  FollowTutorial(driver);
  EXPECT_FALSE(log.Contains(kWaitedInVain));
  ExpectFreeToMove(Guide03);
}

// With some of the staff below their top level, the staff tutorial points at one of them and sees the level bought;
// with all of them at it, it has nobody to point at and ends at once.
class LateStaffTutorialTest : public LateTutorialsTest, public testing::WithParamInterface<int64_t> {};

TEST_P(LateStaffTutorialTest, PointsOnlyAtAnAssistantWhoCanGoUpALevel) {
  const bool anyBelowTop = GetParam() < kAllAtTheTop;
  StartAgency(GetParam(), Guide05);
  const int64_t levels = StaffLevels();
  const CapturedLog log;
  driver.Tap("FBtn_GoHallScene");
  FollowTutorial(driver);
  EXPECT_EQ(StaffLevels(), anyBelowTop ? levels + 1 : levels);
  EXPECT_EQ(log.Contains(fmt::format("{}: {}", kGaveUp, kCannotFind)), !anyBelowTop);
  EXPECT_FALSE(log.Contains(kWaitedInVain));
  ExpectFreeToMove(Guide05);
}

INSTANTIATE_TEST_SUITE_P(AgencyLevel, LateStaffTutorialTest, testing::Values(3, kAllAtTheTop));

}  // namespace
