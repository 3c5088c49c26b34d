/*
 * Builds the visible map from a generated board and judges when the game is over. Init picks the
 * map and starts the generation; each Refresh method then has the generation place one layer and
 * spawns objects for what is new. RefreshMapGridUI must run before the others, since they look up
 * its cells. During play the live cells hold the truth: board() reads them back, and
 * m_Generation's own board gives only the shape. CheckGameCanAutoEnd looks over those cells and
 * offers the result or an ad refill once the guide is stuck.
 */
#include "minigames/explore/scene/ExploreGridController.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameSettings.h"
#include "data/conditions/ConditionHelper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroups.h"
#include "minigames/explore/model/ExploreTuning.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "minigames/explore/scene/ExploreGridAward.h"
#include "minigames/explore/scene/ExploreNPCEventCell.h"
#include "minigames/explore/scene/ExplorePlayer.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "store/model/AdsPlayMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(ExploreGridController)

namespace {

constexpr char kExploreWindowTag[] = "Window_ExploreGame";
constexpr char kTutorialEvent[] = "NPCEvent_2006_A_1";
constexpr float kMostScale = 1.3f;  // of a small grid, beyond which cells would look swollen

}  // namespace

void ExploreGridController::Init(const Ref<Window_ExploreGame>& window, const std::vector<std::string>& exploreMapIds) {
  m_Window = window;
  finalAwardRouteID.clear();
  const auto routes = GameDataMgr::_RouteUserData();
  m_TAStoreUserData = routes->GetTAStoreData(window->taStoreCfgID());
  // Maps named by the caller win; the store's own list is used only when none are given. One is
  // then drawn at random.
  std::vector<std::string> ids = exploreMapIds;
  if (ids.empty() && window->taStoreCfg()) ids = window->taStoreCfg()->ExploreGameIDs;
  m_ExploreCfg = ids.empty() ? nullptr : GameDataMgr::ExploreMapCfg()->GetConfig(_GetRandElement(ids));
  if (!m_ExploreCfg) Log::e(kExploreWindowTag, MString::Format("找不到门店{0}的探索地图", window->taStoreCfgID()));
  // Counted once at entry, so a route found during this game does not change the number the
  // generation works with.
  entryGameFindRouteCount = static_cast<int64_t>(routes->GetRouteDataExcludeStatus(ERouteStatus::None).size());
  adAddActionCount = m_ExploreCfg ? m_ExploreCfg->GetADAddAction() : 0;
  // Dropped first, so that a second Init without a map does not keep the old board. While it is
  // empty, the Refresh methods return without placing anything.
  m_Generation.reset();
  if (m_ExploreCfg) m_Generation.emplace(m_ExploreCfg, entryGameFindRouteCount);
}

// --- Building the game

void ExploreGridController::RefreshMapGridUI() {
  // Destroying the cells also removes the awards, fog and obstacles on them, through
  // ExploreGrid::OnDestroyed. This happens even when there is no new map to build.
  DestroyClear(m_ExploreGridD);
  if (!m_Generation) return;
  m_Generation->PlaceGuide();
  const ExploreBoard& board = m_Generation->board;
  const Ref<Node> layout = m_Window->gridLayout();
  if (const auto grid = layout->GetComponent<Grid>()) {
    grid->columns = board.columns;
    MarkLayoutDirty(layout);
    const Vector2 room = m_Window->board()->Size();
    // The last cell has no gap after it, hence the subtraction. Five columns of 100 with gaps of
    // 10 need 5 * 110 - 10 = 540; in a room of 648 that allows 1.2. If the rows allow 1.5, the
    // smaller 1.2 is used for both axes, so cells keep their shape.
    const Vector2 needed = Vector2(board.columns, board.rows) * (grid->cell + grid->gap) - grid->gap;
    m_Window->board()->SetLocalScale(Vector3(std::min(kMostScale, std::min(room.x / needed.x, room.y / needed.y))));
  }
  // Cells are created in the order of board.cells, and both GetGrid and board() find them by that
  // position. Changing the order here breaks both.
  for (const ExploreCellInfo& info : board.cells) {
    const Ref<ExploreGrid> cell = Instantiate(m_ExploreGridPre, layout);
    cell->node()->SetActive(true);
    cell->Init(info.index, m_Window);
    m_ExploreGridD.push_back(cell);
  }
  // Everything that lies on the grid is placed by the cells' positions, so they are laid out at once.
  RebuildLayout(layout);
  if (m_ExploreGridD.empty()) return;
  const Ref<ExplorePlayer> player = m_Window->explorePlayer();
  player->node()->SetActive(true);
  player->SetToTargetGrid(GetGrid(board.guide).Get());
  // The guide faces right from the upper half of the x range: with 7 columns the half is 3.5, so x
  // = 4 faces right and x = 3 faces left.
  player->SetPlayerDir(board.columns * 0.5f < board.guide.x ? EPlayerDir::Right : EPlayerDir::Left);
}

// Gathers all that the final award may be from the store's routes, the area's services and the
// unlocked encounters, together with the streaks from earlier games. The choice itself is left to
// PlaceFinalAward.
void ExploreGridController::RefreshFinalAwardUI() {
  if (!m_Generation || m_ExploreGridD.empty()) return;
  const auto routes = GameDataMgr::_RouteUserData();
  const auto settings = Tuning<ExploreTuning>();
  ExploreFinalAwardChoices choices;
  if (const auto store = m_Window->taStoreCfg()) {
    for (const auto& route : store->TravelRouteCfgs) {
      const auto saved = routes->GetRouteData(route->ID);
      if (!saved) continue;
      // A route with status None is a spot still to be found. One with status Sign below its top
      // level is not offered as a spot, but tells the generation that something can still be
      // raised.
      if (saved->status() == ERouteStatus::None) choices.spots.push_back(route);
      if (saved->status() == ERouteStatus::Sign && saved->lv() < route->GetMaxLv()) choices.hasUpgradableRoute = true;
    }
  }
  if (const auto area = m_Window->secondAreaCfg()) {
    for (const std::string& id : area->ServiceIds) {
      const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(id);
      // Services at their top level are left out, as are IDs without a row and services whose
      // explore conditions do not hold.
      if (service && routes->GetSpotServiceLv(id) < service->maxLv &&
          ConditionHelper::IsMeetConditions(service->ExploreCond)) {
        choices.services.push_back(service);
      }
    }
  }
  for (const auto& event : GameDataMgr::NPCEventCfgs()->GetAllFullCondCfg()) {
    if (std::ranges::find(event->AwardTags, EnumName(EExploreAwardTag::FinalAward)) != event->AwardTags.end()) {
      choices.finalEvents.push_back(event);
    }
  }
  // A store without saved data leaves the streaks and the last service at their defaults.
  if (m_TAStoreUserData) {
    choices.continueSpotCount = m_TAStoreUserData->continueExploreSpotCount();
    choices.continueServiceCount = m_TAStoreUserData->continueExploreServiceCount();
    choices.lastServiceId = m_TAStoreUserData->lastExploreServiceId();
  }
  choices.keepCountMustServiceExplore = settings->KeepCountMustServiceExplore;
  choices.keepCountMustSpotExplore = settings->KeepCountMustSpotExplore;
  if (!m_Generation->PlaceFinalAward(choices)) return;
  ShowNewAwards();
  // Filled only when the final award is a spot; for a service or an encounter the ID stays empty,
  // as Init left it.
  if (const ExploreCellInfo* final = m_Generation->board.FinalAwardCell(); final && final->award->route) {
    finalAwardRouteID = final->award->route->ID;
  }
  m_Window->RefreshRemianDis(false);
}

void ExploreGridController::RefreshObstacleUI() {
  if (!m_Generation) return;
  // The number of looks is handed over because the obstacle index picks from
  // m_ExploreObstacleTypeL below, where at() throws on an index outside the list. With no looks at
  // all, an empty one is used.
  m_Generation->PlaceObstacles(static_cast<int>(m_ExploreObstacleTypeL.size()));
  for (const ExploreCellInfo& info : m_Generation->board.cells) {
    if (!info.hasObstacle()) continue;
    const Ref<ExploreGrid> cell = GetGrid(info.index).Get();
    // Cells that already show their obstacle are passed over, so calling this again does not
    // double them.
    if (cell->obstacle()) continue;
    const Ref<ExploreObstacle> obstacle = Instantiate(m_ExploreObstacle, m_Window->obstacleLayer());
    obstacle->node()->SetActive(true);
    obstacle->Init(
        cell, info.obstacle,
        m_ExploreObstacleTypeL.empty() ? ExploreObstacleTypeInfo{} : m_ExploreObstacleTypeL.at(info.obstacle));
    cell->SetObstacle(obstacle);
  }
}

void ExploreGridController::RefreshNormalNPC1UI() { RefreshNormalAwardUI(EExploreAwardTag::NormalNPC1); }
void ExploreGridController::RefreshNormalAward1UI() { RefreshNormalAwardUI(EExploreAwardTag::NormalAward1); }
void ExploreGridController::RefreshNormalAward2UI() { RefreshNormalAwardUI(EExploreAwardTag::NormalAward2); }

// The three stages share this path and add to the same board. An encounter is drawn only from
// those unlocked now, and the tutorial event is null outside the tutorial.
void ExploreGridController::RefreshNormalAwardUI(EExploreAwardTag tag) {
  if (!m_Generation || m_ExploreGridD.empty()) return;
  m_Generation->PlaceNormalAwards(tag, GameDataMgr::NPCEventCfgs()->GetAllFullCondCfg(), TutorialEvent());
  ShowNewAwards();
}

Shared<NPCEventCfgsItem> ExploreGridController::TutorialEvent() const {
  return Window_ExploreGame::IsTutorialExplore() ? GameDataMgr::NPCEventCfgs()->GetConfig(kTutorialEvent) : nullptr;
}

void ExploreGridController::RefreshFragUI() {
  if (!m_Generation || m_ExploreGridD.empty()) return;
  // Fog comes after the awards have been placed when the tiles are to cover them from the start;
  // an award spawned later is hidden by SetGridAward in the same way.
  m_Generation->CoverWithFog(Tuning<ExploreTuning>()->ExploreFinalNotFragFindSpotLE);
  for (const ExploreCellInfo& info : m_Generation->board.cells) {
    if (!info.frag) continue;
    const Ref<ExploreGrid> cell = GetGrid(info.index).Get();
    const Ref<ExploreFrag> frag = SpawnFrag(cell, info.frag->property, info.frag->cost);
    // SpawnFrag leaves the tile in status None, so the status the board chose is set afterwards,
    // which also refreshes the award beneath.
    frag->SetFragStatus(info.frag->status);
  }
}

// Compares the whole board with the live cells and spawns only what is missing, so each stage can
// call it after placing without knowing which cells it filled.
void ExploreGridController::ShowNewAwards() {
  for (const ExploreCellInfo& info : m_Generation->board.cells) {
    if (!info.award) continue;
    const Ref<ExploreGrid> cell = GetGrid(info.index).Get();
    if (cell->award()) continue;
    cell->SetGridAward(SpawnExploreGridAward(*info.award));
  }
}

Ref<ExploreGridAward> ExploreGridController::SpawnExploreGridAward(const ExploreAwardInfo& info) {
  const Ref<Node> layer = m_Window->awardLayer();
  Ref<ExploreGridAward> award;
  switch (info.type) {
    case ExploreGridAwardType::SpotOrService:
      award = CreateSpotOrServiceCell(info);
      break;
    case ExploreGridAwardType::NPCEvent: {
      const Ref<ExploreNPCEventCell> cell = Instantiate(m_ExploreNPCEventCellPre, layer);
      cell->Init(info.npcEvent, m_Window, info.tags);
      award = cell;
      break;
    }
    case ExploreGridAwardType::TGDebris:
    case ExploreGridAwardType::NormalGoods: {
      // Both prefabs are held by the base type, since a fragment cell differs in its prefab and
      // not in how it is set up.
      Ref<ExploreNormalGoodsCell> cell;
      if (info.type == ExploreGridAwardType::TGDebris) {
        cell = Instantiate(m_ExploreTGDebrisCellPre, layer);
      } else {
        cell = Instantiate(m_ExploreNormalGoodsCellPre, layer);
      }
      cell->Init(m_Window, info.goods, info.tags);
      award = cell;
      break;
    }
  }
  // The Init methods do not set the final flag, and TrrigerAward depends on it for the streaks and
  // the reveal.
  award->SetIsFinalAward(info.isFinal);
  // Active only for the moment: SetGridAward hides the award again if uncleared fog lies on its
  // cell.
  award->node()->SetActive(true);
  return award;
}

Ref<ExploreSpotOrServiceCell> ExploreGridController::CreateSpotOrServiceCell(const ExploreAwardInfo& info) {
  const Ref<ExploreSpotOrServiceCell> cell = Instantiate(m_ExploreSpotOrServiceCellPre, m_Window->awardLayer());
  cell->Init(m_Window, info);
  exploreSpotOrServiceCell = cell;
  return cell;
}

Ref<ExploreFrag> ExploreGridController::SpawnFrag(const Ref<ExploreGrid>& cell, ETGPropertyType property,
                                                  int64_t cost) {
  const Ref<ExploreFrag> frag = Instantiate(m_ExploreFragPre, m_Window->fragLayer());
  frag->node()->SetActive(true);
  // The tile is set up before the cell gets it, because SetFrag reads its status to decide whether
  // the award shows. A tile already on the cell is not destroyed here.
  frag->Init(cell, property, cost);
  cell->SetFrag(frag);
  return frag;
}

// --- The grid during play

ExploreBoard ExploreGridController::board() const {
  if (!m_Generation) return {};
  // A fresh board is filled from the live cells at each call, so cleared fog, taken awards and
  // forced spawns are seen. The cost is one pass over the map, which the neighbour lookups and
  // GuideNexitGrid pay each time; a loop should call it once and keep the result.
  ExploreBoard now(m_Generation->board.columns, m_Generation->board.rows);
  for (size_t i = 0; i < m_ExploreGridD.size() && i < now.cells.size(); ++i) {
    if (m_ExploreGridD[i]) now.cells[i] = m_ExploreGridD[i]->Info();
  }
  if (const auto guide = m_Window->explorePlayer()->curGrid()) now.guide = guide->indexV2();
  return now;
}

OptionalRef<ExploreGrid> ExploreGridController::GetGrid(ExploreIndex index) const {
  if (!m_Generation) return nullptr;
  const ExploreBoard& shape = m_Generation->board;
  if (index.x < 0 || index.y < 0 || index.x >= shape.columns || index.y >= shape.rows) return nullptr;
  // Cells are stored from the highest row and column down, so (0, 0) is the last one. With 5
  // columns and 4 rows, (0, 0) gives 3 * 5 + 4 = 19, (1, 0) gives 18 and (4, 3) gives 0.
  const size_t at = static_cast<size_t>((shape.rows - 1 - index.y) * shape.columns + (shape.columns - 1 - index.x));
  // Also null before the cells are built, when the shape is known but the list is still empty.
  return at < m_ExploreGridD.size() ? OptionalRef<ExploreGrid>(m_ExploreGridD[at]) : nullptr;
}

std::vector<Ref<ExploreGrid>> ExploreGridController::GetAroundFourGrid(const Ref<ExploreGrid>& cell) const {
  std::vector<Ref<ExploreGrid>> around;
  for (const ExploreIndex index : board().GetAroundFourGrid(cell->indexV2())) around.push_back(GetGrid(index).Get());
  return around;
}

std::vector<Ref<ExploreGrid>> ExploreGridController::GetAroundEightGrid(const Ref<ExploreGrid>& cell) const {
  std::vector<Ref<ExploreGrid>> around;
  for (const ExploreIndex index : board().GetAroundEightGrid(cell->indexV2())) around.push_back(GetGrid(index).Get());
  return around;
}

OptionalRef<ExploreGrid> ExploreGridController::GuideNexitGrid() const {
  const auto next = board().GuideNexitGrid(m_Window->pools());
  return next ? GetGrid(*next) : nullptr;
}

OptionalRef<ExploreGrid> ExploreGridController::GetGridToForce(ExploreIndex index, const std::string& failure) const {
  const auto cell = GetGrid(index);
  if (!cell) Log::e(kExploreWindowTag, MString::Format(failure, MString::Format("({0}, {1})", index.x, index.y)));
  return cell;
}

void ExploreGridController::RefreshForceAwardUI(ExploreIndex index, const Shared<ExploreGoodsAward>& row,
                                                std::vector<EExploreAwardTag> tags) {
  const auto cell = GetGridToForce(index, "不能在:{0}的位置强制生成奖励,因为没有该网格");
  if (!cell) return;
  // SetGridAward only swaps the reference, so the old award is destroyed first. The generated
  // board is not touched; board() picks the change up from the cell.
  cell->ForceClearGridAward();
  cell->SetGridAward(SpawnExploreGridAward(ExploreAwardInfo::OfGoods(row, std::move(tags))));
}

void ExploreGridController::ForceSpawnFrag(ETGPropertyType property, int64_t cost, ExploreIndex index) {
  const auto cell = GetGridToForce(index, "不能在:{0}的位置强制生成迷雾,因为没有该网格");
  if (!cell) return;
  // The old tile is destroyed first, as SetFrag would leave its node on the map. The player is
  // told last, when the new tile is in place.
  cell->ForceClearGridFrag();
  SpawnFrag(cell.Get(), property, cost);
  m_Window->explorePlayer()->SetEightFragShowAction();
}

void ExploreGridController::ForceSpawnExpBookInPlayerLeft() {
  if (!m_ExploreCfg) return;
  for (const auto& row : m_ExploreCfg->GoodsAward) {
    // The first book row not tagged as a final award is used and the search ends there; if no row
    // fits, nothing is spawned.
    if (row->GoodsID != "goods_guide_EXP" ||
        std::ranges::find(row->AwardTags, EnumName(EExploreAwardTag::FinalAward)) != row->AwardTags.end()) {
      continue;
    }
    RefreshForceAwardUI({1, 0}, row, {EExploreAwardTag::NormalAward1});
    const auto properties = EnumValues<ETGPropertyType>();
    // The fog is laid after the award, so SetFrag hides the book until the tile is cleared.
    ForceSpawnFrag(_GetRandElement(properties), GetPropertyActionValue(), {1, 0});
    return;
  }
}

// --- The end

void ExploreGridController::CheckGameCanAutoEnd() {
  // There are three outcomes: with no award and no fog left, only the result is offered; with a
  // cell the guide can still go to, play goes on; otherwise the player chooses between an ad for
  // more points and the result.
  bool anyAward = false, anyFog = false, anyTarget = false;
  for (const Ref<ExploreGrid>& cell : m_ExploreGridD) {
    if (!cell) continue;
    const auto frag = cell->frag();
    const bool cleared = !frag || frag->curFragStatus() == EFragStatus::Invalid;
    anyAward |= static_cast<bool>(cell->award());
    anyFog |= !cleared;
    std::string message;
    // A target is a tile showing its cost or an award in the open. Hidden fog is left out, which
    // also keeps CheckCanToTheGrid from popping up its message during this silent check.
    const bool isTarget = (frag && frag->curFragStatus() == EFragStatus::ShowProperty) || (cell->award() && cleared);
    // Once one target is found, the remaining cells are no longer asked whether they can be
    // reached; they still count for awards and fog.
    if (!anyTarget && isTarget && cell->CheckCanToTheGrid(message)) anyTarget = true;
  }
  // Fog alone keeps the game going, even when no award is left under it.
  if (!anyAward && !anyFog) {
    Pop_CommonTip::Open()
        ->SetTitle("Pop_ExploreEnd_1001")
        .SetContent("Pop_ExploreEnd_1002")
        .SetAgreenButtonTxt("Pop_ExploreEnd_1003")
        .SetAgreenAction(Bind(m_Window,
                              [window = m_Window](Ref<Pop_CommonTip> tip) {
                                Window_ExploreGame::ReportTutorialStep("GuideReportID_18");
                                window->OpenResult();
                                tip->Close();
                              }))
        .RefreshUI();
    return;
  }
  if (anyTarget) return;
  const Ref<Window_ExploreGame> window = m_Window;
  // Taken once, so the amount shown on the button is the amount added after the ad.
  const int64_t refill = adAddActionCount;
  Pop_CommonTip::Open()
      ->SetTitle("Pop_ExploreADAddAction_1001")
      .SetContent("Pop_ExploreADAddAction_1002")
      .SetCancelButtonTxt("Pop_ExploreADAddAction_1003")
      .SetCancelAction(Bind(window,
                            [window](Ref<Pop_CommonTip> tip) {
                              window->OpenResult();
                              tip->Close();
                            }))
      .SetADBtn(Bind(window,
                     [window, refill](Ref<Pop_CommonTip> tip) {
                       AdsPlayMgr::Reward()->Play(Keep(window,
                                                       [window, refill, tip] {
                                                         // The window or the tip may be gone when the ad
                                                         // ends, so each is tested on its own.
                                                         if (window) window->AddAllActionPoint(refill);
                                                         if (tip) tip->Close();
                                                       }),
                                                  EADReson::探索广告增加行动点);
                     }),
                "Pop_ExploreADAddAction_1004", MString::Format(_ToLanguage("Pop_ExploreADAddAction_1005_F1"), refill))
      .RefreshUI();
}

void ExploreGridController::ShowAllGridInfo() {
  m_Window->isFindFinalAward = true;
  for (const Ref<ExploreGrid>& cell : m_ExploreGridD) {
    // Only hidden tiles change. Their cost must still be paid, and awards beneath stay covered
    // until then.
    if (cell && cell->frag() && cell->frag()->curFragStatus() == EFragStatus::None) {
      cell->frag()->SetFragStatus(EFragStatus::ShowProperty);
    }
  }
  // Runs after the reveal, because the check accepts only tiles that show their cost; done
  // earlier, it could offer an ad while a payable tile was still hidden.
  CheckGameCanAutoEnd();
}
