// The bus tour's set-up, its list of stores and the route puzzle.

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "drive/gallery/Gallery.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/screens/Pop_BusTGroupTASelect.h"
#include "minigames/bustour/screens/Pop_BusTGroupTGSet.h"
#include "minigames/bustour/screens/Pop_OneLineGame.h"
#include "progression/model/StoryChatCfgs.h"
#include "progression/model/TGroupAnswerCfgs.h"
#include "progression/screens/Pop_Story_TGroup.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

// Prepares user data for a bus tour and then opens one of its screens on it. Every entry passes
// through ReadyBus, directly or by way of OpenPuzzle or OpenQuestion, and those two return the
// opened popup so that an entry can go on working with it. Changes that differ from the common
// state have to come after ReadyBus and before the screen opens. This store id ties the parts
// together: routes, services, puzzle and question are all looked up from it.
constexpr char kStore[] = "TAStore_1001";
// Its right answer is among the longest, and the tourist's reply to it comes last in the chat.
constexpr char kQuestionId[] = "TGroupAnswer_Lost";

// Returns a copy of the store's service ids, or an empty list when no area is found for the store,
// so callers must check the size before they index.
std::vector<std::string> Services() {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(kStore);
  return area ? area->ServiceIds : std::vector<std::string>{};
}

// A full bus, the first store's spots signed and two of its services levelled, and a few guides.
void ReadyBus() {
  const auto world = GameDataMgr::_RouteUserData();
  // The store must exist in the configuration, as the result of the lookup is used directly.
  for (const auto& route : GameDataMgr::TAStoreCfgs()->GetConfig(kStore)->TravelRouteCfgs)
    world->OnSignRoute(route->ID);
  const auto services = Services();
  // The level is the index plus one, so the first service gets level 1 and the second level 2. The
  // size is tested first, which lets a store with one service or none pass.
  for (size_t i = 0; i < services.size() && i < 2; ++i) world->GetSpotServiceData(services[i])->SetLv(i + 1);
  const auto guides = GameDataMgr::_TGUserData();
  for (const char* guide : {"TG1001", "TG2001", "TG2003", "TG3002", "TG4001"}) guides->SetTGLv(guide, 2);
  GameDataMgr::_AffectUserData()->SetVehicleCusNumLimit(8);
  // The count equals the limit of 8 set just above, which is what makes the bus full. Change the
  // two together.
  GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(8);
}

Ref<Pop_OneLineGame> OpenPuzzle() {
  ReadyBus();
  // The popup is returned for the entry that draws in it; the plain puzzle entry ignores it.
  return Pop_OneLineGame::Open(
      {GameDataMgr::TAStoreCfgs()->GetConfig(kStore), GameDataMgr::TGCfgs()->GetConfig("TG1001")});
}

const GalleryEntry kSetUp("Pop_BusTGroupTGSet", [](Driver& driver) {
  ReadyBus();
  Pop_BusTGroupTGSet::Open();
  // The tap needs the guide cells to be there, so it follows the opening.
  driver.Tap("Sol_TGroupTGHLayout/Sol_TGroupTGCell");
});

const GalleryEntry kSetUpEmptyBus("Pop_BusTGroupTGSet.NotFull", [](Driver&) {
  ReadyBus();
  // Overwrites the 8 customers from ReadyBus with 3 while the limit stays at 8, leaving five
  // places free. Placed before ReadyBus, it would be undone.
  GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(3);
  Pop_BusTGroupTGSet::Open();
});

const GalleryEntry kBusStores("Pop_BusTGroupTASelect", [](Driver&) {
  ReadyBus();
  // A second store is built before the list opens, so there is one besides the store passed in.
  GameDataMgr::_RouteUserData()->BuildTAStore("TAStore_1002");
  Pop_BusTGroupTASelect::Open(kStore);
});

const GalleryEntry kPuzzle("Pop_OneLineGame", [](Driver&) { OpenPuzzle(); });

// Half the solution drawn.
const GalleryEntry kDrawing("Pop_OneLineGame.Drawing", [](Driver& driver) {
  const auto puzzle = OpenPuzzle();
  const auto& path = puzzle->oneLineData()->presetPathL();
  // Half the path rounded down, plus one: 9 cells draw 5, and 10 cells draw 6. The path must hold
  // at least one cell, because the bound is 1 even for an empty one.
  for (size_t i = 0; i < path.size() / 2 + 1; ++i) {
    // Cells are selected in path order, and the flag is true for the first one alone.
    puzzle->OnSelectGrid(puzzle->gridCtrl()->Find({path[i]->m_X, path[i]->m_Y}), i == 0);
  }
  driver.Step();
});

const GalleryEntry kSkipped("Pop_NotGoStationTip", [](Driver&) {
  ReadyBus();
  using Type = EInBusTourGroupStationType;
  // One skipped stop of each type is passed. The service is the last of the store's list, so that
  // list must not be empty.
  Pop_NotGoStationTip::Open({MakeShared<InBusTourGroupStationDataArgs>(Type::Spot, "Route_1004"),
                             MakeShared<InBusTourGroupStationDataArgs>(Type::Service, Services().back())})
      ->RefreshUI();
});

Ref<Pop_Story_TGroup> OpenQuestion() {
  ReadyBus();
  const auto guide = GameDataMgr::TGCfgs()->GetConfig("TG1001");
  // Takes the store's first route, which requires the store to have at least one.
  const auto route = GameDataMgr::TAStoreCfgs()->GetConfig(kStore)->TravelRouteCfgs.front()->ID;
  const auto question = Pop_Story_TGroup::Open({route, kQuestionId, guide->RoleID});
  question->RefreshUI();
  return question;
}

const GalleryEntry kQuestion("Pop_Story_TGroup", [](Driver& driver) {
  OpenQuestion();
  driver.Wait(1);
  driver.Tap("Pop_Story_TGroup.m_UIBtn_Next");
  driver.Wait(1);
});

// What the answer that earns praise says.
std::string RightAnswer() {
  // Walks the chat's messages and their actions in order and returns the translated text of the
  // first action for which the question has a target award. The last return is reached if none has
  // one.
  const auto question = GameDataMgr::TGroupAnswerCfgs()->GetConfig(kQuestionId);
  const auto chat = GameDataMgr::StoryChatCfgs()->GetConfig(question->StoryChatID);
  for (const auto& message : chat->ChatMsg) {
    for (const auto& action : message->ChatActionArgs) {
      if (question->TryGetTargetAwardAction(action->ID)) return _ToLanguage(action->MsgID);
    }
  }
  return "";
}

// The right answer picked, its praise counted, and the chat at its end.
const GalleryEntry kAnswered("Pop_Story_TGroup.End", [](Driver& driver) {
  OpenQuestion();
  // Builds a tap target from the quoted answer text and the popup's name, so the choice is found
  // by what it says and not by its position.
  const std::string answer = "\"" + RightAnswer() + "\" in Pop_Story_TGroup";
  // Stops as soon as the close button is no longer hidden, or after 12 rounds, so a chat that gets
  // stuck cannot loop forever. With a wait of 2 in each round, the waits add up to 24 at most.
  for (int step = 0; step < 12 && driver.Holds("hidden Pop_Story_TGroup.m_UIBtn_Close"); ++step) {
    // A visible choice is answered before the next button is considered. If neither is available,
    // the round only waits.
    if (driver.Holds("visible Sol_ChatChooseCell")) {
      driver.Tap(answer);
    } else if (driver.Holds("tappable Pop_Story_TGroup.m_UIBtn_Next")) {
      driver.Tap("Pop_Story_TGroup.m_UIBtn_Next");
    }
    driver.Wait(2);
  }
});

}  // namespace
