// The station's board inside the trip window: drawing it from the save, the taps, the refill and the reshuffle, and
// the power rules that decide whether the station is won or lost.

#include <numeric>

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameSettings.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/board/BusTourEliminateEle.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "minigames/bustour/scene/View_BusTourGroup.h"
#include "minigames/bustour/screens/BusTourCells.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr int64_t kSkillPower = 3;
// Caps only the icons that fly for a large group; the good rate itself is worked out separately in
// OnCellClick.
constexpr size_t kMostGoodRateIcons = 3;
constexpr float kFlyIconSize = 30;
constexpr float kFlyIconTime = 0.6f;

Shared<BusTourGroupUserData> Bus() { return GameDataMgr::_BusTourGroupUserData(); }

// Null when no trip is running or its store has no config, so callers test the result before they
// size a board from it.
Shared<TAStoreCfgsItem> TripStore() {
  const auto trip = Bus()->curInBusTourGroupData();
  return trip ? GameDataMgr::TAStoreCfgs()->GetConfig(trip->taStoreCfgID()) : nullptr;
}

Ref<Slot_ViewBusTourGroupCharacter> Riders() {
  return ViewMgr::Instance()->FindSlot_BusTourGroup<Slot_ViewBusTourGroupCharacter>(ESlotViewBusTourGroup::Character);
}

}  // namespace

// --- drawing

void Window_BusTourGroup::RefreshPowerUI() {
  const auto trip = Bus()->curInBusTourGroupData();
  if (!trip) return;
  m_KVTxt_Power->SetText(std::to_string(trip->power()));
  // The mask covers the button once no ad refill is left. A tap that still gets through is
  // answered with a message in OnUIBtn_AddPowerClick.
  m_Tran_AddPowerMask->SetActive(trip->GetCanAdAddPowerCount() < 1);
}

// Target cells are reused between stations: the list only grows, and surplus cells are hidden.
// Going from three targets to two re-inits the first two cells and switches off the third.
void Window_BusTourGroup::RefreshEliminateAreaTitleUI() {
  RefreshPowerUI();
  const auto board = m_CurNotPassStationData ? m_CurNotPassStationData->eliminateData() : nullptr;
  m_TargetPre->SetActive(false);
  size_t shown = 0;
  if (board) {
    for (const auto& [kind, count] : board->eliminateTargetDic()) {
      if (shown == m_TargetEliminateCell.size()) {
        m_TargetEliminateCell.push_back(Instantiate(m_TargetPre, m_Tran_EliminateTarget));
      }
      const Ref<Sol_BusTourGroupProperty> cell = m_TargetEliminateCell[shown++];
      cell->SetActive(true);
      cell->Init(kind, m_CurNotPassStationData, Ref<Window_BusTourGroup>(this));
    }
  }
  for (size_t i = shown; i < m_TargetEliminateCell.size(); ++i) m_TargetEliminateCell[i]->SetActive(false);
}

// Builds empty cells only; FillGrid puts the pieces in. m_EliminateGridDic and m_GridOrder must
// hold the same cells, so both are cleared and filled together here. m_GridOrder runs column by
// column, top row first, because y grows upwards.
void Window_BusTourGroup::RefreshEliminateAreaGridUI() {
  for (const auto& cell : m_GridOrder) {
    if (cell) Destroy(cell->node());
  }
  m_GridOrder.clear();
  m_EliminateGridDic.clear();
  m_GridPre->SetActive(false);
  const auto store = TripStore();
  if (!store) return;
  const BusTourCellPos size = BusTourBoardSize(*store);
  if (size.x < 1) return;
  const Vector2 cellSize = m_GridPre->node()->Size();
  const float w = cellSize.x, h = cellSize.y;
  const auto columns = static_cast<float>(size.x), rows = static_cast<float>(size.y);
  for (int x = 0; x < size.x; ++x) {
    for (int y = size.y - 1; y >= 0; --y) {
      const Ref<Sol_EliminateGrid> cell = Instantiate(m_GridPre, m_Tran_GridContent);
      cell->SetActive(true);
      // Centres the grid on its parent. With five columns 100 wide, x = 0 lands at 0 - 250 + 50 =
      // -200 and x = 4 at 400 - 250 + 50 = 200.
      cell->node()->SetLocalPosition(Vector2(w * static_cast<float>(x) - w * columns / 2 + w / 2,
                                             h * static_cast<float>(y) - h * rows / 2 + h / 2));
      m_EliminateGridDic[{x, y}] = cell;
      m_GridOrder.push_back(cell);
      cell->Init(x, y, Ref<Window_BusTourGroup>(this), Bind(this, &Window_BusTourGroup::OnCellClick));
    }
  }
}

// Returns null, leaving the cell as it was, when the kind has no entry in m_EliminateInfoL or its
// template lacks the piece component. Callers that use the result must test it.
Ref<BaseBusTourEliminateEle> Window_BusTourGroup::SpawnPiece(const BusTourPiece& piece,
                                                             const Ref<Sol_EliminateGrid>& cell) {
  const EliminateEleInfo* info = GetEliminateEleInfo(piece.type);
  if (!info) {
    Log::w("BusTour", "No piece template for " + EnumName(piece.type));
    return nullptr;
  }
  const Ref<Node> made = InstantiateFrom("ui", info->m_ElePre, cell->node());
  const Ref<BaseBusTourEliminateEle> ele = made ? made->GetComponent<BaseBusTourEliminateEle>() : nullptr;
  if (!ele) return nullptr;
  made->SetLocalPosition(Vector2(0, 0));
  ele->Init(Ref<Window_BusTourGroup>(this));
  // Goods pieces carry their goods id in extra[0] and the amount as text in extra[1]. A missing or
  // unreadable amount becomes 0. MoveGridCellAndFillEmpty writes the same order back.
  if (const auto goods = ele.As<EliminateEle_Goods>()) {
    goods->SetGoodsInfo(piece.extra.empty() ? "" : piece.extra[0],
                        piece.extra.size() > 1 ? ParseInteger(piece.extra[1]).value_or(0) : 0);
  }
  cell->SetBaseBusTourEliminateEle(ele);
  return ele;
}

void Window_BusTourGroup::FillGrid() {
  const auto board = m_CurNotPassStationData ? m_CurNotPassStationData->eliminateData() : nullptr;
  if (!board) return;
  for (const auto& saved : board->eliminateGridDataL()) {
    const auto cell = m_EliminateGridDic.find({static_cast<int>(saved.m_X), static_cast<int>(saved.m_Y)});
    // A saved position outside the grid now on screen is skipped.
    if (cell == m_EliminateGridDic.end()) continue;
    // Cleared first so that a second fill, as after a reshuffle, does not put a new piece on top
    // of an old one.
    cell->second->ClearCell();
    SpawnPiece({saved.m_EleType, saved.m_ExtraArgs}, cell->second);
  }
}

void Window_BusTourGroup::ClearGridCell() {
  for (const auto& cell : m_GridOrder) cell->ClearCell();
}

// A snapshot taken from the pieces on screen, not from the save. It holds kinds only, without
// goods details, and leaves cells with no piece unset. Without a store the board is 0 by 0.
BusTourBoard Window_BusTourGroup::CurBoard() const {
  const auto store = TripStore();
  const BusTourCellPos size = store ? BusTourBoardSize(*store) : BusTourCellPos{};
  BusTourBoard board(size.x, size.y);
  for (const auto& cell : m_GridOrder) {
    if (cell->eliminateEle && board.Contains(cell->pos())) {
      board.Set(cell->pos(), BusTourPiece{cell->eliminateEle->eliminate(), {}});
    }
  }
  return board;
}

bool Window_BusTourGroup::CheckIsInTarget() const {
  const auto board = m_CurNotPassStationData ? m_CurNotPassStationData->eliminateData() : nullptr;
  if (!board) return false;
  // Counts may run past the target, hence >=. A station with an empty target list counts as met at
  // once.
  return std::ranges::all_of(board->eliminateTargetDic(), [&board](const auto& target) {
    return board->GetTargetTypeAreadyEliminateCount(target.first) >= target.second;
  });
}

bool Window_BusTourGroup::IsBoardBusy() const {
  // The two flags cover the waits inside the refill and reshuffle routines, when every piece may
  // already look at rest.
  return m_Refilling || m_Reshuffling || std::ranges::any_of(m_GridOrder, [](const Ref<Sol_EliminateGrid>& cell) {
           return !cell->eliminateEle || !cell->eliminateEle->IsAtRest();
         });
}

// --- a tap

void Window_BusTourGroup::OnCellClick(Ref<Sol_EliminateGrid> tapped) {
  // Taps are dropped while pieces move, because the group is worked out from the pieces' present
  // cells and the refill is about to save them.
  if (m_CurStatus != ECurStatus::InEliminate || IsBoardBusy() || !m_CurNotPassStationData) return;
  const BusTourBoard board = CurBoard();
  const BusTourBoard::Cells group = board.Clearable(tapped->pos());
  if (group.empty()) {
    // Clearable gave nothing, so the refusal plays on the joined group instead. This path returns
    // before ReleasePower, so a wrong tap costs no power.
    for (const BusTourCellPos pos : board.Group(tapped->pos())) m_EliminateGridDic.at(pos)->CantEliminate();
    StartRoutine(DelayPlayEliminateWrongSound());
    UIMgr::ShowMessageCenter("Window_BusTourGroup_1013", 1);
    return;
  }
  // The target test comes first so that no power is spent once the station is won. Past this line
  // the tap is paid for and must clear its group.
  if (CheckIsInTarget() || !Bus()->ReleasePower(1)) return;
  if (const auto riders = Riders()) {
    riders->ShowTGElimateChat();
    riders->ShowCusElimateChat();
  }
  std::vector<Vector3> positions;
  for (const BusTourCellPos pos : group) {
    const Ref<Sol_EliminateGrid> cell = m_EliminateGridDic.at(pos);
    positions.push_back(cell->node()->Position());
    cell->ElimiteCell();
  }
  StartRoutine(DelayPlayEliminateSound());

  const int64_t pieces = std::ssize(group);
  // Groups above the smallest size also earn good rate. For a rate of 3 per customer, 5 customers,
  // 6 pieces and a ratio of 0.5, the base is 3 * 5 * 5 = 75 and 37.5 is rounded up to 38.
  if (pieces > BusTourBoard::kSmallestGroup) {
    const float ratio = ToFloat(Tuning<BusTourTuning>()->BusTGroupEliminateGoodRateRatio);
    const int64_t base = GetStationPerCusRate(m_CurNotPassStationData) * Bus()->inBusCusNum() * (pieces - 1);
    const int64_t amount = CeilToLong(ratio * static_cast<float>(base));
    if (amount > 0) {
      std::vector<Vector3> from;
      std::vector<size_t> indices(positions.size());
      std::iota(indices.begin(), indices.end(), size_t{0});
      for (size_t index : _GetRandElement(indices, static_cast<int>(kMostGoodRateIcons))) {
        from.push_back(positions.at(index));
      }
      // Added before the icons take off, so the flight is display only and cutting it short loses
      // nothing.
      Bus()->AddGoodRate(amount);
      FlyMoreElimateAward(from);
    }
  }
  RefreshAwardUI();
  RefreshPowerUI();
  // The win is recorded and its rewards banked within the tap. The change to PerStationSuc waits
  // for PerEliminateCheck at the end of the refill, so leaving during the animation does not lose
  // the win.
  if (CheckIsInTarget()) {
    Bus()->ChangeStationStatus(m_CurNotPassStationData, EBusStationStatus::TargetsMet);
    BankStationRewards();
  }
  StartRoutine("MoveGridCellAndFillEmpty", MoveGridCellAndFillEmpty());
}

void Window_BusTourGroup::FlyMoreElimateAward(const std::vector<Vector3>& positions) {
  for (const Vector3& start : positions) {
    const Ref<Node> icon = Instantiate(m_KVImg_GoodRate->node(), m_Tran_FxContent);
    icon->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon->SetSize(Vector2(kFlyIconSize, kFlyIconSize));
    icon->SetLocalScale(2);
    icon->SetPosition(start);
    const Sequence flight =
        Sequence::Create()
            .Append(Tween::Move(icon, m_KVImg_GoodRate->node()->Position(), kFlyIconTime).SetEase(Ease::Linear))
            .Join(Tween::Scale(icon, 1, kFlyIconTime).SetEase(Ease::Linear));
    // Held in m_SeqL while it runs; the completion handler takes it out again before destroying
    // the icon.
    m_SeqL.push_back(flight);
    flight.OnComplete(Bind(this, [this, icon, flight] {
      std::erase(m_SeqL, flight);
      if (icon) Destroy(icon);
      RefreshAwardUI();
    }));
  }
}

Routine Window_BusTourGroup::DelayPlayEliminateSound() {
  co_await WaitSeconds(m_EliminateSoundDelay);
  MAudioMgr::Instance()->PlaySound("SoundEffect_MatchGame_Match", "sounds");
}

Routine Window_BusTourGroup::DelayPlayEliminateWrongSound() {
  co_await WaitSeconds(m_EliminateWrongSoundDelay);
  MAudioMgr::Instance()->PlaySound("SoundEffect_QTE_Wrong", "sounds");
}

// Positions without a cell are dropped, which lets callers pass neighbours beyond the edge.
std::vector<Ref<Sol_EliminateGrid>> Window_BusTourGroup::ToGrids(const BusTourBoard::Cells& cells) const {
  std::vector<Ref<Sol_EliminateGrid>> grids;
  for (const BusTourCellPos pos : cells) {
    if (const auto found = m_EliminateGridDic.find(pos); found != m_EliminateGridDic.end())
      grids.push_back(found->second);
  }
  return grids;
}

std::vector<Ref<Sol_EliminateGrid>> Window_BusTourGroup::GetSameConnectCellGrid(
    const Ref<Sol_EliminateGrid>& cell, std::vector<Ref<Sol_EliminateGrid>>& visited) const {
  const auto group = ToGrids(CurBoard().Group(cell->pos()));
  for (const auto& grid : group) {
    // `visited` only collects cells, without duplicates; it does not limit the search.
    if (std::ranges::find(visited, grid) == visited.end()) visited.push_back(grid);
  }
  // A cell with no group still comes back as a group of one.
  return group.empty() ? std::vector{cell} : group;
}

std::vector<Ref<Sol_EliminateGrid>> Window_BusTourGroup::GetCrossCellGrid(const Ref<Sol_EliminateGrid>& cell) const {
  return ToGrids(CurBoard().Cross(cell->pos()));
}

std::vector<Ref<Sol_EliminateGrid>> Window_BusTourGroup::GetAroundFourGrid(const Ref<Sol_EliminateGrid>& cell) const {
  const auto [x, y] = cell->pos();
  // No edge checks are needed because ToGrids filters. The corner (0, 0) yields at most (1, 0) and
  // (0, 1).
  return ToGrids({{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
}

// --- refill and reshuffle

Routine Window_BusTourGroup::MoveGridCellAndFillEmpty() {
  // Set before the first wait and cleared on both ways out; if it stayed set, IsBoardBusy would
  // refuse every later tap.
  m_Refilling = true;
  co_await WaitSeconds(m_EliminateEleDownDely);
  const auto store = TripStore();
  const auto saved = m_CurNotPassStationData ? m_CurNotPassStationData->eliminateData() : nullptr;
  if (!store || !saved) {
    m_Refilling = false;
    co_return;
  }
  // Settles which cell owns which piece before anything is drawn falling. The loop below relies on
  // this: a cell still empty afterwards needs a new piece.
  for (const auto& [pos, cell] : m_EliminateGridDic) cell->TryMoveCellToDownEmptyGrid();

  // Shared because the landing callbacks and the wait below both use the count, and a callback may
  // outlive this routine.
  auto moving = MakeShared<int>(0);
  std::vector<Ref<BaseBusTourEliminateEle>> added;
  BusTourGroupEliminateDataArgs::Cells record;
  for (const auto& cell : m_GridOrder) {
    if (!cell->eliminateEle) {
      const BusTourPiece piece = DrawBusTourPiece(*store);
      if (const auto ele = SpawnPiece(piece, cell)) {
        // Hidden until the old pieces have landed, then shown by PlaySpawn.
        ele->node()->SetActive(false);
        added.push_back(ele);
      }
      record.push_back({cell->m_X, cell->m_Y, piece.type, piece.extra});
      continue;
    }
    const Ref<BaseBusTourEliminateEle> ele = cell->eliminateEle.Get();
    std::vector<std::string> extra;
    if (const auto goods = ele.As<EliminateEle_Goods>()) {
      extra = {goods->m_GoodsId, std::to_string(goods->m_GoodsAmount)};
    }
    record.push_back({cell->m_X, cell->m_Y, ele->eliminate(), extra});
    // Raised before MoveToGrid so that a piece with no distance to cover, which may report at
    // once, cannot take the count below its true value. Each old piece is counted, moved or not.
    ++*moving;
    ele->MoveToGrid([moving] { --*moving; });
  }
  // Saves the settled board before the falls finish, so a trip reopened halfway shows the final
  // layout.
  Bus()->ChangeEliminateGridData(saved, std::move(record));
  co_await WaitUntil([moving] { return *moving <= 0; });
  for (const auto& ele : added) {
    if (ele) ele->PlaySpawn();
  }
  // Must finish before PerEliminateCheck, so that play resumes on a board that has a move, unless
  // the reshuffle was refused.
  co_await IfNotElimiteReFill();
  m_Refilling = false;
  RefreshEliminateAreaTitleUI();
  // The status may have changed during the waits above.
  if (m_CurStatus == ECurStatus::InEliminate) PerEliminateCheck();
}

Routine Window_BusTourGroup::IfNotElimiteReFill() {
  const auto trip = Bus()->curInBusTourGroupData();
  m_Reshuffling = true;
  // Loops because a reshuffled board can be stuck as well; a refused reshuffle ends it.
  while (trip && m_CurNotPassStationData && !CheckHaveAnyEliminateEle()) {
    if (!ReshuffleStuckBusTourBoard(m_CurNotPassStationData, trip->taStoreCfgID())) break;
    UIMgr::ShowMessageCenter("Window_BusTourGroup_1009");
    // The reshuffle works on the station's saved data, so the screen is emptied and drawn again
    // from there.
    ClearGridCell();
    FillGrid();
    for (const auto& cell : m_GridOrder) {
      if (cell->eliminateEle) cell->eliminateEle->PlaySpawn();
    }
    co_await WaitSeconds(1);
  }
  m_Reshuffling = false;
}

// --- power

void Window_BusTourGroup::PerEliminateCheck() {
  // Runs after each refill and again when the ad offer closes. The order decides the outcome:
  // targets first, so a last tap that spends the final power still wins, then remaining power, the
  // skill, an ad offer, and only then the loss.
  if (m_CurStatus != ECurStatus::InEliminate || !m_CurNotPassStationData) return;
  const auto trip = Bus()->curInBusTourGroupData();
  if (!trip) return;
  if (CheckIsInTarget()) return ChangeStatus(ECurStatus::PerStationSuc);
  if (trip->power() > 0) return;
  // The skill helps only while its trigger count is below one, and no number is drawn after that.
  // The chance is a percentage: at 25, a draw of 24 grants power and 25 does not.
  if (trip->addPowerSkillTriggerCount() < 1 &&
      Random::Range(0, 100) < GameDataMgr::_AffectUserData()->addBusTGroupPowerPCT()) {
    Bus()->AddPower(kSkillPower);
    Bus()->AddSkillAddPowerCount(1);
    RefreshPowerUI();
    ServiceSkillTypeCfgs::Announce(EServiceSkillType::AddBusTGroupPower);
  }
  if (trip->power() > 0) return;
  if (trip->GetCanAdAddPowerCount() > 0) {
    // Counted when the offer appears, not when the ad is watched. Declining uses it up, so the
    // check repeated on closing moves on towards the loss instead of offering the same refill
    // again.
    Bus()->AddOpenAdAddPowerPopCount(1);
    RefreshPowerUI();
    OpenAdAddPowerPop(Bind(this,
                           [this] {
                             Bus()->AddPower(Tuning<BusTourTuning>()->BusTGroupADAddPower);
                             RefreshPowerUI();
                           }),
                      Bind(this, &Window_BusTourGroup::PerEliminateCheck));
    return;
  }
  // Passed is also the status of a lost station; it is saved before the losing screen starts.
  Bus()->ChangeStationStatus(m_CurNotPassStationData, EBusStationStatus::Passed);
  ChangeStatus(ECurStatus::PerStationLose);
}

void Window_BusTourGroup::OnUIBtn_AddPowerClick() {
  const auto trip = Bus()->curInBusTourGroupData();
  if (!trip) return;
  if (trip->GetCanAdAddPowerCount() < 1) return UIMgr::ShowMessageCenter("Window_BusTourGroup_1011", 1);
  OpenAdAddPowerPop(
      Bind(this,
           [this] {
             // Asked again when the ad pays out, since the trip may have ended or the allowance
             // run out while the offer was open. Unlike the automatic offer, this one is counted
             // only when the reward is given.
             if (!Bus()->curInBusTourGroupData() || Bus()->curInBusTourGroupData()->GetCanAdAddPowerCount() < 1) {
               return;
             }
             Bus()->AddOpenAdAddPowerPopCount(1);
             Bus()->AddPower(Tuning<BusTourTuning>()->BusTGroupADAddPower);
             RefreshPowerUI();
           }),
      {});
}

void Window_BusTourGroup::OpenAdAddPowerPop(Action<> onAdReward, Action<> onAdPopClose) {
  StoreDialogs::OpenSingleOffer()
      ->SetTitle("Pop_ADAddBusTGroupPower_1001")
      .SetTip("Pop_ADAddBusTGroupPower_1002")
      .SetAdBtnTxt("Pop_ADAddBusTGroupPower_1003")
      .SetIllustrationsSprite("ui", "Illu_Map_Events")
      .SetADBtnStandByEffect(UIStandby::Breath)
      .SetGoodsInfo(std::vector{GoodsItem(GoodsID::ID_BusTGroupPower, Tuning<BusTourTuning>()->BusTGroupADAddPower)})
      .SetAdClickCallBack(Keep(this,
                               [onAdReward](Ref<SingleOffer> popup) {
                                 AdsPlayMgr::Reward()->Play(
                                     [onAdReward, popup] {
                                       // The reward comes before Close because the close callback
                                       // may be PerEliminateCheck, which must already see the new
                                       // power. Either callback may be empty.
                                       if (onAdReward) onAdReward();
                                       if (popup) popup->Close();
                                     },
                                     EADReson::旅行团增加体力);
                               }))
      .SetOnCloseCallBack(Keep(this,
                               [onAdPopClose](Ref<SingleOffer>) {
                                 if (onAdPopClose) onAdPopClose();
                               }))
      .RefreshUI();
}
