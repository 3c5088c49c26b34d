// The map's screens on the way to a signed route: the explore's choice of guide, the offer to open a found route up,
// and the open-up game itself, where each round gets the guide best at its property and which then plays on by
// itself.

#include <regex>

#include "core/ExtendMethods.h"
#include "drive/Driver.h"
#include "drive/ExploreSetUp.h"
#include "drive/newcomer/Newcomer.h"
#include "drive/newcomer/Reach.h"
#include "engine/base/Strings.h"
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
#include "ui/widgets/KVText.h"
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

namespace {

// What the window has told of the goal so far in this explore: the steps to it from each cell the guide stood on.
struct GoalReadings {
  int clearedTiles = 0;
  std::vector<std::pair<ExploreIndex, int>> steps;
};
GoalReadings readings;

// The steps the window shows from where the guide stands, or nothing when it shows none.
std::optional<int> ShownSteps(const Window_ExploreGame& window) {
  if (!window.m_Tran_Dis->ActiveInHierarchy() || window.m_Tran_Finded->ActiveInHierarchy()) return std::nullopt;
  const std::string text = window.m_KVTxt_Dis->PlainText();
  const auto digit = std::ranges::find_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (digit == text.end()) return std::nullopt;
  const auto end =
      std::find_if_not(digit, text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  const auto steps = ParseInteger(std::string(digit, end));
  if (!steps) return std::nullopt;
  return static_cast<int>(*steps);
}

}  // namespace

// The window tells how many steps away the goal is from where the guide stands, so the player keeps those readings and
// heads for the nearest cell that agrees with all of them: what lies uncovered is picked up on the way, for it costs
// nothing more, and of the fog that the pools can pay for, the tile nearest such a cell is opened.
bool Newcomer::StepTowardsGoal() {
  const auto window = WindowMgr::Instance()->FindActive<Window_ExploreGame>();
  if (!window || UIMgr::Instance()->HaveAnyPop()) return false;
  const ExploreBoard board = window->exploreGridController()->board();
  const auto& cells = window->exploreGridController()->cells();
  // A new explore starts under fog again.
  const int cleared = static_cast<int>(std::ranges::count_if(cells, [](const Ref<ExploreGrid>& cell) {
    return !cell->frag() || cell->frag()->curFragStatus() == EFragStatus::Invalid;
  }));
  if (cleared < readings.clearedTiles) readings = {};
  readings.clearedTiles = cleared;
  if (const auto steps = ShownSteps(*window)) {
    if (std::ranges::find(readings.steps, std::pair{board.guide, *steps}) == readings.steps.end()) {
      readings.steps.emplace_back(board.guide, *steps);
    }
  }
  const auto agrees = [&](ExploreIndex place) {
    return std::ranges::all_of(
        readings.steps, [&](const auto& seen) { return ExploreBoard::Distance(seen.first, place) == seen.second; });
  };
  std::vector<ExploreIndex> goals;
  for (const Ref<ExploreGrid>& cell : cells) {
    if (agrees(cell->indexV2())) goals.push_back(cell->indexV2());
  }
  // Readings that no cell agrees with belong to an explore before this one: the last one is kept.
  if (goals.empty() && !readings.steps.empty()) {
    readings.steps.erase(readings.steps.begin(), readings.steps.end() - 1);
    for (const Ref<ExploreGrid>& cell : cells) {
      if (agrees(cell->indexV2())) goals.push_back(cell->indexV2());
    }
  }
  OptionalRef<ExploreGrid> best;
  int bestDistance = std::numeric_limits<int>::max();
  for (const Ref<ExploreGrid>& cell : cells) {
    const ExploreStep step = ExploreStepOnto(window, cell);
    if (step == ExploreStep::None) continue;
    int distance = step == ExploreStep::PickUp ? -1 : goals.empty() ? 0 : std::numeric_limits<int>::max();
    if (step != ExploreStep::PickUp) {
      for (const ExploreIndex goal : goals)
        distance = std::min(distance, ExploreBoard::Distance(cell->indexV2(), goal));
    }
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
      // The places are the rounds in their order. A round that shows its property gets the guide best at it; one that
      // shows "?" gets the best all-rounder of those not needed for a later round that shows its property.
      const auto shown = [&](int round) -> std::optional<ETGPropertyType> {
        const auto compete = game->GetTargetRoundCompeteData(round);
        return compete ? ParseEnum<ETGPropertyType>(compete->m_CfgCompeteType) : std::nullopt;
      };
      const auto total = [](const WaiteSelectTGDataArgs& guide) {
        return guide.GetProperty(ETGPropertyType::Property1) + guide.GetProperty(ETGPropertyType::Property2) +
               guide.GetProperty(ETGPropertyType::Property3);
      };
      std::vector<Ref<Sol_OpenUpTGCell>> free;
      for (const auto& cell : game->m_Group_Select->m_WaiteSelectTGCellL) {
        if (cell->tgArgs && !cell->tgArgs->m_IsSelect) free.push_back(cell);
      }
      const auto bestAt = [&](ETGPropertyType property, const std::vector<Ref<Sol_OpenUpTGCell>>& among) {
        Ref<Sol_OpenUpTGCell> best;
        for (const auto& cell : among) {
          if (!best || cell->tgArgs->GetProperty(property) > best->tgArgs->GetProperty(property)) best = cell;
        }
        return best;
      };
      const int round = static_cast<int>(slot->m_Index) + 1;
      Ref<Sol_OpenUpTGCell> best;
      if (const auto property = shown(round)) {
        best = bestAt(*property, free);
      } else {
        std::vector<Ref<Sol_OpenUpTGCell>> spare = free;
        for (int later = round + 1; game->GetTargetRoundCompeteData(later) && spare.size() > 1; ++later) {
          if (const auto property = shown(later)) std::erase(spare, bestAt(*property, spare));
        }
        for (const auto& cell : spare) {
          if (!best || total(*cell->tgArgs) > total(*best->tgArgs)) best = cell;
        }
      }
      // The list scrolls sideways: a guide beyond its edge is dragged into view first.
      if (best) {
        m_Driver.Tap(best->m_SelectBtn->node());
        return;
      }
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
