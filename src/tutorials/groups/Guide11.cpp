/*
 * Runs the tutorial as a chain of three conversations, each calling the next at its end, so that a
 * fresh run enters at the first and a resumed one further along. IStart picks the entry from the
 * recorded rows and from whether a bus tour is under way. The passenger and the answer about an
 * unfinished trip arrive through callbacks, which store them in members that the waiting routines
 * poll. The mask is lifted where the player must act freely, as when drawing the route, and is put
 * back before the next guided tap.
 */
#include <cmath>

#include "characters/bubbles/Emoji_Bubbles.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/nodes/AStarAgentForCharacter.h"
#include "characters/nodes/CustomerNode.h"
#include "characters/nodes/FSMSystem.h"
#include "data/GameDataMgr.h"
#include "engine/input/Input.h"
#include "engine/input/SceneSelectable.h"
#include "engine/ui/TableView.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_Station.h"
#include "hall/scene/street/Slot_ViewMain_Vehicle.h"
#include "minigames/bustour/board/BusTourEliminateEle.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/puzzle/OneLineGameGridCell.h"
#include "minigames/bustour/screens/Pop_BusTGroupTGSet.h"
#include "minigames/bustour/screens/Pop_OneLineGame.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "tutorials/GuideManager.h"
#include "tutorials/PlayedPast.h"
#include "tutorials/groups/FeatureGuide.h"
#include "tutorials/groups/FreeTourGuide.h"
#include "tutorials/mask/GuideMask.h"
#include "tutorials/model/GuideUserData.h"
#include "tutorials/tips/GuideHandTips.h"
#include "ui/Widgets.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"

// The bus tour, once the street has its bus station: a last passenger fills the bus, the player sets the tour up,
// draws the route and sees the bus off, and the first station's board is explained. Two recorded rows say how far
// an interrupted run got.
class Guide11 : public FeatureGuide {
  COMPONENT(Guide11, FeatureGuide)

 public:
  // For a save whose tutorials' record was lost. It comes as soon as the bus station is bought.
  static bool IsPlayedPast();

 private:
  static constexpr const char* kBusFilled = "cguide_11002";
  static constexpr const char* kRouteDrawn = "cguide_11008";
  static constexpr const char* kDeparted = "cguide_11011";
  static constexpr float kWalkSpeed = 3;
  static constexpr float kArrivalDistance = 1;
  // The comparison is strict: after two lost plans the player goes on drawing, and the third
  // brings the solution drawn for them.
  static constexpr int kFailedStrokes = 2;
  static constexpr float kSettleSeconds = 1;
  static constexpr float kDrawSeconds = 0.3f;
  // The hand slides as good as for ever.
  static constexpr float kSlideCycles = 2147483648.0f;
  // A map without a signed spot on its solution is drawn again, free of charge, this many times at most.
  static constexpr int kMapRedraws = 100;
  // A board without a group of the first target's kind is replaced this many times at most; the tap is then skipped.
  static constexpr int kBoardReplacements = 100;
  static constexpr size_t kSmallestGroup = 2;  // a group needs more cells than this

  void ListenForTrigger() override { TriggerOn<OnEquipLvChangeArgs>(MEventType::OnViewEquipLvChangeArgs); }
  bool IsGateOpen() const override;
  bool IsReady() const override;
  Routine IStart() override;
  Routine IFirstConversation();
  Routine ISecondConversation();
  Routine IThirdConversation();
  Routine IDrawSolution(Ref<Pop_OneLineGame> puzzle);
  static bool SolutionHasSignedSpot(const Pop_OneLineGame& puzzle);
  static OptionalRef<Sol_EliminateGrid> FindGroupToClear(const Window_BusTourGroup& window);
  static bool IsRecorded(const char* id) { return GameDataMgr::_GuideUserData()->IsGuideIdComplete(id); }
  static void Record(const char* id) { GameDataMgr::_GuideUserData()->SetGuideIdComplete(id); }
  static void FillBusUpTo(int64_t missing);

  Ref<CustomerNode> m_Customer;
  // Stays -1 until one of the tip's two callbacks answers, which is what IStart waits for.
  int m_TripAnswer = -1;  // to the question about the unfinished trip: 1 go on, 0 drop it
};

REGISTER(Guide11)

const PlayedPast kGuide11PlayedPast(GuideGroupType::Guide11, &Guide11::IsPlayedPast);

// The gate's own condition serves here too, so after a lost record a bought station completes this
// tutorial instead of starting it.
bool Guide11::IsPlayedPast() {
  return GameDataMgr::_ViewEquipUserData()->CheckEquipIsBuy(
      GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID("Station"));
}

bool Guide11::IsGateOpen() const {
  const std::string station = GameDataMgr::ViewEquipCfgs()->ConvertSlotTypeToID("Station");
  return GameDataMgr::_ViewEquipUserData()->CheckEquipIsBuy(station);
}

// The first two conversations use this slot directly, so nothing may start before it can be found.
bool Guide11::IsReady() const {
  return static_cast<bool>(ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Vehicle>(ESlotViewMain::Vehicle));
}

// The argument is the number of seats left free: with a limit of 20, FillBusUpTo(1) sets 19
// passengers and FillBusUpTo(0) sets 20.
void Guide11::FillBusUpTo(int64_t missing) {
  GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(GameDataMgr::_AffectUserData()->vehicleCusNumLimit() - missing);
}

Routine Guide11::IStart() {
  const auto street = ViewMgr::Instance()->Find(EnumName(EGameView::View_Main));
  const auto station = ViewMgr::Instance()->FindSlot_Main(ESlotViewMain::Station);
  if (street && station) {
    // The focus point is relative to the street: a station at x 12 in a street at x 5 gives 7.
    street->sceneNode->Focus({station->node()->Position().x - street->node()->Position().x, 0, 0});
  }
  // There are three entries. A bus not yet filled starts from the beginning; a filled bus that
  // never left, or whose trip is over, goes back to the tap on the bus; a trip still under way
  // asks whether to go on.
  if (!IsRecorded(kBusFilled)) {
    co_await IFirstConversation();
  } else if (!IsRecorded(kDeparted) || !GameDataMgr::_BusTourGroupUserData()->curInBusTourGroupData()) {
    // A finished trip leaves the bus empty, and the tap below needs it full.
    FillBusUpTo(0);
    co_await ISecondConversation();
  } else {
    GuideManager::SetMask(false);
    // Reset before the tip opens, since an answer left from an earlier run would end the wait at
    // once.
    m_TripAnswer = -1;
    Slot_ViewMain_Vehicle::OpenLastNotCompleteInBusTourGroupTip(Bind(this, [this] { m_TripAnswer = 1; }),
                                                                Bind(this, [this] { m_TripAnswer = 0; }));
    co_await WaitUntil([this] { return m_TripAnswer >= 0; });
    GuideManager::SetMask(true);
    // On answer 0 the script simply ends here, and the loop that awaits it moves on as after a
    // full run.
    if (m_TripAnswer == 1) co_await IThirdConversation();
  }
  co_await NextFrame();
}

Routine Guide11::IFirstConversation() {
  // One seat is left free, so that the passenger spawned below fills the bus and ends the wait for
  // the limit.
  FillBusUpTo(1);
  co_await IShowCharacterIfNeed("cguide_11001");
  ShowGuideText("cguide_11001");
  // Cleared so that the Expect below waits for this run's passenger and not for one left from an
  // earlier run.
  m_Customer = nullptr;
  const auto customer = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus();
  // The customer comes back through the callback, which need not have run when this call returns;
  // the member carries it to the waits below.
  GameFactoryMgr::CustomerFactory->SpawnGoStationCus_Main(customer ? customer->ID : "",
                                                          Bind(this,
                                                               [this](const Ref<CustomerNode>& spawned) {
                                                                 m_Customer = spawned;
                                                                 spawned->emojiBubbleNode()->ShowGoodBubble(-1);
                                                               }),
                                                          ECusSource::None, true);
  co_await Expect("the last passenger", [this] { return static_cast<bool>(m_Customer); });
  co_await WaitUntil([this] { return m_Customer->cusFsmSystem->curState == ECustomerFSMID::GoToStation; });

  const auto spawner = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_SpawnCharacter>(ESlotViewMain::SpawnCharacter);
  const auto station = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Station>(ESlotViewMain::Station);
  const auto bus = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Vehicle>(ESlotViewMain::Vehicle);
  SetHighlight(m_Customer->node(), true);
  SetHighlight(station->node(), true);
  SetHighlight(bus->vehicleFullLoadSelect()->node(), true);
  // Brings the passenger to the right side of the view, so that the player sees the walk; without
  // a spawner it walks on from where it is.
  if (spawner) m_Customer->navAgent()->Teleport(Vector2(spawner->SelectPointInViewRightSide()));
  m_Customer->SetBaseMoveSpeed(kWalkSpeed);
  const Ref<Node> door = station->inStationPoint();
  // Ends when the passenger is less than one unit from the door, measured in x and y without
  // depth, or when the customer is gone and has no position to measure.
  co_await WaitUntil([this, door] {
    return !m_Customer ||
           glm::distance(Vector2(m_Customer->node()->Position()), Vector2(door->Position())) < kArrivalDistance;
  });

  HideGuideText();
  if (m_Customer) SetHighlight(m_Customer->node(), false);
  SetHighlight(station->node(), false);
  SetHighlight(bus->vehicleFullLoadSelect()->node(), false);
  // Reaching the door is not yet boarding, and the tap in the next conversation needs the bus at
  // its limit.
  co_await WaitUntil([] { return GameDataMgr::_BusTourGroupUserData()->CheckInBusCusIsLimit(); });
  co_await IShowCharacterIfNeed(kBusFilled);
  co_await ISecondConversation();
}

// True when at least one cell of the preset path is a spot whose route is signed. Missing puzzle
// data counts as false, so the caller asks for another map.
bool Guide11::SolutionHasSignedSpot(const Pop_OneLineGame& puzzle) {
  const auto world = GameDataMgr::_RouteUserData();
  return puzzle.oneLineData() && std::ranges::any_of(puzzle.oneLineData()->presetPathL(), [&](const auto& cell) {
           return cell->m_CellType == EOneLineGameCellType::Spot && world->CheckRouteIsSign(cell->m_RouteId);
         });
}

Routine Guide11::ISecondConversation() {
  const auto bus = ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_Vehicle>(ESlotViewMain::Vehicle);
  co_await IWaitUntilClickButton(bus->vehicleFullLoadSelect(), "cguide_11003");
  co_await WaitSeconds(kSettleSeconds);
  co_await ExpectPopup<Pop_BusTGroupTGSet>();

  const Ref<Pop_BusTGroupTGSet> setUp = PopMgr::Instance()->Find<Pop_BusTGroupTGSet>();
  const auto row = setUp->m_TV_Content->CellAt<Sol_TGroupTGHLayout>(0);
  const Ref<Sol_TGroupTGCell> first = row->m_SolTGroupTgCellL.at(0);
  // The set-up's first guide may be resting or touring; for the tutorial it is free at once.
  FreeTourGuideForTutorial(first->tgCfg()->ID);
  // Refreshed after the guide is freed, so that the cell can show the new status before the player
  // taps it.
  first->RefreshUI();
  SetHighlight(first->node(), true);
  co_await IWaitUntilClickButton(first->m_UIBtn_CellBtn, "cguide_11004");
  // Left lifted, a second tap would take the guide off the bus again, and Next would bring no route to plan.
  SetHighlight(first->node(), false);
  co_await IWaitUntilClickButton(setUp->m_UIBtn_Next, "cguide_11005");
  co_await IShowCharacterIfNeed("cguide_11006");
  co_await ExpectPopup<Pop_OneLineGame>();

  const Ref<Pop_OneLineGame> puzzle = PopMgr::Instance()->Find<Pop_OneLineGame>();
  // Closing the popup or changing the map would take away the puzzle that the rest of this
  // conversation works on.
  puzzle->m_UIBtn_Close->SetActive(false);
  puzzle->m_UIBtn_ChangeMap->ChangeInteractable(false);
  // The solution is tested before each redraw, so a fitting first map is kept; the test after the
  // loop catches the case where the redraws ran out.
  for (int redraw = 0; redraw < kMapRedraws && !SolutionHasSignedSpot(*puzzle); ++redraw) puzzle->ReplaceMap();
  if (!SolutionHasSignedSpot(*puzzle)) {
    puzzle->Close();
    co_return;
  }
  GuideManager::SetMask(false);
  std::vector<Vector3> slide;
  for (const auto& cell : puzzle->oneLineData()->presetPathL()) {
    const auto grid = puzzle->gridCtrl()->Find({cell->m_X, cell->m_Y});
    if (grid && grid->m_GridCell) slide.push_back(grid->m_GridCell->node()->Position());
  }
  GuideManager::Instance()->HandTips()->ShowHandTipsSlipPath(slide, kSlideCycles);
  co_await WaitUntil([puzzle] { return puzzle->CheckCanGo() || puzzle->planLoseCount > kFailedStrokes; });
  GuideManager::SetMask(true);
  GuideManager::Instance()->HandTips()->HideHandTipClick();

  if (puzzle->planLoseCount > kFailedStrokes) {
    co_await IShowCharacterIfNeed("cguide_11007");
    co_await IDrawSolution(puzzle);
    MStatistics::OnTutorial("GuideReportID_45");
  } else {
    MStatistics::OnTutorial("GuideReportID_44");
  }
  Record(kRouteDrawn);
  co_await IShowCharacterIfNeed("cguide_11009");
  co_await IWaitUntilClickButton(puzzle->m_UIBtn_Go, "cguide_11010");
  // Written only after Go is tapped: a first run interrupted before that resumes at the tap on the
  // bus, while a later interruption can go on with the trip.
  Record(kDeparted);
  co_await IThirdConversation();
}

// Draws the solution cell by cell; a tap meanwhile draws the rest at once.
Routine Guide11::IDrawSolution(Ref<Pop_OneLineGame> puzzle) {
  const auto cells = puzzle->oneLineData()->presetPathL();
  const auto select = [puzzle, &cells](size_t index) {
    const auto& cell = cells.at(index);
    puzzle->OnSelectGrid(puzzle->gridCtrl()->Find({cell->m_X, cell->m_Y}), index == 0);
  };
  const auto selectAll = [&] {
    for (size_t i = 0; i < cells.size(); ++i) select(i);
  };
  for (size_t i = 0; i < cells.size(); ++i) {
    select(i);
    if (Input::FingerWentUp()) break;
    co_await WaitSeconds(kDrawSeconds);
  }
  // Runs after a full drawing as well as after a tap, and starts over at cell 0, so the whole path
  // is selected in either case.
  selectAll();
}

// A cell of the first target's kind whose group is big enough to clear.
OptionalRef<Sol_EliminateGrid> Guide11::FindGroupToClear(const Window_BusTourGroup& window) {
  const auto& targets = window.targetEliminateCell();
  if (targets.empty()) return nullptr;
  const EEliminate wanted = targets.front()->m_Eliminate;
  for (const auto& [pos, cell] : window.eliminateGridDic()) {
    if (!cell || !cell->eliminateEle || cell->eliminateEle->m_EliminateType != wanted) continue;
    std::vector<Ref<Sol_EliminateGrid>> visited;
    // A fresh visited list for each cell keeps one search from hiding cells from the next. Three
    // connected cells are enough, two are not.
    if (window.GetSameConnectCellGrid(cell, visited).size() > kSmallestGroup) return cell;
  }
  return nullptr;
}

// The first station's board: a group of the first target's kind to clear, then the targets and the power.
Routine Guide11::IThirdConversation() {
  const auto mask = GuideManager::Instance()->_Mask();
  GuideManager::SetMask(false);
  if (mask) mask->ToggleMaskColor(false);
  // First the window has to exist, then it has to reach the clearing stage; before that there is
  // no board to search.
  co_await WaitUntil([] { return static_cast<bool>(Window_BusTourGroup::Find()); });
  const Ref<Window_BusTourGroup> window = Window_BusTourGroup::Find();
  // A resumed trip may have no board left; the wait, and the group, end with the window.
  co_await WaitUntil(
      [window] { return !window || window->curStatus() == Window_BusTourGroup::ECurStatus::InEliminate; });
  if (!window) co_return;
  GuideManager::SetMask(true);
  if (mask) mask->ToggleMaskColor(true);
  co_await IShowCharacterIfNeed("cguide_11012");

  OptionalRef<Sol_EliminateGrid> group = FindGroupToClear(*window);
  for (int replaced = 0; !group && replaced < kBoardReplacements; ++replaced) {
    const auto& station = window->curNotPassStationData();
    const auto bus = GameDataMgr::_BusTourGroupUserData();
    // The station's data changes first, then the old cells are cleared and the grid is filled
    // again, so that the repeated search sees the new board.
    bus->ChangeEliminateGridData(station->eliminateData(),
                                 station->SpawnAEliminateGridData(bus->curInBusTourGroupData()->taStoreCfgID()));
    window->ClearGridCell();
    window->FillGrid();
    group = FindGroupToClear(*window);
  }
  if (group) co_await IWaitUntilClickButton(group->m_Btn, "cguide_11013");

  SetHighlight(window->m_Tran_EliminateTarget, true);
  co_await IWaitForTapAnywhere(window->m_Tran_EliminateTarget);
  co_await IShowCharacterIfNeed("cguide_11014");
  SetHighlight(window->m_Tran_EliminateTarget, false);
  SetHighlight(window->m_Tran_Power, true);
  // Switched off while the power is explained, so that a tap meant to go on does not also add
  // power; the last line switches it on again.
  window->m_UIBtn_AddPower->ChangeInteractable(false);
  co_await IWaitForTapAnywhere(window->m_Tran_Power);
  co_await IShowCharacterIfNeed("cguide_11015");
  SetHighlight(window->m_Tran_Power, false);
  window->m_UIBtn_AddPower->ChangeInteractable(true);
}
