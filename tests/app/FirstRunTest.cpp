/*
 * Drives a new game from the title through the comic to the choice of a starting region, by
 * tapping as a player would. Each test of the fixture begins at the title in English, since some
 * buttons are found by their text. The cutting of agency names is tested apart, without a driver.
 */
#include "app/start/Window_Comics.h"
#include "app/start/Window_SelectSpawnArea.h"
#include "core/GetServerTime.h"
#include "support/GameTest.h"
#include "ui/screens/WindowMgr.h"

namespace {

class FirstRunTest : public testing::Test {
 protected:
  void SetUp() override {
    Host::Options().language = "English";
    ReachTitle(driver);
  }

  Driver driver;
};

TEST_F(FirstRunTest, TheTitleWaitsForATrustedClock) {
  // Cleared only after the title is reached, so that the tap on Start meets a clock that is not
  // trusted.
  GetServerTime::IsGetServerTime = false;
  driver.Tap("Window_Start/Start");
  driver.Tap("\"Try again\"");
  driver.Wait(2);
  GetServerTime::IsGetServerTime = true;
  driver.Tap("Window_Start/Start");
  driver.Until("visible Window_Comics");
}

// The first panel slides in as the curtain that covered the title lifts, however soon the new save was ready.
TEST_F(FirstRunTest, TheComicsFirstPanelArrivesAsTheCurtainLifts) {
  driver.Tap("Window_Start/Start");
  driver.Until([] { return WindowMgr::Instance()->Find<Window_Comics>() != nullptr; }, 3);
  const int64_t opened = Time::FrameCount();
  driver.Until("hidden UITransitions/Curtain", 2);
  // Frames are turned into virtual seconds, so the speed of the machine does not affect the
  // result.
  EXPECT_NEAR(static_cast<double>(Time::FrameCount() - opened) * Frame::kVirtualSeconds, 0.8, 0.05);
}

TEST_F(FirstRunTest, EveryComicPageCountsOnceWhetherWatchedOrTappedToItsEnd) {
  driver.Tap("Window_Start/Start");
  driver.Until("visible Window_Comics.Tran_Tips");
  const Ref<Window_Comics> comic = WindowMgr::Instance()->Find<Window_Comics>();
  for (int page = 1; page < Window_Comics::kPageCount; ++page) {
    driver.Tap("Window_Comics.UIBtn_Next");
    EXPECT_EQ(comic->index, page);
    driver.Expect("hidden Window_Comics.Tran_Tips");
    // Odd pages are tapped to their end and even ones watched. On page 1 the taps bring the index
    // to 1 and then 2, and the wait must leave it at 2; on page 2 the wait alone brings it to 3.
    if (page % 2) {
      driver.Tap("Window_Comics.UIBtn_Next");
      EXPECT_EQ(comic->index, page + 1);
    }
    driver.Wait(5);
    EXPECT_EQ(comic->index, page + 1);
  }
  driver.Tap("Window_Comics.UIBtn_Next");
  driver.Until("visible Window_SelectSpawnArea", 0.2);
  driver.Until("hidden Window_Comics");
  EXPECT_TRUE(Window_Comics::WasSeen());
}

TEST_F(FirstRunTest, ALockedRegionCannotBeConfirmed) {
  const Ref<Window_SelectSpawnArea> window = Window_SelectSpawnArea::Open();
  window->m_SpawnAreaLimitL = {"SpawnArea_Europe"};
  driver.Tap("SpawnArea_Europe");
  driver.Expect("visible SpawnArea_Europe/m_KVImg_Lock and hidden SpawnArea_Asia/m_KVImg_Lock");
  driver.Tap("Window_SelectSpawnArea.m_UIBtn_MakeSure");
  driver.Tap("\"Got it\"");
  // The window is still there, so the tap on confirm did not go through.
  EXPECT_TRUE(window);
}

TEST(AgencyNameTest, IsCutAtWholeCharactersWithIdeographsCountingTwice) {
  // The width is 18: one letter and eight ideographs make 17, and a ninth would make 19, so the
  // result may fall short of the limit.
  const std::pair<const char*, const char*> cases[] = {
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqr"},
      {"一二三四五六七八九十", "一二三四五六七八九"},
      {"a一二三四五六七八九", "a一二三四五六七八"},
      {"ééééééééééééééééé😀😀", "ééééééééééééééééé😀"},
      {"", ""},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(Window_SelectSpawnArea::CutStr(18, typed), kept);
}

}  // namespace
