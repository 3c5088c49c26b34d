/*
 * Runs one bus trip on screen as a chain of statuses: start, next station, the board, its result,
 * a small game or chat, then the next station or the end. ChangeStatus stores the status and
 * RefreshDownUI runs that status's refresh, which sets panels, plays an animation and often saves
 * the station's progress; handlers for an animation's end, a tap or a game's end choose the
 * following status. The trip and its rewards live in the user data behind Bus(), so
 * InitDefaultData can work out the status again from the saved station. The 3D side is
 * View_BusTourGroup, told of each step when it exists.
 */
#include "minigames/bustour/screens/Window_BusTourGroup.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameSettings.h"
#include "data/goods/InBagItemCfgs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/bustour/board/BusTourEliminateEle.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "minigames/bustour/scene/View_BusTourGroup.h"
#include "minigames/bustour/screens/BusTourCells.h"
#include "minigames/bustour/screens/Pop_BusTGroupResult.h"
#include "minigames/qte/model/QTEService.h"
#include "progression/model/ProgressionService.h"
#include "tourguides/model/TGCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(Window_BusTourGroup)

namespace {

using StationType = EInBusTourGroupStationType;
using Status = EBusStationStatus;

Shared<BusTourGroupUserData> Bus() { return GameDataMgr::_BusTourGroupUserData(); }

// Destroys the nodes as well as emptying the list, because dropping the references alone would
// leave the old cells in the layout. Null entries are skipped, so a list with gaps is fine.
template <class Cell>
void DestroyCells(std::vector<Ref<Cell>>& cells) {
  for (const auto& cell : cells) {
    if (cell) Destroy(cell->node());
  }
  cells.clear();
}

// The ids of the rows, each once, in order.
template <class Row>
std::vector<std::string> DistinctIds(const std::vector<Row>& rows, std::string Row::*id) {
  // The member pointer lets one function read ids out of different row types. Rows with ids a, b,
  // a give a, b; no rows give an empty list.
  std::vector<std::string> ids;
  for (const Row& row : rows) {
    if (std::ranges::find(ids, row.*id) == ids.end()) ids.push_back(row.*id);
  }
  return ids;
}

}  // namespace

// Returns null when there is no current trip, so callers must check the result before using it.
Ref<Window_BusTourGroup> Window_BusTourGroup::Open(const OpenData& data) {
  if (!Bus()->curInBusTourGroupData()) return nullptr;
  return WindowMgr::Instance()->Open<Window_BusTourGroup>(data, false);
}

Ref<Window_BusTourGroup> Window_BusTourGroup::Find() { return WindowMgr::Instance()->Find<Window_BusTourGroup>(); }

// The pointer aims into m_EliminateInfoL, so it must not be kept across a change to that list. A
// type without an entry gives null.
const EliminateEleInfo* Window_BusTourGroup::GetEliminateEleInfo(EEliminate type) const {
  for (const auto& info : m_EliminateInfoL) {
    if (info.m_EleType == type) return &info;
  }
  return nullptr;
}

void Window_BusTourGroup::Init(const OpenData&) {
  m_SeqL.clear();
  SetOnClick(m_UIBtn_ClickStartEliminate, Bind(this, &Window_BusTourGroup::OnUIBtn_ClickStartEliminateClick),
             "SoundEffect_Click");
  SetOnClick(m_UIBtn_AddPower, Bind(this, &Window_BusTourGroup::OnUIBtn_AddPowerClick), "SoundEffect_Click");
  m_KVImg_GoodRate->SetSprite(GoodsIcon(GoodsID::ID_BusTGroupGoodRate));
}

// The order matters: the station is read from the trip, and the opening status is worked out from
// the station.
void Window_BusTourGroup::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  InitUserData();
  InitCurStationData();
  InitDefaultData();
}

void Window_BusTourGroup::InitUserData() { m_CurInBusTourGroupData = Bus()->curInBusTourGroupData(); }

void Window_BusTourGroup::InitCurStationData() {
  m_CurNotPassStationData = m_CurInBusTourGroupData ? m_CurInBusTourGroupData->GetFirstNotPassStationData() : nullptr;
}

// Falls back to a search when the reference kept at opening is empty, without storing what it
// finds. The answer can still be null, so callers test it.
Ref<View_BusTourGroup> Window_BusTourGroup::View() const {
  if (m_View) return m_View.Get();
  return ViewMgr::Instance()->Find<View_BusTourGroup>();
}

// Start, End and a station whose config row is missing all give an empty theme.
std::string Window_BusTourGroup::StationTheme(const Station& station) const {
  if (!station) return "";
  if (station->stationType() == StationType::Spot) {
    const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(station->routeID());
    return place ? place->ThemeID : "";
  }
  if (station->stationType() == StationType::Service) {
    const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(station->serviceID());
    return service ? service->ThemeID : "";
  }
  return "";
}

// Rebuilds the window's state from saved data. For a spot or service, Ahead leads to NextStation,
// Reached to PerStationStart, and any other status straight to InSmallGame. It writes m_CurStatus
// directly instead of calling ChangeStatus, so the bottom panels are not drawn until RefreshUI
// runs.
void Window_BusTourGroup::InitDefaultData() {
  m_View = ViewMgr::Instance()->Find<View_BusTourGroup>();
  // A window opened again on another trip starts from empty lists.
  DestroyCells(m_StationBoardL);
  DestroyCells(m_TargetEliminateCell);
  DestroyCells(m_GridOrder);
  DestroyCells(m_EliminateAwardL);
  // Award cells sit in a map by goods id, so they need their own loop. The map must be emptied
  // too, or RefreshAwardUI would find the old entries and reuse destroyed cells.
  for (const auto& [goodsId, cell] : m_AwardCellDic) {
    if (cell) Destroy(cell->node());
  }
  m_AwardCellDic.clear();
  m_EliminateGridDic.clear();
  m_BankedRewards.clear();
  // A refill routine begun for an earlier board must not go on running against the lists emptied
  // above.
  StopAllRoutines();
  // These flags belong to the previous run. A leftover m_ResultOpened would make TryOpenResult
  // return at once, and a leftover m_PowerFlying would make it wait for a flight that is no longer
  // coming.
  m_Refilling = m_Reshuffling = m_PowerFlying = m_ResultAsked = m_ResultOpened = false;
  const Ref<View_BusTourGroup> view = View();
  try {
    if (!m_CurInBusTourGroupData) return;
    // An ended trip is tested before the station, so it goes to the arrival even if some station
    // was left unpassed, as after a lost board.
    if (m_CurInBusTourGroupData->isEnd()) {
      m_CurStatus = ECurStatus::ArriveEnd;
      if (view) view->EntryArriveEnd(true);
      return;
    }
    if (!m_CurNotPassStationData) return;
    const std::string theme = StationTheme(m_CurNotPassStationData);
    switch (m_CurNotPassStationData->stationType()) {
      case StationType::Start:
        m_CurStatus = ECurStatus::StartGo;
        if (view) view->EntryStartGo();
        break;
      case StationType::Spot:
      case StationType::Service:
        if (m_CurNotPassStationData->stationStatus() == Status::Ahead) {
          m_CurStatus = ECurStatus::NextStation;
          if (view) view->EntryCharacterWalk(theme);
        } else if (m_CurNotPassStationData->stationStatus() == Status::Reached) {
          m_CurStatus = ECurStatus::PerStationStart;
          if (view) view->EntryCharacterWalk(theme);
        } else {
          // The board is already behind the player here, so the view is put at the station and
          // play resumes with the small game or chat.
          m_CurStatus = ECurStatus::InSmallGame;
          if (view) view->EntryEnterStation(theme, m_CurNotPassStationData, true);
        }
        break;
      case StationType::End:
        m_CurStatus = ECurStatus::ArriveEnd;
        if (view) view->EntryArriveEnd(true);
        break;
    }
  } catch (const std::exception& error) {
    // Each case sets m_CurStatus before calling the view, so if the view throws, the status is
    // already right and the window can still be drawn. The log adds the station's type and ids to
    // tell which row was involved.
    Log::e("BusTour", error.what());
    if (!m_CurNotPassStationData) {
      Log::e("BusTour", "===>m_CurNotPassStationData is Null");
    } else {
      Log::e("BusTour", MString::Format("===>{0} {1} {2}", EnumName(m_CurNotPassStationData->stationType()),
                                        m_CurNotPassStationData->serviceID(), m_CurNotPassStationData->routeID()));
    }
  }
}

void Window_BusTourGroup::RefreshUI(const OpenData&) {
  RefreshBusUI();
  RefreshTopTitleUI();
  RefreshDownUI();
}

// Running sequences are killed before the base class tears the window down, so none of them goes
// on to touch nodes that are gone.
void Window_BusTourGroup::OnDestroyed() {
  for (const Sequence& sequence : m_SeqL) sequence.Kill();
  m_SeqL.clear();
  Base::OnDestroyed();
}

// Redraws the bottom at once, inside this call. A refresh that itself leads to another
// ChangeStatus therefore nests, and the inner status is the one that stays.
void Window_BusTourGroup::ChangeStatus(ECurStatus status) {
  m_CurStatus = status;
  RefreshDownUI();
}

// A state the animator lacks is skipped quietly, leaving the current animation as it is.
void Window_BusTourGroup::PlayState(const std::string& state) {
  if (m_AnimAC->HasState(state)) m_AnimAC->Play(state, 0);
}

// --- the top

void Window_BusTourGroup::RefreshBusUI() {
  // Without a vehicle row, or a row for the level, the picture set before stays in place.
  if (const Sprite bus = BusIcon()) m_KVImg_Bus->SetSprite(bus);
}

Sprite Window_BusTourGroup::BusIcon() {
  const auto cars = GameDataMgr::ViewEquipCfgs();
  const auto vehicle = cars->GetConfig(cars->ConvertSlotTypeToID(EnumName(ESlotViewMain::Vehicle)));
  const int64_t level =
      GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(cars->ConvertSlotTypeToID(EnumName(ESlotViewMain::Station)));
  const auto row = vehicle ? vehicle->GetTargetLvCfg(level) : nullptr;
  return row ? LoadSprite("equip", row->ItemIcon) : Sprite();
}

// Boards come first because RefreshProgressUI refreshes the boards that exist at that moment.
void Window_BusTourGroup::RefreshTopTitleUI() {
  RefreshStationBoardUI();
  RefreshAwardUI();
  RefreshProgressUI();
}

// Shows a board for each spot and service; Start and End get none. The boards are rebuilt from
// scratch, so a repeated call leaves no duplicates.
void Window_BusTourGroup::RefreshStationBoardUI() {
  DestroyCells(m_StationBoardL);
  m_StationBoardPre->SetActive(false);
  if (!m_CurInBusTourGroupData) return;
  std::vector<Station> shown;
  for (const auto& station : m_CurInBusTourGroupData->inBusTourGroupStationDataL()) {
    if (station->stationType() == StationType::Spot || station->stationType() == StationType::Service) {
      shown.push_back(station);
    }
  }
  const float width = m_Tran_StationContent->Size().x;
  const float count = static_cast<float>(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const Ref<Sol_BusTourGroupStationBoard> board = Instantiate(m_StationBoardPre, m_Tran_StationContent);
    board->SetActive(true);
    board->Init(shown[i]);
    const float y = m_StationBoardPre->node()->LocalPosition().y;
    // Spreads the boards evenly and leaves a gap at both ends. With a width of 600 and three
    // boards, the steps are 1/4, 2/4 and 3/4 of the width, and taking off half the width gives x =
    // -150, 0 and 150. The height is the template's own.
    board->node()->SetLocalPosition(Vector2((static_cast<float>(i) + 1) / (count + 1) * width - width / 2, y));
    m_StationBoardL.push_back(board);
  }
}

void Window_BusTourGroup::RefreshProgressUI() {
  // Once the trip has ended the bar is left where it stood.
  if (!m_CurInBusTourGroupData || m_CurInBusTourGroupData->isEnd()) return;
  const auto& stations = m_CurInBusTourGroupData->inBusTourGroupStationDataL();
  // The comparison relies on the order of EBusStationStatus: a value placed after TargetsMet
  // counts as done.
  const auto done = std::ranges::count_if(
      stations, [](const auto& station) { return station->stationStatus() >= Status::TargetsMet; });
  const double all = static_cast<double>(stations.size()) - 1;
  // One is taken off both counts so that the bar measures stretches between stations, not
  // stations. With five stations, three of them done, it shows (3 - 1) / 4 = 0.5; with none done,
  // the negative value is raised to 0.
  m_Sld_Progress->SetValue(static_cast<float>(std::max((static_cast<double>(done) - 1) / all, 0.0)), false);
  for (const auto& board : m_StationBoardL) board->RefreshUI();
}

// Reads the trip from the user data, not from the member, and keeps one cell per goods id.
// Existing cells are updated in place, and only new goods create a cell.
void Window_BusTourGroup::RefreshAwardUI() {
  const auto trip = Bus()->curInBusTourGroupData();
  if (!trip) return;
  m_KVTxt_GoodRate->SetText(std::to_string(trip->goodRate()));
  m_AwardCellPre->SetActive(false);
  for (const auto& [goodsId, amount] : trip->awardBagDic()) {
    auto& cell = m_AwardCellDic[goodsId];
    if (!cell) {
      cell = Instantiate(m_AwardCellPre, m_Tran_AwardContent);
      cell->SetActive(true);
    }
    cell->Init(goodsId, amount);
  }
  // A cell whose goods are no longer in the bag is hidden, not destroyed, and is shown again if
  // the goods come back.
  for (const auto& [goodsId, cell] : m_AwardCellDic) {
    if (cell) cell->SetActive(trip->awardBagDic().contains(goodsId));
  }
}

// --- the bottom, by status

void Window_BusTourGroup::ShowPanels(bool banner, bool board, bool result) {
  m_Tran_NextStation->SetActive(banner);
  m_Tran_EliminateArea->SetActive(board);
  m_Tran_StationResult->SetActive(result);
  m_Tran_LoseTip->SetActive(false);
}

void Window_BusTourGroup::RefreshDownUI() {
  using Refresh = void (Window_BusTourGroup::*)();
  // Each status's refresh, in the order of the statuses, and whether the progress bar moves with it.
  static constexpr std::pair<Refresh, bool> kRefresh[] = {
      {&Window_BusTourGroup::RefreshStartGoUI, false},         {&Window_BusTourGroup::RefreshNextStationUI, true},
      {&Window_BusTourGroup::RefreshPerStationStartUI, false}, {&Window_BusTourGroup::RefreshInEliminateUI, false},
      {&Window_BusTourGroup::RefreshPerStationSuccUI, true},   {&Window_BusTourGroup::RefreshPerStationLoseUI, false},
      {&Window_BusTourGroup::RefreshInSmallGameUI, false},     {&Window_BusTourGroup::RefreshArriveEndUI, true},
  };
  // The status value is the index, so a new or moved ECurStatus value needs the same change in the
  // table. The entry is picked before the refresh runs: if the refresh changes the status, the
  // progress test below still belongs to the status that began here.
  const auto& [refresh, movesProgress] = kRefresh[static_cast<size_t>(m_CurStatus)];
  // A small game starts from a board already played.
  if (m_CurStatus == ECurStatus::InSmallGame) PlayState("Window_BusTourGroup_InEliminate");
  (this->*refresh)();
  if (movesProgress) RefreshProgressUI();
}

// Looks up the first unpassed station again, so the caller must mark the current one Passed
// beforehand or the same station could come back. No station left is treated like End.
void Window_BusTourGroup::MoveOn() {
  InitCurStationData();
  const bool atEnd = !m_CurNotPassStationData || m_CurNotPassStationData->stationType() == StationType::End;
  ChangeStatus(atEnd ? ECurStatus::ArriveEnd : ECurStatus::NextStation);
}

// Start is saved as Reached while the departure plays and as Passed when it ends. Reopening in
// between plays the departure again, since InitDefaultData does not look at Start's status.
void Window_BusTourGroup::RefreshStartGoUI() {
  ShowPanels(false, false, false);
  if (m_CurNotPassStationData) Bus()->ChangeStationStatus(m_CurNotPassStationData, Status::Reached);
  PlayState("Window_BusTourGroup_StartGo");
}

void Window_BusTourGroup::OnStartGoAnimEnd() {
  // The animation's end counts only while its own status is current; a late or repeated call would
  // otherwise move the trip on twice. The other end handlers guard themselves the same way.
  if (m_CurStatus != ECurStatus::StartGo) return;
  if (m_CurNotPassStationData) Bus()->ChangeStationStatus(m_CurNotPassStationData, Status::Passed);
  MoveOn();
}

void Window_BusTourGroup::RefreshNextStationUI() {
  ShowPanels(true, false, false);
  if (!m_CurNotPassStationData) return;
  const bool isService = m_CurNotPassStationData->stationType() == StationType::Service;
  m_KVTxt_NextStationName->SetText(m_CurNotPassStationData->GetStationName());
  m_KVImg_NextStationIcon->SetSprite(StationIcon(*m_CurNotPassStationData));
  // Only services have a background picture; for a spot the image is hidden, since StationIcon has
  // no background to give it.
  m_KVImg_NextStationBg->SetActive(isService);
  if (isService) m_KVImg_NextStationBg->SetSprite(StationIcon(*m_CurNotPassStationData, true));
  // Saved while the banner is still showing, so a window reopened from here on goes to the board
  // instead of the banner.
  Bus()->ChangeStationStatus(m_CurNotPassStationData, Status::Reached);
  PlayState("Window_BusTourGroup_NextStation");
}

void Window_BusTourGroup::OnNextStationAnimEnd() {
  if (m_CurStatus != ECurStatus::NextStation || !m_CurNotPassStationData) return;
  // A station that is not valid, or has no board data, is marked Passed right away: no board, no
  // reward and no small game.
  if (m_CurNotPassStationData->IsValidStation() && m_CurNotPassStationData->eliminateData()) {
    return ChangeStatus(ECurStatus::PerStationStart);
  }
  Bus()->ChangeStationStatus(m_CurNotPassStationData, Status::Passed);
  MoveOn();
}

// Sets up the board behind the start panel: the title and grid first, then the filling, and after
// that the routine that watches over refills. Play begins when the tap moves the status to
// InEliminate.
void Window_BusTourGroup::RefreshPerStationStartUI() {
  ShowPanels(false, true, false);
  m_Tran_StartBoard->SetActive(true);
  RefreshEliminateAreaTitleUI();
  RefreshEliminateAreaGridUI();
  FillGrid();
  StartRoutine("IfNotElimiteReFill", IfNotElimiteReFill());
  PlayState("Window_BusTourGroup_PerStationStart");
}

void Window_BusTourGroup::OnUIBtn_ClickStartEliminateClick() {
  // A second tap arrives when the status is already InEliminate and is ignored, so the check in
  // RefreshInEliminateUI is not started twice.
  if (m_CurStatus != ECurStatus::PerStationStart) return;
  ChangeStatus(ECurStatus::InEliminate);
}

void Window_BusTourGroup::RefreshInEliminateUI() {
  m_Tran_StartBoard->SetActive(false);
  PlayState("Window_BusTourGroup_InEliminate");
  PerEliminateCheck();
}

// Adds the station's rewards to the trip and notes them in m_BankedRewards, which
// RefreshPerStationSuccUI only displays. Rewards must be added here and not there, or they would
// count twice. Calling this again for the same station adds them again.
void Window_BusTourGroup::BankStationRewards() {
  m_BankedRewards.clear();
  const auto trip = Bus()->curInBusTourGroupData();
  if (!trip || !m_CurNotPassStationData) return;
  // The rate is per customer: a rate of 3 with 12 customers aboard adds 36. A zero rate adds
  // nothing and gets no line on the result panel.
  const int64_t rate = GetStationPerCusRate(m_CurNotPassStationData) * Bus()->inBusCusNum();
  if (rate > 0) {
    Bus()->AddGoodRate(rate);
    m_BankedRewards.emplace_back(GoodsID::ID_BusTGroupGoodRate, rate);
  }
  // Counts the valid stations won so far on this trip. The current one is included only if its
  // status was raised to at least TargetsMet before this call.
  const auto won = std::ranges::count_if(trip->inBusTourGroupStationDataL(), [](const auto& station) {
    return station->stationStatus() >= Status::TargetsMet && station->IsValidStation();
  });
  const auto& debrisList = Tuning<BusTourTuning>()->BusTGroupStationDebris;
  if (debrisList.empty()) return;
  // The number of wins is the index, held at the last entry. With three entries, 0 wins read entry
  // 0, 2 wins read entry 2, and 5 wins read entry 2 as well.
  const int64_t debris = LongAt(debrisList, std::min<int64_t>(won, std::ssize(debrisList) - 1));
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(trip->taStoreCfgID());
  if (debris > 0 && store && !store->BusTGroupAwardGoodsId.empty()) {
    Bus()->AddGetGoods(store->BusTGroupAwardGoodsId, debris);
    m_BankedRewards.emplace_back(store->BusTGroupAwardGoodsId, debris);
  }
}

void Window_BusTourGroup::AddEliminateAward(const std::string& goodsId, int64_t amount) {
  m_EliminateAwardPre->SetActive(false);
  const Ref<Sol_BusTourGroupEliminateAward> cell = Instantiate(m_EliminateAwardPre, m_Tran_EliminateAwardContent);
  cell->SetActive(true);
  cell->Init(goodsId, GoodsIcon(goodsId), amount);
  m_EliminateAwardL.push_back(cell);
}

void Window_BusTourGroup::RefreshPerStationSuccUI() {
  ShowPanels(false, false, true);
  // The last argument is false here and true when InitDefaultData restores a station on opening.
  if (const auto view = View())
    view->EntryEnterStation(StationTheme(m_CurNotPassStationData), m_CurNotPassStationData, false);
  DestroyCells(m_EliminateAwardL);
  for (const auto& [goodsId, amount] : m_BankedRewards) AddEliminateAward(goodsId, amount);
  // Emptied once shown, so that a later refresh of this panel does not list the same rewards
  // again.
  m_BankedRewards.clear();
  PlayState("Window_BusTourGroup_PerStationSuc");
  RefreshAwardUI();
}

void Window_BusTourGroup::OnPerStationSuccAnimEnd() {
  if (m_CurStatus == ECurStatus::PerStationSuc) ChangeStatus(ECurStatus::InSmallGame);
}

void Window_BusTourGroup::RefreshPerStationLoseUI() {
  ShowPanels(false, true, false);
  // Has to follow ShowPanels, which hides the tip. The board stays visible beneath it.
  m_Tran_LoseTip->SetActive(true);
  PlayState("Window_BusTourGroup_PerStationLose");
}

// A lost board ends the whole trip: the status goes straight to ArriveEnd and the remaining
// stations are not visited.
void Window_BusTourGroup::OnPerStationLoseAnimEnd() {
  if (m_CurStatus == ECurStatus::PerStationLose) ChangeStatus(ECurStatus::ArriveEnd);
}

// --- games and chats at a station

void Window_BusTourGroup::RefreshInSmallGameUI() {
  ShowPanels(false, false, false);
  if (!m_CurNotPassStationData) return;
  const int64_t base = GetStationPerCusRate(m_CurNotPassStationData) * Bus()->inBusCusNum();
  if (m_CurNotPassStationData->stationType() == StationType::Service) return StartServiceGame(base);
  if (m_CurNotPassStationData->stationType() != StationType::Spot) return PrepareToNext();
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(m_CurNotPassStationData->routeID());
  // A copy of the place's own questions, so that adding the shared pool does not alter the config.
  // One question is then drawn from both together.
  std::vector<std::string> pool = place ? place->TGroupAnswerCfgID : std::vector<std::string>();
  for (const std::string& id : Tuning<BusTourTuning>()->BusTourGroupAnswerCfgPools) pool.push_back(id);
  const std::string question = _GetRandElement(pool);
  const auto trip = Bus()->curInBusTourGroupData();
  const auto guide = trip ? GameDataMgr::TGCfgs()->GetConfig(trip->tgCfgID()) : nullptr;
  const bool asked = ProgressionService::AskAtStation(
      m_CurNotPassStationData->routeID(), question, guide ? guide->RoleID : "",
      Bind(this, [this](std::vector<GoodsItem> goods, int64_t goodRate) { OnChatEnd(std::move(goods), goodRate); }));
  // When no chat opens, its end is reported by hand with no goods, so the trip still goes on.
  if (!asked) OnChatEnd(std::nullopt, 0);
}

// Picks the game by the service's type and passes the base reward along. An unknown type or a
// missing trip skips the game and moves on.
void Window_BusTourGroup::StartServiceGame(int64_t base) {
  using Games = QTEService;
  const auto trip = Bus()->curInBusTourGroupData();
  const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(m_CurNotPassStationData->serviceID());
  const auto type = service ? ParseEnum<ESpotServiceType>(service->Type) : std::nullopt;
  if (!type || !trip) return PrepareToNext();
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(trip->tgCfgID());
  const std::string role = guide ? guide->RoleID : "";
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(trip->taStoreCfgID());
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(trip->taStoreCfgID());
  const auto onEnd = Bind(this, &Window_BusTourGroup::OnSmallGameEnd);
  const auto source = Games::EStartResource::BusTourGroup;
  switch (*type) {
    case ESpotServiceType::Food:
      // Without an area the pool is passed as absent, which differs from an empty list; the live
      // and shop games get an empty list in that case.
      Games::StartFood(source, base, area ? std::optional(area->QTEFoodPool) : std::nullopt, onEnd);
      break;
    case ESpotServiceType::Live:
      Games::StartLive(
          source, role, base, onEnd,
          store ? DistinctIds(store->QTELiveRoom, &QTELiveRoomIdsCfgs::QTELiveRoomID) : std::vector<std::string>());
      break;
    case ESpotServiceType::Buy:
      Games::StartShop(
          source, role, base, onEnd,
          area ? DistinctIds(area->QTEShopItem, &QTEShopItemIdsCfgs::QTEShopItemID) : std::vector<std::string>());
      break;
    default:
      // Takes every type not named above, so a newly added service type starts the singing game
      // until it has a case of its own.
      Games::StartSing(source, role, base, onEnd);
      break;
  }
}

void Window_BusTourGroup::OnSmallGameEnd(GoodsItem goods) {
  // The goods id only tells whether something was won; the count goes to the good rate whichever
  // goods it names. An empty id adds nothing, but the trip still moves on.
  if (!goods.GoodsID.empty() && Bus()->curInBusTourGroupData()) Bus()->AddGoodRate(goods.Count());
  PrepareToNext();
}

void Window_BusTourGroup::OnChatEnd(std::optional<std::vector<GoodsItem>> goods, int64_t goodRate) {
  // Absent goods mean that no chat took place, and then the good rate is ignored too. An empty
  // list still adds the good rate.
  if (goods && Bus()->curInBusTourGroupData()) {
    for (const GoodsItem& item : *goods) Bus()->AddGetGoods(item.GoodsID, item.Count());
    Bus()->AddGoodRate(goodRate);
  }
  PrepareToNext();
}

// The status test lets a station be left once: after MoveOn the status is no longer InSmallGame,
// so a second end report does nothing.
void Window_BusTourGroup::PrepareToNext() {
  if (m_CurStatus != ECurStatus::InSmallGame || !m_CurNotPassStationData) return;
  RefreshAwardUI();
  // The view is told before MoveOn, while m_CurNotPassStationData still names the station being
  // left.
  if (const auto view = View()) view->EntryOutStation(StationTheme(m_CurNotPassStationData), m_CurNotPassStationData);
  Bus()->ChangeStationStatus(m_CurNotPassStationData, Status::Passed);
  MoveOn();
}

// --- the end

void Window_BusTourGroup::RefreshArriveEndUI() {
  ShowPanels(false, false, false);
  if (const auto view = View()) view->EntryArriveEnd(false);
  PlayState("Window_BusTourGroup_ArriveEnd");
  // Marks the saved trip as ended. TryOpenResult refuses to open the result before this, and a
  // reopened window goes directly to the arrival.
  if (Bus()->curInBusTourGroupData()) Bus()->SetCurInBusTourGroupEnd();
}

void Window_BusTourGroup::OnArriveEndAnimEnd() { TryOpenResult(); }

// The result waits for three things: the trip marked as ended, no power in flight, and the view,
// if there is one, having arrived. m_ResultAsked remembers the request, so that
// TryConvertPowerToGoodRate can repeat it.
void Window_BusTourGroup::TryOpenResult() {
  const auto trip = Bus()->curInBusTourGroupData();
  if (m_ResultOpened || !trip || !trip->isEnd()) return;
  m_ResultAsked = true;
  // The ride's arrival spends the power left with a flight, and the flight's end asks again.
  if (m_PowerFlying) return;
  if (const auto view = View(); view && !view->arrived()) return;
  if (trip->power() > 0) TryConvertPowerToGoodRate();
  m_ResultOpened = true;
  Pop_BusTGroupResult::Open();
}

void Window_BusTourGroup::TryConvertPowerToGoodRate() {
  m_PowerFlying = false;
  const auto trip = Bus()->curInBusTourGroupData();
  if (trip && trip->power() > 0) {
    const float factor = ToFloat(Tuning<BusTourTuning>()->BusTGroupRemainPowerConvert);
    const int64_t power = trip->power();
    // The leftover power multiplies the good rate already earned, and fractions round up. With a
    // factor of 0.1, 7 power and a good rate of 25, it adds 17.5 rounded up to 18. With a good
    // rate of 0 nothing is added, yet the power is still spent.
    Bus()->AddGoodRate(CeilToLong(factor * static_cast<float>(power * trip->goodRate())));
    Bus()->ReleasePower(power);
    RefreshAwardUI();
    RefreshPowerUI();
  }
  if (m_ResultAsked) TryOpenResult();
}

// Gives the starting debris once per trip, guarded by a flag saved with the trip. The flag is set
// only when the goods were really added, so a missing store row leaves the award open for a later
// call.
void Window_BusTourGroup::TryGetStartTGDebris() {
  const auto trip = Bus()->curInBusTourGroupData();
  const int64_t debris = GameDataMgr::_AffectUserData()->addBusTGroupStartTGDebris();
  if (!trip || debris < 1 || trip->isGetStartAward()) return;
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(trip->taStoreCfgID());
  if (store && !store->BusTGroupAwardGoodsId.empty()) {
    Bus()->AddGetGoods(store->BusTGroupAwardGoodsId, debris);
    AddEliminateAward(store->BusTGroupAwardGoodsId, debris);
    Bus()->SetIsGetStartAward();
  }
  RefreshAwardUI();
}

// --- looks

int64_t Window_BusTourGroup::GetStationPerCusRate(const Station& station) {
  if (!station) return 0;
  const auto worldMap = GameDataMgr::_RouteUserData();
  if (station->stationType() == StationType::Spot) {
    return GameDataMgr::TAStoreCfgs()->GetTargetLvPerCusGoodRate(station->routeID(),
                                                                 worldMap->GetRouteLv(station->routeID()));
  }
  if (station->stationType() == StationType::Service) {
    return GameDataMgr::SpotServiceCfgs()->GetTargetLvPerCusGoodRate(station->serviceID(),
                                                                     worldMap->GetSpotServiceLv(station->serviceID()));
  }
  return 0;
}

// Spots have an icon but no background, services have both. Other stations and missing rows give
// an empty sprite.
Sprite Window_BusTourGroup::StationIcon(const InBusTourGroupStationDataArgs& station, bool background) {
  if (station.stationType() == StationType::Spot) {
    const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(station.routeID());
    return place && !background ? LoadSprite("travelspoticon", place->PlaceIcon) : Sprite();
  }
  if (station.stationType() == StationType::Service) {
    const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(station.serviceID());
    if (service) return LoadSprite("ui", background ? service->BgRes : service->IconRes);
  }
  return {};
}

Sprite Window_BusTourGroup::GoodsIcon(const std::string& goodsId) {
  const auto row = GameDataMgr::InBagItemCfgs()->GetConfig(goodsId);
  if (!row) return {};
  // Debris goods are drawn with their tag picture from the shared ui bundle; other goods name
  // their own bundle and icon.
  if (row->IsDebris()) return LoadSprite("ui", row->TagResName);
  return LoadSprite(row->ABName, row->IconResName);
}
