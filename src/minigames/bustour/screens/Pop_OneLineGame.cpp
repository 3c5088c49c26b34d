/*
 * Runs the route puzzle that comes before a bus trip. LoadMap lays out the store's saved map,
 * OnSelectGrid builds m_ConnectGridL cell by cell as the finger moves, and FrameTick judges the
 * stroke when the finger lifts. That list is the one source for the drawn line, the step count,
 * the starting power and the stations. Go leads through an optional warning about skipped stations
 * to Depart, which plays the animation, and GoTourGroup then starts the trip and opens the ride.
 */
#include "minigames/bustour/screens/Pop_OneLineGame.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/Purse.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Toggle.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "minigames/bustour/model/DailyBusTourGroupUserDataArgs.h"
#include "minigames/bustour/puzzle/OneLineGameGridCell.h"
#include "minigames/bustour/scene/View_BusTourGroup.h"
#include "minigames/bustour/screens/Pop_BusTGroupTGSet.h"
#include "progression/model/ActionCondDataHelper.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tutorials/model/GuideUserData.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GrayCT.h"
#include "ui/widgets/MyLineDrawer.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Pop_OneLineGame)
REGISTER(Sol_OneLineNotGoStation)
REGISTER(Pop_NotGoStationTip)

namespace {

constexpr char kDepartState[] = "OneLineGame_Animation_End";
constexpr char kOnTargetColor[] = "#68988c";
constexpr char kOffTargetColor[] = "#d55050";
// A start, a signed spot and an end are three different cells, so no shorter route can pass.
constexpr size_t kShortestRoute = 3;
constexpr float kBoardMargin = 16;

const BusTourTuning& Settings() { return *Tuning<BusTourTuning>(); }

Shared<DailyBusTourGroupUserDataArgs> Today() {
  return GameDataMgr::_DailyUserData()->Get<DailyBusTourGroupUserDataArgs>();
}

}  // namespace

Ref<Pop_OneLineGame> Pop_OneLineGame::Open(const Pop_OneLineGameOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_OneLineGame>(args, false);
}

void Pop_OneLineGame::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_OneLineGame::OnClose));
  SetOnClick(m_UIBtn_ChangeMap, Bind(this, &Pop_OneLineGame::OnChangeMap));
  SetOnClick(m_UIBtn_Go, Bind(this, &Pop_OneLineGame::OnGo));
}

void Pop_OneLineGame::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_OneLineGameOpenArgs>()) {
    m_TAStoreCfg = args->m_TAStoreCfg;
    m_CurSelectTGCfgsItem = args->m_CurSelectTGCfgsItem;
  }
  // Cleared on each opening; left set, it would block every button and the drawing.
  m_IsDeparting = false;
  LoadMap();
}

// Lays out the store's board and its saved map, or a new one that is saved at once.
void Pop_OneLineGame::LoadMap() {
  planLoseCount = 0;
  m_IsInConnect = false;
  m_ConnectGridL.clear();
  // Without a store there is no board to lay out, but the route has already been reset.
  if (!m_TAStoreCfg) return;
  const auto& size = m_TAStoreCfg->OneLineGridSize;
  // The size holds columns and then rows; a missing number counts as 0.
  m_GridCtrl->Init(m_CellSise, {size.empty() ? 0 : ToInt(size.at(0)), size.size() < 2 ? 0 : ToInt(size.at(1))},
                   m_GridContent);
  m_GridCtrl->SpawnGrid();
  const auto [columns, rows] = m_GridCtrl->gridSise();
  // The margin is added on both sides: 5 columns of 100 make 500 + 32 = 532 wide.
  m_Tran_Board->SetSize(Vector2(columns, rows) * m_CellSise + Vector2(kBoardMargin * 2));
  const auto bus = GameDataMgr::_BusTourGroupUserData();
  const auto store = bus->GetBusTourGroupTAStoreData(m_TAStoreCfg->ID);
  m_OneLineData = store ? store->busTourGroupOneLineData() : nullptr;
  if (!m_OneLineData) {
    m_OneLineData = GetANewOneLineData();
    // Saved at once, as otherwise closing and reopening the screen would deal another map.
    bus->SetBusTourGroupOneLineData(m_TAStoreCfg->ID, m_OneLineData);
  }
}

OneLineGameGridCtl::CellMap Pop_OneLineGame::GenGridCellData(int& gridNum, OneLineGameGridCtl::Path& presetPathL) {
  return m_GridCtrl->GenGridCellData(*m_TAStoreCfg, gridNum, presetPathL);
}

Shared<BusTourGroupOneLineDataArgs> Pop_OneLineGame::GetANewOneLineData() {
  return m_GridCtrl->GetANewOneLineData(*m_TAStoreCfg);
}

void Pop_OneLineGame::ReplaceMap() {
  const auto fresh = GetANewOneLineData();
  // The new map has to be stored first, because LoadMap reads the map back from the user data.
  // LoadMap also drops the route, whose cells belong to the old board.
  GameDataMgr::_BusTourGroupUserData()->ChangeTourGroupOneLineCellData(m_TAStoreCfg->ID, fresh->gridNum(),
                                                                       fresh->cellData(), fresh->presetPathL());
  LoadMap();
  RefreshUI();
}

void Pop_OneLineGame::RefreshUI(const OpenData&) {
  if (m_OneLineData) {
    const auto onSelect = Bind(this, &Pop_OneLineGame::OnSelectGrid);
    // Cells are filled before DrawRoute, which sets the selected look on them.
    for (const auto& cell : m_OneLineData->cellData()) m_GridCtrl->FillCell({cell->m_X, cell->m_Y}, cell, onSelect);
  }
  DrawRoute();
  DrawTitleAndButtons();
}

// Moves between cells, not cells: a route of 5 has 4 steps. An empty route gives 0, not -1.
int Pop_OneLineGame::Steps() const { return std::max(static_cast<int>(m_ConnectGridL.size()) - 1, 0); }

// The steps of a route through gridNum cells, so 8 cells make a target of 7.
int64_t Pop_OneLineGame::Target() const { return m_OneLineData ? m_OneLineData->gridNum() - 1 : 0; }

void Pop_OneLineGame::DrawRoute() {
  std::vector<Vector2> points;
  for (const auto& grid : m_ConnectGridL) points.emplace_back(grid->m_Pos);
  for (const auto& grid : m_GridCtrl->gridDic()) {
    if (!grid->m_GridCell) continue;
    const bool onRoute = std::ranges::find(m_ConnectGridL, grid) != m_ConnectGridL.end();
    onRoute ? grid->m_GridCell->SetWithSelectStatus() : grid->m_GridCell->SetWithNoneSelectStatus();
  }
  m_Tran_RouteHead->SetActive(!points.empty());
  if (!points.empty()) m_Tran_RouteHead->SetAnchoredPosition(points.back());
  // Has to be last, as the move leaves the points unusable for placing the head.
  m_MyLineDrawer->SetPointer(std::move(points));
}

void Pop_OneLineGame::DrawTitleAndButtons() {
  const int steps = Steps();
  const int64_t target = Target();
  // The colour shows an exact match; a route longer than the target is as much off it as a shorter
  // one.
  m_KVTxt_Title->SetText(MString::Format(_ToLanguage("Pop_OneLineGame_1002_F3"),
                                         steps == target ? kOnTargetColor : kOffTargetColor, steps, target));
  const int64_t base = Settings().BusTGroupBasePower;
  const int64_t power = GetRealityPower();
  // The second number is the loss. With a base of 20 and a power of 17 the text gets 20 and 3;
  // without a loss it is the bare number.
  m_KVTxt_Power->SetText(power == base ? std::to_string(power)
                                       : MString::Format(_ToLanguage("Pop_OneLineGame_1010_F2"), base, base - power));

  // With 3 free changes a day and 3 used, 0 are left and the price replaces the free count.
  const int64_t freeLeft = Settings().BusTGroupOneLineFreeChangeMap - Today()->freeChangeMapCount();
  m_KVImg_Diamond->SetActive(freeLeft < 1);
  m_KVTxt_Price->SetActive(freeLeft < 1);
  m_KVTxt_Price->SetText(std::to_string(Settings().BusTGroupOneLineChangeMapPrice));
  m_KVTxt_ChangeMap->SetActive(freeLeft >= 1);
  m_KVTxt_ChangeMap->SetText(
      MString::Format(_ToLanguage("Pop_OneLineGame_1006_F2"), freeLeft, Settings().BusTGroupOneLineFreeChangeMap));
  m_Tran_GoMask->SetActive(!CheckCanGo());
}

EOneLineGameCellType Pop_OneLineGame::TypeAt(const Shared<OneLineGameGrid>& grid) const {
  // A missing grid or one without a cell counts as Normal, so callers can ask about any grid.
  return grid && grid->m_GridCell ? grid->m_GridCell->cellType() : EOneLineGameCellType::Normal;
}

// Called for the cell first pressed and then for those the finger reaches. A stroke must begin on
// a start cell; after that it can grow, be cut back or ignore a cell.
void Pop_OneLineGame::OnSelectGrid(const Shared<OneLineGameGrid>& grid, bool isFirstSelect) {
  if (m_IsDeparting || !grid) return;
  if (isFirstSelect) {
    if (TypeAt(grid) != EOneLineGameCellType::Start) {
      UIMgr::ShowMessageCenter("Pop_OneLineGame_1012");
    } else {
      // A new stroke discards the earlier route, even a complete one.
      m_ConnectGridL = {grid};
      m_IsInConnect = true;
      DrawRoute();
    }
  } else if (m_IsInConnect && !m_ConnectGridL.empty()) {
    const auto onRoute = std::ranges::find(m_ConnectGridL, grid);
    if (TypeAt(grid) == EOneLineGameCellType::Obstacle) {
      UIMgr::ShowMessageCenter("Pop_OneLineGame_1014");
    } else if (onRoute != m_ConnectGridL.end()) {
      // Going back over the route cuts off what follows. From A B C D, returning to B leaves A B;
      // touching the last cell again changes nothing.
      m_ConnectGridL.erase(onRoute + 1, m_ConnectGridL.end());
    } else if (TypeAt(m_ConnectGridL.back()) != EOneLineGameCellType::End) {
      const auto [x, y] = grid->m_V2Index;
      const auto [lx, ly] = m_ConnectGridL.back()->m_V2Index;
      // Accepts direct neighbours alone. From (2,3), (2,4) is 1 away and joins, while the diagonal
      // (3,4) is 2 away and is ignored. The check on the End type above keeps a finished route
      // from growing.
      if (std::abs(x - lx) + std::abs(y - ly) == 1) m_ConnectGridL.push_back(grid);
    }
    DrawRoute();
  }
  DrawTitleAndButtons();
}

// A stroke ends when the finger lets go, wherever that is.
void Pop_OneLineGame::FrameTick() {
  if (!m_IsInConnect || !Input::FingerWentUp()) return;
  std::string msg;
  if (!CheckCanGo(msg)) {
    // A failed stroke is counted and wiped. A valid one stays on the board so that Go can use it.
    ++planLoseCount;
    if (!msg.empty()) UIMgr::ShowMessageCenter(msg);
    m_ConnectGridL.clear();
    DrawRoute();
  }
  // Ends the stroke, so later drags cannot extend the route and this block does not run again
  // until a new start.
  m_IsInConnect = false;
  DrawTitleAndButtons();
}

// A route passes with at least three cells, among them a start, an end and a signed spot. On
// failure msg holds the reason; on success it is empty.
bool Pop_OneLineGame::CheckCanGo(std::string& msg) const {
  msg.clear();
  const auto world = GameDataMgr::_RouteUserData();
  bool hasStart = false, hasEnd = false, hasSignedSpot = false;
  for (const auto& grid : m_ConnectGridL) {
    const EOneLineGameCellType type = TypeAt(grid);
    hasStart |= type == EOneLineGameCellType::Start;
    hasEnd |= type == EOneLineGameCellType::End;
    // A Spot type implies that the grid has a cell, since TypeAt answers Normal without one.
    hasSignedSpot |=
        type == EOneLineGameCellType::Spot && world->CheckRouteIsSign(grid->m_GridCell->cellData->m_RouteId);
  }
  if (m_ConnectGridL.size() >= kShortestRoute && hasStart && hasEnd && hasSignedSpot) return true;
  // Being too short or lacking a signed spot is reported first. After that, a present end means
  // that the start is missing, and otherwise the end is.
  if (m_ConnectGridL.size() < kShortestRoute || !hasSignedSpot) {
    msg = _ToLanguage("Pop_OneLineGame_1011");
  } else {
    msg = _ToLanguage(hasEnd ? "Pop_OneLineGame_1012" : "Pop_OneLineGame_1013");
  }
  return false;
}

bool Pop_OneLineGame::CheckCanGo() const {
  std::string msg;
  return CheckCanGo(msg);
}

// Each step off the target costs a point, up to a cap; the trip never starts below nothing.
int64_t Pop_OneLineGame::GetRealityPower() const {
  const int64_t target = Target();
  // Too few and too many steps weigh the same: with a target of 7, both 5 and 9 steps are 2 off.
  const int64_t off = std::abs(Steps() - target);
  const int64_t power = Settings().BusTGroupBasePower - std::min(target - Settings().BusTGroupMinPower, off);
  return std::max<int64_t>(power, 0);
}

// Sorts the stations on the route into those the bus can stop at and those it must skip, each list
// in route order. Start and end are valid, a spot must be signed and a service must be at level 1
// or higher. Other cells yield no station, though they still count as steps.
void Pop_OneLineGame::GetStationData(Stations& invalid, Stations& valid) const {
  invalid.clear();
  valid.clear();
  const auto world = GameDataMgr::_RouteUserData();
  for (const auto& grid : m_ConnectGridL) {
    using Type = EInBusTourGroupStationType;
    const auto& data = grid->m_GridCell->cellData;
    switch (TypeAt(grid)) {
      case EOneLineGameCellType::Start:
        valid.push_back(MakeShared<InBusTourGroupStationDataArgs>(Type::Start));
        break;
      case EOneLineGameCellType::End:
        valid.push_back(MakeShared<InBusTourGroupStationDataArgs>(Type::End));
        break;
      case EOneLineGameCellType::Spot: {
        auto station = MakeShared<InBusTourGroupStationDataArgs>(Type::Spot, data->m_RouteId);
        (world->CheckRouteIsSign(data->m_RouteId) ? valid : invalid).push_back(station);
        break;
      }
      case EOneLineGameCellType::Service: {
        auto station = MakeShared<InBusTourGroupStationDataArgs>(Type::Service, data->m_ServiceId);
        (world->GetSpotServiceLv(data->m_ServiceId) >= 1 ? valid : invalid).push_back(station);
        break;
      }
      default:
        break;
    }
  }
}

void Pop_OneLineGame::OnClose() {
  if (m_IsDeparting) return;
  // SetTAStoreAndTG comes after Open, which resets both choices, and RefreshUI after that to draw
  // them.
  Pop_BusTGroupTGSet::Open()->SetTAStoreAndTG(m_TAStoreCfg, m_CurSelectTGCfgsItem)->RefreshUI();
  Close();
}

void Pop_OneLineGame::OnChangeMap() {
  if (m_IsDeparting || !m_TAStoreCfg) return;
  // Free changes are used up before diamonds are asked for. If the payment fails, the map and the
  // route stay as they are.
  if (Settings().BusTGroupOneLineFreeChangeMap - Today()->freeChangeMapCount() >= 1) {
    Today()->AddFreeChangeMapCount(1);
  } else if (const PayResult paid = Purse::Pay(GoodsID::ID_Diamond, Settings().BusTGroupOneLineChangeMapPrice); !paid) {
    UIMgr::ShowMessageCenter(paid.reason);
    return;
  }
  ReplaceMap();
}

void Pop_OneLineGame::OnGo() {
  if (m_IsDeparting) return;
  std::string msg;
  if (!CheckCanGo(msg)) {
    if (!msg.empty()) UIMgr::ShowMessageCenter(msg);
    return;
  }
  Stations invalid, valid;
  GetStationData(invalid, valid);
  const bool tutorialDone = GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide11);
  // The warning appears when something would be skipped, the player has not switched it off and
  // the Guide11 tutorial is complete. Otherwise the bus leaves at once.
  if (!invalid.empty() && GameDataMgr::_BusTourGroupUserData()->isShowNotGoTip() && tutorialDone) {
    // Departure waits for agreement. Closing the tip leaves the route in place for another try.
    Pop_NotGoStationTip::Open(invalid)->SetAgreenBtnClick(Bind(this, [this](Ref<Pop_NotGoStationTip>) { Depart(); }));
    return;
  }
  Depart();
}

void Pop_OneLineGame::Depart() {
  if (m_IsDeparting) return;
  // Set before the animation, so that drawing, closing, changing the map or pressing Go again has
  // no effect while it plays.
  m_IsDeparting = true;
  m_Anim->Play(kDepartState);
  ActionCondDataHelper::totalStationGroupCount.Add(1);
  MEventCentre::Broadcast(MEventType::OnStationGroupStart);
}

void Pop_OneLineGame::GoTourGroup() {
  if (!m_TAStoreCfg || !m_CurSelectTGCfgsItem) return Close();
  Stations invalid, valid;
  // Worked out again from the route, which player input cannot alter during departure.
  GetStationData(invalid, valid);
  // Just the valid stations go into the trip, but the power counts the whole route: 8 cells with 2
  // skipped stations are still 7 steps.
  GameDataMgr::_BusTourGroupUserData()->StartBusTourGroup(m_CurSelectTGCfgsItem->ID, m_TAStoreCfg->ID,
                                                          GetRealityPower(), valid);
  View_BusTourGroup::OpenRide();
  Close();
}

// --- The skipped stations

void Sol_OneLineNotGoStation::Init(const Shared<InBusTourGroupStationDataArgs>& data) {
  // Station types other than Service and Spot set the name alone and leave the pictures as they
  // were.
  m_Data = data;
  m_KVTxt_Name->SetText(data->GetStationName());
  if (data->stationType() == EInBusTourGroupStationType::Service) {
    m_KVImg_Service->SetActive(true);
    m_KVImg_Spot->SetActive(false);
    m_Tran_SpotFrame->SetActive(false);
    if (const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(data->serviceID())) {
      LoadSpriteAsync(m_KVImg_Service, ABNames::ui, service->IconRes);
    }
  } else if (data->stationType() == EInBusTourGroupStationType::Spot) {
    m_KVImg_Service->SetActive(false);
    m_KVImg_Spot->SetActive(true);
    m_Tran_SpotFrame->SetActive(true);
    if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(data->routeID())) {
      LoadSpriteAsync(m_KVImg_Spot, ABNames::travelspoticon, place->PlaceIcon);
    }
  }
}

Ref<Pop_NotGoStationTip> Pop_NotGoStationTip::Open(const CurInBusTourGroupDataArgs::Stations& invalid) {
  // The list travels inside Common_GeneralArgs, and OnOpen has to unwrap it as the same Stations
  // type; with any other type the tip would be empty.
  return PopMgr::Instance()->Open<Pop_NotGoStationTip>(Common_GeneralArgs{OpenData(invalid)});
}

Ref<Pop_NotGoStationTip> Pop_NotGoStationTip::SetAgreenBtnClick(Action<Ref<Pop_NotGoStationTip>> onAgree) {
  m_OnAgreen = std::move(onAgree);
  return this;
}

void Pop_NotGoStationTip::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Agree, Bind(this, &Pop_NotGoStationTip::OnAgree));
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_NotGoStationTip::Close));
  m_Tog_NotShow->onValueChanged.Add(Bind(this, &Pop_NotGoStationTip::OnToggle));
}

void Pop_NotGoStationTip::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_InvalidStationDataL.clear();
  if (const auto args = data.As<Common_GeneralArgs>()) {
    if (const auto list = args->_obj.As<CurInBusTourGroupDataArgs::Stations>()) m_InvalidStationDataL = *list;
  }
}

void Pop_NotGoStationTip::RefreshUI(const OpenData&) {
  // The toggle means "do not show", the reverse of the stored flag. OnToggle turns it round again
  // when saving.
  m_Tog_NotShow->SetOn(!GameDataMgr::_BusTourGroupUserData()->isShowNotGoTip(), false);
  // Cells of an earlier draw go first, or a refresh would list the stations twice.
  DestroyClear(m_NotGoStationL);
  for (const auto& station : m_InvalidStationDataL) {
    const auto cell = Instantiate(m_Sol_OneLineNotGoStation, m_Tran_Content);
    cell->SetActive(true);
    cell->Init(station);
    UIGrayCT::Apply(cell->node(), true);
    m_NotGoStationL.push_back(cell);
  }
}

void Pop_NotGoStationTip::OnToggle(bool isOn) { GameDataMgr::_BusTourGroupUserData()->SetIsShowNotGoTipStatus(!isOn); }

void Pop_NotGoStationTip::OnAgree() {
  // The callback runs while the tip is still open and receives it as its argument; the tip closes
  // afterwards.
  if (m_OnAgreen) m_OnAgreen(this);
  Close();
}
