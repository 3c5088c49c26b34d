#include <algorithm>

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "minigames/openup/screens/OpenUpPanels.h"
#include "minigames/openup/screens/Window_OpenUpGame.h"
#include "platform/analytics/MStatistics.h"
#include "tutorials/BaseGuidePoint.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "ui/screens/WindowMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/screens/Pop_NewSpotGoOpenUp.h"

// The first open-up game: taking up the offer, lining up a guide, starting and competing, and a word on the result.
// The offer asks for it each time it opens; it counts as done from its first line, so it is never played twice.
class Guide4 : public BaseGuidePoint {
  COMPONENT(Guide4, BaseGuidePoint)

 public:
  // For a save whose tutorials' record was lost. It comes with the first open-up game, which a route opened up or
  // signed has had.
  static bool IsPlayedPast();

 private:
  Routine OnStartGuide_Loop() override;
  Routine IStart();
};

REGISTER(Guide4)

const PlayedPast kGuide4PlayedPast(GuideGroupType::Guide04, &Guide4::IsPlayedPast);

bool Guide4::IsPlayedPast() {
  return !GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::OpenUp, ERouteStatus::Sign}).empty();
}

Routine Guide4::OnStartGuide_Loop() {
  co_await IStart();
  GuideManager::SetMask(true);
  SetNext();
}

Routine Guide4::IStart() {
  GuideManager::Instance()->SaveGuideData();
  // Queued behind another tutorial, it may find the offer gone.
  const Ref<Pop_NewSpotGoOpenUp> offer = PopMgr::Instance()->FindActive<Pop_NewSpotGoOpenUp>();
  if (!offer) co_return;
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(offer->routeCfgId());
  co_await IShowCharacterIfNeed("cguide_4001", {place ? _ToLanguage(place->NameID) : ""});
  co_await WaitSeconds(0.5f);
  co_await IShowCharacterIfNeed("cguide_4002");
  co_await IWaitUntilClickButton(offer->m_UIBtn_Agreen, "cguide_4003");
  co_await WaitSeconds(2.3f);
  co_await IShowCharacterIfNeed("cguide_4004");
  co_await WaitSeconds(0.5f);

  // The offer opens the game only when there are guides enough for it.
  const Ref<Window_OpenUpGame> window = WindowMgr::Instance()->FindActive<Window_OpenUpGame>();
  if (!window) co_return;
  const Ref<Node> stats = window->m_Group_Round->m_CompeteCellL.at(0)->node()->FindDescendant("KVImage_Stats");
  SetHighlight(stats, true);
  co_await IShowCharacterIfNeed("cguide_4005");
  SetHighlight(stats, false);
  co_await IWaitUntilClickButton(window->m_Group_Select->m_WaiteSelectTGCellL.at(0)->m_SelectBtn);
  co_await WaitSeconds(0.3f);
  co_await IWaitUntilClickButton(window->m_Group_Select->m_UIBtn_Start);
  // A route of several rounds wants a guide in every slot, and Start with one still empty only says so: the hand goes
  // to the next guide not lined up and back to Start, until the game is under way and its Compete button shows.
  co_await NextFrame();
  while (window && window->curStatus == Window_OpenUpGame::EOpenUpGameStatus::Prepare) {
    const auto& cells = window->m_Group_Select->m_WaiteSelectTGCellL;
    const auto free =
        std::ranges::find_if(cells, [](const auto& cell) { return cell && cell->tgArgs && !cell->tgArgs->m_IsSelect; });
    if (free == cells.end()) break;
    co_await IWaitUntilClickButton((*free)->m_SelectBtn);
    co_await WaitSeconds(0.3f);
    co_await IWaitUntilClickButton(window->m_Group_Select->m_UIBtn_Start);
    co_await NextFrame();
  }
  if (!window) co_return;
  MStatistics::OnTutorial("GuideReportID_33");
  co_await WaitSeconds(2);
  co_await IShowCharacterIfNeed("cguide_4007");
  co_await IWaitUntilClickButton(window->m_Group_Guides->m_UIBtn_GuideButtons, "cguide_4008");

  // The player plays the rounds alone. The result is noted while the window still stands.
  GuideManager::SetMask(false);
  auto lost = std::make_shared<std::optional<bool>>();
  co_await WaitUntil([window, lost] {
    if (window && window->GuideGameEnd && !*lost) {
      *lost = window->curStatus == Window_OpenUpGame::EOpenUpGameStatus::Lose;
    }
    return !window || lost->has_value();
  });
  co_await WaitUntil([window] { return !window; });
  GuideManager::SetMask(true);
  if (!lost->has_value()) co_return;
  if (**lost) {
    MStatistics::OnTutorial("GuideReportID_36");
    co_await IShowCharacterIfNeed("cguide_4012");
  } else {
    MStatistics::OnTutorial("GuideReportID_35");
    co_await IShowCharacterIfNeed("cguide_4010");
    co_await WaitSeconds(0.5f);
    co_await IShowCharacterIfNeed("cguide_4011");
  }
}
