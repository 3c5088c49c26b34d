// The map's screens on the way to a signed route: the explore's choice of guide, the offer to open a found route up,
// and the open-up game itself, where each round gets the guide best at its property and which then plays on by
// itself.

#include "drive/Driver.h"
#include "drive/ExploreSetUp.h"
#include "drive/newcomer/Newcomer.h"
#include "drive/newcomer/Reach.h"
#include "engine/ui/TableView.h"
#include "minigames/explore/model/ExploreBoard.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/Pop_ExploreTGSelect.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "minigames/openup/screens/OpenUpPanels.h"
#include "minigames/openup/screens/Window_OpenUpGame.h"
#include "tourguides/model/TGUserData.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/widgets/UIButton.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/screens/Pop_TAStoreSpotInfo.h"

namespace {

bool IsFree(const Sol_ExploreTGCell& cell) {
  return cell.tgCfgsItem && cell.node()->ActiveInHierarchy() &&
         GameDataMgr::_TGUserData()->GetTGUserData(cell.tgCfgsItem->ID)->GetTGNowStatus() == ETGStatus::None;
}

}  // namespace

// The window tells how many steps away the goal is, so the player heads for it: what lies uncovered is picked up on
// the way, for it costs nothing more, and of the fog that the pools can pay for, the tile nearest the goal is opened.
bool Newcomer::StepTowardsGoal() {
  const auto window = WindowMgr::Instance()->FindActive<Window_ExploreGame>();
  if (!window || UIMgr::Instance()->HaveAnyPop()) return false;
  const ExploreBoard board = window->exploreGridController()->board();
  const ExploreCellInfo* goal = board.FinalAwardCell();
  OptionalRef<ExploreGrid> best;
  int bestDistance = std::numeric_limits<int>::max();
  for (const Ref<ExploreGrid>& cell : window->exploreGridController()->cells()) {
    const ExploreStep step = ExploreStepOnto(window, cell);
    if (step == ExploreStep::None) continue;
    const int distance = step == ExploreStep::PickUp ? -1
                         : goal                      ? ExploreBoard::Distance(cell->indexV2(), goal->index)
                                                     : 0;
    if (distance < bestDistance) {
      best = cell;
      bestDistance = distance;
    }
  }
  return best && m_Driver.TryTap(best->node());
}

// A route found earlier, whose open-up was lost or put off, waits in the store's list of spots as not signed yet.
bool Newcomer::OpenFoundSpot() {
  const auto found = GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Find});
  const auto spots = PopMgr::Instance()->Find<Pop_TAStoreSpotInfo>();
  if (found.empty() || !spots || !Reach::CanSignNext()) return false;
  const Ref<Node> cell = spots->m_Group_TAStoreSpotList->GetTargetRouteCell(found.front()->routeId());
  if (!cell) return false;
  const Ref<Node> place = cell->FindDescendant("Place");
  return m_Driver.TryTap(place ? place : cell);
}

bool Newcomer::WorkOnMap() {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  const auto select = PopMgr::Instance()->Find<Pop_ExploreTGSelect>();
  // The guide is below the recommended score: a newcomer tries all the same.
  if (top == "Pop_CommonTip" && select) return TapAny({"Pop_CommonTip.m_UIBtn_Agreen"});
  if (top == "Pop_ExploreTGSelect") return ChooseExplorer();
  if (top == "Pop_NewSpotGoOpenUp") return TapAny({"Pop_NewSpotGoOpenUp.m_UIBtn_Agreen"});
  if (top == "Pop_SpotSign" && Reach::CanSignNext()) return TapAny({"Pop_SpotSign.m_UIBtn_OpenUp"});
  if (top == "Pop_TAStoreSpotInfo") return OpenFoundSpot();
  return false;
}

// The strongest free guide goes, as the list puts the strongest first.
bool Newcomer::ChooseExplorer() {
  const auto select = PopMgr::Instance()->Find<Pop_ExploreTGSelect>();
  if (!Reach::CanExplore()) return false;
  if (select->selectTG()) return TapAny({"Pop_ExploreTGSelect.m_UIBtn_GoExplore"});
  for (int row = 0; row < select->m_TV_Content->CellCount(); ++row) {
    const auto cells = select->m_TV_Content->CellAt<Sol_ExploreTGSelectHorLayout>(row);
    if (!cells) continue;
    for (const auto& cell : cells->m_SolL) {
      if (IsFree(*cell) && m_Driver.TryTap(cell->m_UIBtn->node())) return true;
    }
  }
  return false;
}

void Newcomer::OpenUp() {
  using Status = Window_OpenUpGame::EOpenUpGameStatus;
  const auto game = WindowMgr::Instance()->FindActive<Window_OpenUpGame>();
  switch (game->curStatus) {
    case Status::Prepare: {
      const auto slot = game->GetAEmptySelectTGData();
      if (!slot) {
        m_Driver.TryTap(game->m_Group_Select->m_UIBtn_Start->node());
        return;
      }
      // The places are the rounds in their order, and each round is fought on the property that the screen shows.
      const auto round = game->GetTargetRoundCompeteData(slot->m_Index + 1);
      const ETGPropertyType property = round ? round->m_CompeteType : ETGPropertyType::Property1;
      Ref<Sol_OpenUpTGCell> best;
      for (const auto& cell : game->m_Group_Select->m_WaiteSelectTGCellL) {
        if (!cell->tgArgs || cell->tgArgs->m_IsSelect) continue;
        if (!best || cell->tgArgs->GetProperty(property) > best->tgArgs->GetProperty(property)) best = cell;
      }
      if (best && m_Driver.TryTap(best->m_SelectBtn->node())) return;
      // Fewer guides than places: the game cannot start, and the player leaves it.
      m_Driver.TryTap(game->m_Group_Select->m_UIBtn_Exit->node());
      return;
    }
    case Status::RoundTalk:
      if (!game->isAuto) m_Driver.TryTap(game->m_Group_Guides->m_UIBtn_Auto->node());
      return;
    case Status::Lose:
      m_Driver.TryTap(game->m_Group_OpenUpLose->m_UIBtn_ContinueBtn->node());
      return;
    default:
      return;
  }
}
