// The bus tour: when a goal asks for one, or for a guide's level that takes badges a tour pays, the newcomer sends the
// full bus off. In the set-up it picks the store whose tours pay what it needs, as the award icons show, and the free
// guide of the best score; it draws the route puzzle's way through every cell it can, starts each stop's board, clears
// it by its largest groups, answers the tourists' questions with the first choice, and takes what the trip brings. A
// partner's stop brings a timed game, played as in the hall.

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "drive/BusTourSetUp.h"
#include "drive/Driver.h"
#include "drive/newcomer/Newcomer.h"
#include "drive/newcomer/Reach.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/puzzle/OneLineGameGridCell.h"
#include "minigames/bustour/screens/Pop_BusTGroupTASelect.h"
#include "minigames/bustour/screens/Pop_BusTGroupTGSet.h"
#include "minigames/bustour/screens/Pop_OneLineGame.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/widgets/UIButton.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

const std::vector<std::string> kRideAnswers = {"Pop_Story_TGroup/Sol_ChatChooseCell", "Pop_Story_TGroup.m_UIBtn_Next",
                                               "Pop_Story_TGroup.m_UIBtn_Close", "Pop_BusTGroupResult.m_UIBtn_Get",
                                               "Pop_BusTGroupResult.m_UIBtn_Continue"};
// Ways through the puzzle tried in the head before the best one found is drawn.
constexpr int kMostRouteTries = 200000;
// A set-up that could not send the bus is looked at again after this long.
constexpr int64_t kBusRetrySeconds = 60;

using Cell = Shared<OneLineGameGrid>;

EOneLineGameCellType TypeOf(const Cell& grid) { return grid->m_GridCell->cellType(); }

bool IsSignedSpot(const Cell& grid) {
  return TypeOf(grid) == EOneLineGameCellType::Spot &&
         GameDataMgr::_RouteUserData()->CheckRouteIsSign(grid->m_GridCell->cellData->m_RouteId);
}

// The way from Start to End through the most cells, stopping at the length that the title asks for, and through a
// signed spot: what a player works out by looking at the board.
struct RouteSearch {
  const OneLineGameGridCtl& board;
  size_t wanted = 0;
  std::vector<Cell> way, best;
  int tries = 0;

  void From(const Cell& grid) {
    if (++tries > kMostRouteTries || best.size() == wanted) return;
    way.push_back(grid);
    if (TypeOf(grid) == EOneLineGameCellType::End) {
      if (way.size() > best.size() && way.size() <= wanted && std::ranges::any_of(way, IsSignedSpot)) best = way;
    } else if (way.size() < wanted) {
      for (const Cell& next : board.GetAroundGrids(grid)) {
        if (!next->m_GridCell || TypeOf(next) == EOneLineGameCellType::Obstacle) continue;
        if (std::ranges::find(way, next) != way.end()) continue;
        From(next);
      }
    }
    way.pop_back();
  }
};

}  // namespace

bool Newcomer::IsRiding() { return static_cast<bool>(WindowMgr::Instance()->FindActive<Window_BusTourGroup>()); }

void Newcomer::Ride() {
  if (WorkOnTimedGame()) return;
  if (IsAnyPopupOpen()) {
    WatchPopup(TopPopup());
    if (!TapAny(kRideAnswers)) AnswerPopup();
    return;
  }
  if (TapAny({"Window_BusTourGroup/StartEliminate"})) return;
  if (m_Driver.Holds("visible Window_BusTourGroup/Board")) TapBusTourGroup(m_Driver);
}

// The store whose tours pay the badges that the goal's guide lacks for its next level; empty when the goal asks for
// no such thing or no built store pays them.
std::string Newcomer::BadgeTourStore() {
  const auto [jump, guideId] = GoalJump();
  if (jump != "JumpToUpgradeGuide" || CanTrain(guideId)) return "";
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  const int64_t level = GameDataMgr::_TGUserData()->GetTGLv(guideId);
  if (!guide || level < 1) return "";
  const auto badges = guide->GetTargetLvDebris(level + 1);
  if (!badges) return "";
  const std::string badge = badges->GetGoodsID();
  const auto world = GameDataMgr::_RouteUserData();
  for (const auto& store : GameDataMgr::TAStoreCfgs()->GetListCopy()) {
    if (store->BusTGroupAwardGoodsId == badge && world->CheckTAStoreIsBuild(store->ID)) return store->ID;
  }
  return "";
}

// The bus stands full at the stop, as its sign shows, and a guide is free to lead it.
bool Newcomer::CanTour() {
  return GameDataMgr::_BusTourGroupUserData()->CheckInBusCusIsLimit() && Reach::IsAnyGuideFree() &&
         !GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData();
}

// For a guide's badges the tour starts at the map's bus button, where the set-up lets the store be changed.
bool Newcomer::GoOnBadgeTour() {
  if (m_Diary.now < m_NextBusTry || !CanTour()) return false;
  m_BusStore = BadgeTourStore();
  if (m_BusStore.empty()) return false;
  m_NextBusTry = m_Diary.now + kBusRetrySeconds;
  if (!IsOnMap() && !TapThrough({"FBtn_Spot"})) return false;
  return TapThrough({"FBtn_BusTourGroup"});
}

bool Newcomer::WorkOnBusTour() {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  if (top == "Pop_BusTGroupTGSet") {
    const auto setUp = PopMgr::Instance()->Find<Pop_BusTGroupTGSet>();
    if (!setUp || !CanTour()) return TapAny({"Pop_BusTGroupTGSet.m_UIBtn_Close"});
    if (!m_BusStore.empty() && (!setUp->m_TAStoreCfg || setUp->m_TAStoreCfg->ID != m_BusStore)) {
      return TapAny({"Pop_BusTGroupTGSet.m_UIBtn_ChangeTA"});
    }
    if (!setUp->m_CurSelectTGCfgsItem) {
      // The heads stand best score first; one on a tour or resting shows it.
      for (const Ref<Sol_TGroupTGCell>& cell : setUp->node()->GetComponentsInChildren<Sol_TGroupTGCell>()) {
        const auto record = cell->tgUserData();
        if (cell->isSelectCell() || !record || record->GetTGNowStatus() != ETGStatus::None) continue;
        return m_Driver.TryTap(cell->m_UIBtn_CellBtn->node());
      }
      return TapAny({"Pop_BusTGroupTGSet.m_UIBtn_Close"});
    }
    return TapAny({"Pop_BusTGroupTGSet.m_UIBtn_Next"});
  }
  if (top == "Pop_BusTGroupTASelect") {
    const auto list = PopMgr::Instance()->Find<Pop_BusTGroupTASelect>();
    if (list) {
      for (const Ref<Sol_BusTGroupTA>& cell : list->node()->GetComponentsInChildren<Sol_BusTGroupTA>()) {
        if (!cell->cfg || cell->cfg->ID != m_BusStore) continue;
        // The list scrolls: a store below its edge is dragged into view first.
        m_Driver.Tap(cell->m_UIBtn_Cell->node());
        return true;
      }
    }
    m_BusStore.clear();
    return TapAny({"Pop_BusTGroupTASelect.m_UIBtn_Close"});
  }
  if (top == "Pop_NotGoStationTip") return TapAny({"Pop_NotGoStationTip.m_UIBtn_Agree"});
  if (top != "Pop_OneLineGame") return false;
  const auto puzzle = PopMgr::Instance()->Find<Pop_OneLineGame>();
  if (!puzzle || !puzzle->oneLineData() || puzzle->isDeparting()) return true;
  if (!puzzle->CheckCanGo() && !DrawBusRoute(*puzzle)) return TapAny({"Pop_OneLineGame.m_UIBtn_Close"});
  m_BusStore.clear();
  return TapAny({"Pop_OneLineGame.m_UIBtn_Go"});
}

bool Newcomer::DrawBusRoute(Pop_OneLineGame& puzzle) {
  const OneLineGameGridCtl& board = *puzzle.gridCtrl();
  RouteSearch search{board, static_cast<size_t>(std::max<int64_t>(puzzle.oneLineData()->gridNum(), 0))};
  for (const Cell& grid : board.gridDic()) {
    if (grid->m_GridCell && TypeOf(grid) == EOneLineGameCellType::Start) search.From(grid);
  }
  if (search.best.empty()) return false;
  std::vector<Vector2> points;
  for (const Cell& grid : search.best) points.push_back(m_Driver.Locate(grid->m_GridCell->node()));
  m_Driver.Wait(m_Pace.readingSeconds);
  m_Driver.DragThrough(points, m_Pace.secondsPerMove / 4);
  m_Driver.Wait(m_Pace.secondsPerMove);
  return puzzle.CheckCanGo();
}
