// The explore game: its grid as it opens, and after a few steps.

#include "drive/ExploreSetUp.h"
#include "drive/NewGame.h"
#include "drive/gallery/Gallery.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "tourguides/model/TGUserData.h"

namespace {

constexpr char kExploreStore[] = "TAStore_1001";
constexpr char kGuide[] = "TG2001";
constexpr int kSteps = 4;
constexpr int64_t kDrained = 1000;  // more than any pool holds

Ref<Window_ExploreGame> OpenGame(Driver& driver) {
  SkipIntroductions();
  GameDataMgr::_TGUserData()->SetTGLv(kGuide, 3);
  const Ref<Window_ExploreGame> window =
      Window_ExploreGame::Open(Window_ExploreGameOpenArgs{kExploreStore, kGuide, {}});
  driver.Wait(1);
  return window;
}

const GalleryEntry kGame("Window_ExploreGame", [](Driver& driver) { OpenGame(driver); });

// Fog cleared, goods picked up, an obstacle perhaps found, and the goal nearer.
const GalleryEntry kWalked("Window_ExploreGame.Walked", [](Driver& driver) {
  const Ref<Window_ExploreGame> window = OpenGame(driver);
  for (int step = 0; step < kSteps; ++step) {
    const auto cell = ExploreStepTarget(window);
    if (!cell) break;
    driver.Tap(cell->node());
    driver.Wait(4);
  }
});

// Nothing within reach can be paid any more: more points for an ad, or the end.
const GalleryEntry kOutOfPoints("Window_ExploreGame.OutOfPoints", [](Driver& driver) {
  const Ref<Window_ExploreGame> window = OpenGame(driver);
  window->AddAllActionPoint(-kDrained);
  window->exploreGridController()->CheckGameCanAutoEnd();
  driver.Wait(1);
});

const GalleryEntry kEndSure("Window_ExploreGame.EndSure", [](Driver& driver) {
  OpenGame(driver);
  driver.Tap("Window_ExploreGame.m_UIBtn_EndGame");
  driver.Wait(1);
});

}  // namespace
