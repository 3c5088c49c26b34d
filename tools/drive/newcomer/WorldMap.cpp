// The map's screens on the way to a signed route: the explore's choice of guide, the offer to open a found route up,
// and the open-up game itself, where each round gets the guide best at its property and which then plays on by
// itself.

#include <regex>

#include "drive/Driver.h"
#include "drive/ExploreSetUp.h"
#include "drive/newcomer/Newcomer.h"
#include "drive/newcomer/Reach.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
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
#include "worldmap/screens/Pop_TAStoreSpotInfo.h"

namespace {

bool IsFree(const Sol_ExploreTGCell& cell) {
  return cell.tgCfgsItem && cell.node()->ActiveInHierarchy() &&
         GameDataMgr::_TGUserData()->GetTGUserData(cell.tgCfgsItem->ID)->GetTGNowStatus() == ETGStatus::None;
}

// The words that a node shows.
std::string WordsOn(const Ref<Node>& node) {
  const Ref<Text> text = node ? node->GetComponentInChildren<Text>() : nullptr;
  return text ? text->text : "";
}

// The time that a text holds, as "1:02:03" or "02:03", in seconds; 0 without one.
int64_t SecondsIn(const std::string& text) {
  static const std::regex kTime(R"((?:(\d+):)?(\d+):(\d+))");
  std::smatch match;
  if (!std::regex_search(text, match, kTime)) return 0;
  return (match[1].matched ? std::stoll(match[1]) * 3600 : 0) + std::stoll(match[2]) * 60 + std::stoll(match[3]);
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

// A route found earlier, whose open-up was lost or put off, waits in the store's list of spots as not signed yet. The
// goal's hand points at the first found; when its card told of a cool-down, the player tries the next one instead.
bool Newcomer::OpenFoundSpot() {
  const auto spots = PopMgr::Instance()->Find<Pop_TAStoreSpotInfo>();
  if (!spots || !Reach::CanSignNext()) return false;
  const std::string notSigned = _ToLanguage("Pop_TAStoreInfo_1005");
  for (const Ref<Sol_TAStoreSpotCell>& cell : spots->node()->GetComponentsInChildren<Sol_TAStoreSpotCell>()) {
    const Ref<Node> place = cell->node()->FindDescendant("Place");
    if (!place || !place->ActiveInHierarchy() || WordsOn(place->FindDescendant("Status")) != notSigned) continue;
    const auto cooling = m_CoolingSpots.find(WordsOn(place->FindDescendant("Name")));
    if (cooling != m_CoolingSpots.end() && cooling->second > m_Diary.now) continue;
    if (m_Driver.TryTap(place)) return true;
  }
  return false;
}

// A found route's card opens it up; while its open-up cools down, the card tells how long, which the player keeps in
// mind on the way back to the list.
bool Newcomer::AnswerSpotCard() {
  const auto card = PopMgr::Instance()->Find<Pop_SpotSign>();
  const Ref<Node> wait = card ? card->node()->FindDescendant("CoolDown") : nullptr;
  if (wait && wait->ActiveInHierarchy()) {
    m_CoolingSpots[WordsOn(card->node()->FindDescendant("Name"))] = m_Diary.now + SecondsIn(WordsOn(wait));
    return TapAny({"Pop_SpotSign.m_UIBtn_Close"});
  }
  return Reach::CanSignNext() && TapAny({"Pop_SpotSign.m_UIBtn_OpenUp"});
}

bool Newcomer::WorkOnMap() {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  const auto select = PopMgr::Instance()->Find<Pop_ExploreTGSelect>();
  // The guide is below the recommended score: a newcomer tries all the same.
  if (top == "Pop_CommonTip" && select) return TapAny({"Pop_CommonTip.m_UIBtn_Agreen"});
  if (top == "Pop_ExploreTGSelect") return ChooseExplorer();
  if (top == "Pop_NewSpotGoOpenUp") return TapAny({"Pop_NewSpotGoOpenUp.m_UIBtn_Agreen"});
  if (top == "Pop_SpotSign" && AnswerSpotCard()) return true;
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
