/*
 * Plays the guides' contest for a route in its window, from filling the slots to the result.
 * OpenGame prepares guides and route and keeps the route's saved record, which shows what the game
 * stored. A game goes from choosing guides through TryStart into rounds, which are stepped by
 * TryCompete or run on their own in auto mode. The tests read the window's state directly and let
 * the driver pass the time.
 */
#include "data/GameDataMgr.h"
#include "minigames/explore/screens/Pop_ExploreGameFindSpot.h"
#include "minigames/openup/screens/OpenUpPanels.h"
#include "minigames/openup/screens/Window_OpenUpGame.h"
#include "support/GameTest.h"
#include "tourguides/model/TGUserData.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/widgets/UIButton.h"
#include "worldmap/model/RouteUserData.h"

namespace {

using Status = Window_OpenUpGame::EOpenUpGameStatus;
using RoundStatus = Window_OpenUpGame::ERoundStatus;

// Route_1005 has two rounds: stamina, then knowledge.
class OpenUpGameTest : public GameTest {
 protected:
  Ref<Window_OpenUpGame> OpenGame(const std::string& route = "Route_1005") {
    // Raises these two guides to level 2 before the window opens, since the window builds its list
    // of waiting guides on opening.
    for (const char* guide : {"TG1001", "TG1002"}) GameDataMgr::_TGUserData()->SetTGLv(guide, 2);
    GameDataMgr::_RouteUserData()->OnFindRoute(route);
    const auto window = Window_OpenUpGame::Open(route);
    driver.Step(2);
    // The parameter hides the member of the same name, hence this->. The record is kept so that
    // tests can see what the game writes to it.
    this->route = GameDataMgr::_RouteUserData()->GetRouteData(route);
    return window;
  }

  static std::vector<std::string> Slots(const Window_OpenUpGame& window) {
    std::vector<std::string> ids;
    // An empty slot gives "-", so the text shows which slot is free and not just how many.
    for (const auto& slot : window.selectTGL) ids.push_back(slot->m_TGCfg ? slot->m_TGCfg->ID : "-");
    return ids;
  }
  static std::vector<std::string> Waiting(const Window_OpenUpGame& window) {
    std::vector<std::string> ids;
    for (const auto& guide : window.waiteSelectTGL) ids.push_back(guide->m_TGCfg->ID);
    return ids;
  }

  Shared<RouteUserDataArgs> route;
};

TEST_F(OpenUpGameTest, GuidesTakeTheFirstFreeSlotOnceAndLeaveItAgain) {
  const auto window = OpenGame();
  ASSERT_EQ(window->curStatus, Status::Prepare);
  window->OnPrepareSelectTG("TG1001");
  // Choosing a guide who already has a slot changes nothing.
  window->OnPrepareSelectTG("TG1001");
  EXPECT_EQ(Slots(*window), (std::vector<std::string>{"TG1001", "-"})) << "a guide sits in one slot at most";
  window->OnPrepareSelectTG("TG2001");
  window->OnPrepareSelectTG("TG1002");
  EXPECT_EQ(Slots(*window), (std::vector<std::string>{"TG1001", "TG2001"})) << "no slot is left for a third";
  // A guide who was turned away for lack of a slot must not stay marked as chosen.
  EXPECT_FALSE(window->GetWaiteSelectTGDataByTgCfgId("TG1002")->m_IsSelect);
  window->OnPrepareDeselect("TG1001");
  // The first slot is free again while the second is taken, so the newcomer goes in front of
  // TG2001.
  window->OnPrepareSelectTG("TG1002");
  EXPECT_EQ(Slots(*window), (std::vector<std::string>{"TG1002", "TG2001"}));
  EXPECT_FALSE(window->GetWaiteSelectTGDataByTgCfgId("TG1001")->m_IsSelect);

  // Leaving before the start saves nothing.
  window->m_Group_Select->m_UIBtn_Exit->onClick.Invoke();
  driver.Step(2);
  // Zero means that no cool-down has begun, so the route can be tried again at once.
  EXPECT_EQ(route->nextOpenUpTime(), 0);
  EXPECT_FALSE(WindowMgr::Instance()->FindActive<Window_OpenUpGame>());
}

TEST_F(OpenUpGameTest, TheSortStartsOnTheFirstRoundAndCyclesOneThreeTwo) {
  const auto window = OpenGame();
  const auto select = window->m_Group_Select;
  // The first entry is the sort in force on opening; three taps then lead back to it.
  std::vector<ETGPropertyType> seen{select->m_SortType};
  for (int tap = 0; tap < 3; ++tap) {
    select->m_UIBtn_Sort->onClick.Invoke();
    seen.push_back(select->m_SortType);
    const auto& guides = window->waiteSelectTGL;
    for (size_t i = 1; i < guides.size(); ++i) {
      // The waiting list is sorted again at each tap, highest value first. Equal values are
      // allowed.
      EXPECT_GE(guides[i - 1]->GetProperty(select->m_SortType), guides[i]->GetProperty(select->m_SortType));
    }
  }
  EXPECT_EQ(seen, (std::vector<ETGPropertyType>{ETGPropertyType::Property3, ETGPropertyType::Property2,
                                                ETGPropertyType::Property1, ETGPropertyType::Property3}));
  EXPECT_EQ(select->m_WaiteSelectTGCellL.size(), window->waiteSelectTGL.size());
}

TEST_F(OpenUpGameTest, AnEvenGameEndsBeforeItsLastRound) {
  const auto window = OpenGame();
  window->OnPrepareSelectTG("TG1001");  // stamina 40 against 25
  window->OnPrepareSelectTG("TG2001");
  window->TryStart();
  EXPECT_GT(route->nextOpenUpTime(), 0) << "the cool-down starts with the game";
  // In auto mode the rounds go on without taps until the game ends.
  window->ChangeAutoStatus(true);
  driver.Until([&] { return window->GuideGameEnd; });
  EXPECT_EQ(window->curStatus, Status::Win);
  EXPECT_EQ(window->competeData.at(0)->m_CompeteStatus, 2);
  // Half of two rounds is one, so the first win ends the game and the second round keeps the
  // status 0 of a round not played.
  EXPECT_EQ(window->competeData.at(1)->m_CompeteStatus, 0) << "one win of two decides";
  // A win signs the route, which OpenGame had only marked as found, and shows the popup for the
  // new spot.
  EXPECT_TRUE(GameDataMgr::_RouteUserData()->CheckRouteIsSign("Route_1005"));
  EXPECT_TRUE(PopMgr::Instance()->FindActive<Pop_ExploreGameFindSpot>());
}

TEST_F(OpenUpGameTest, AGameClosedDuringADuelRecordsNothing) {
  const auto window = OpenGame();
  window->OnPrepareSelectTG("TG1001");
  window->OnPrepareSelectTG("TG2001");
  window->TryStart();
  driver.Until([&] { return window->curRoundStatus == RoundStatus::RoundPrepare; });
  window->TryCompete();
  ASSERT_EQ(window->curRoundStatus, RoundStatus::RoundTalk);
  window->Close();
  // Leaves time for whatever the duel had still to come; none of it may touch the route or open a
  // popup once the window is closed.
  driver.Wait(5);
  EXPECT_EQ(route->status(), ERouteStatus::Find);
  EXPECT_FALSE(PopMgr::Instance()->FindActive<Pop_ExploreGameFindSpot>());
}

}  // namespace
