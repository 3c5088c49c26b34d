/*
 * Shows one side's board and answers questions about it for the match and the skills. The shared
 * state is the map from position to cell: SpawnGrid builds it, so it must run before records are
 * filled in, pieces fall or cells are asked for. Each cell holds at most one piece, and rule
 * questions are answered by copying the pieces into a TourneyBoard and turning the resulting
 * positions back into cells. Falling changes the cells first and leaves the movement on screen to
 * a separate call. Taps and the skills of cleared pieces go to the procedure controller above the
 * board.
 */
#include "tourney/board/TourneyGridCtrl.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/RandomPicks.h"
#include "engine/animation/Animator.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/So_TourneySkillIcon.h"
#include "tourney/skills/TourneySkillBase.h"
#include "ui/AnimatorEventCT.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Sol_TourneyGrid)
REGISTER(Sol_TourneyEleCell)
REGISTER(Sol_TourneyFlyTarget)
REGISTER(TourneyGridCtrl)

namespace {

constexpr char kGridTag[] = "Tourney";
// Shared by the resize and the move of a flying icon, so both end together.
constexpr float kFlyTime = 0.5f;
constexpr float kEnemyIconScale = 1.8867925f;

std::string BgSprite(ETourneyEleType type) {
  switch (type) {
    case ETourneyEleType::Property1:
      return "TourGuide_Knowledge_GridBg";
    case ETourneyEleType::Property2:
      return "TourGuide_Eloquence_GridBg";
    case ETourneyEleType::Property3:
      return "TourGuide_PhysicalStrength_GridBg";
    case ETourneyEleType::Property4:
      return "TourGuide_Default_GridBg";
  }
  // A value outside the cases gives an empty name. RefreshUI then logs a warning and leaves the
  // image as it was.
  return "";
}

std::string IconSprite(ETourneyEleType type) {
  switch (type) {
    case ETourneyEleType::Property1:
      return "TourGuide_Knowledge_GridIcon";
    case ETourneyEleType::Property2:
      return "TourGuide_Eloquence_GridIcon";
    case ETourneyEleType::Property3:
      return "TourGuide_PhysicalStrength_GridIcon";
    case ETourneyEleType::Property4:
      return "TourGuide_Default_GridIcon";
  }
  return "";
}

}  // namespace

// --- Sol_TourneyGrid

void Sol_TourneyGrid::Init(const Ref<TourneyGridCtrl>& board, TourneyCellPos pos) {
  gridCtrl = board;
  v2I = pos;
  // The name carries column and row, so the cell at {3, 1} is called Grid_3_1.
  node()->SetName(MString::Format("Grid_{0}_{1}", pos.x, pos.y));
  eleCell = nullptr;
}

bool Sol_TourneyGrid::isSelfGrid() const { return gridCtrl->isSelfGridCtrl(); }

// Changes only who holds the piece: its place on screen stays until SetElePos or
// MoveElePosInCurGrid is called. A cell that held the piece before is not emptied here, so the
// caller must do that, as TrySetCellToDownEmptyGrid does. A null piece empties the cell.
void Sol_TourneyGrid::SetEleCell(const Ref<Sol_TourneyEleCell>& piece, bool destroyOld) {
  // Setting the piece the cell already holds must not destroy it, hence the comparison.
  if (eleCell && destroyOld && eleCell.Get() != piece) Destroy(eleCell->node());
  eleCell = piece;
  if (!piece) return;
  piece->curInGrid = Ref<Sol_TourneyGrid>(this);
  piece->node()->SetName(MString::Format("Ele_{0}_{1}", v2I.x, v2I.y));
}

void Sol_TourneyGrid::SetElePos() {
  if (eleCell) eleCell->node()->SetPosition(node()->Position());
}

void Sol_TourneyGrid::MoveElePosInCurGrid(Action<> done, float speed) {
  // An empty cell reports done at once, so a caller that waits for one callback per cell is not
  // held up.
  if (!eleCell) return done();
  eleCell->MovePos(node()->Position(), std::move(done), speed);
}

// Row 0 is the bottom, and the search starts there, so the first empty cell found is the lowest.
// With y = 3, row 0 taken and row 1 empty, the piece goes to row 1. Row 2 is not looked at, so
// lower pieces have to drop first if the order in the column is to hold.
OptionalRef<Sol_TourneyGrid> Sol_TourneyGrid::TrySetCellToDownEmptyGrid() {
  if (!eleCell) return nullptr;
  for (int below = 0; below < v2I.y; ++below) {
    const auto target = gridCtrl->GetTargetGrid({v2I.x, below});
    if (!target || target->eleCell) continue;
    target->SetEleCell(eleCell.Get(), false);
    // Cleared only after the target has taken the piece, because this reference is what hands it
    // over.
    eleCell = nullptr;
    return target;
  }
  return nullptr;
}

// The cell is emptied before the animation starts, so the rules see it as free while the piece is
// still fading out, and a second call cannot clear the same piece twice. The rest waits for the
// end of the animation: the skill is handed on, the caller is told, and the piece is destroyed.
void Sol_TourneyGrid::EliminateEle(Action<int, std::string, Ref<Sol_TourneyGrid>> done) {
  const Ref<Sol_TourneyEleCell> piece = eleCell.Get();
  eleCell = nullptr;
  const Ref<Sol_TourneyGrid> self(this);
  // An empty cell still calls back, at once, with Property4 and no skill. The caller can't tell it
  // from a plain Property4 piece by these values.
  if (!piece) return done(static_cast<int>(ETourneyEleType::Property4), "", self);
  const auto finish = [piece, self, done] {
    if (!piece) return;
    // The skill reaches the procedure controller before done runs, so whatever done sets off can
    // already count on it.
    if (!piece->m_SkillID.empty() && self->gridCtrl->procedureCtrl()) {
      TourneyWaitReleaseEleSkillInfo info;
      info.skillID = piece->m_SkillID;
      info.releaseGrid = self;
      self->gridCtrl->procedureCtrl()->AddWaiteReleaseEleSkill(info);
    }
    done(static_cast<int>(piece->eleType), piece->m_SkillID, self);
    // Comes last because the type and skill passed to done are read from the piece.
    Destroy(piece->node());
  };
  piece->Eliminate(Keep(piece, finish));
}

// --- Sol_TourneyEleCell

void Sol_TourneyEleCell::Init(const Ref<TourneyGridCtrl>& board, ETourneyEleType type, std::string skillId,
                              ETourneyEleStatus status) {
  gridCtrl = board;
  eleType = type;
  m_SkillID = std::move(skillId);
  eleStatus = status;
  // SetEleCell fills this in, so a piece has to be initialised before it is put into a cell.
  curInGrid = nullptr;
  SetOnClick(m_UIBtn, Bind(this, &Sol_TourneyEleCell::OnUIBtnClick), "SoundEffect_Click");
}

// Can be called again after the type or skill has changed: the images are set anew, and the skill
// icon is kept if it came from the same prefab.
void Sol_TourneyEleCell::RefreshUI() {
  const std::string bg = BgSprite(eleType);
  const std::string icon = IconSprite(eleType);
  if (bg.empty()) {
    Log::w(kGridTag, MString::Format("属性为:{0} 的大奖赛棋子未查找到对应的背景资源", EnumName(eleType)));
  } else {
    m_KVImg_Bg->SetSprite(LoadSprite("ui", bg));
  }
  if (icon.empty()) {
    Log::w(kGridTag, MString::Format("属性为:{0} 的大奖赛棋子未查找到对应的Icon资源", EnumName(eleType)));
  } else {
    m_KVImg_Icon->SetSprite(LoadSprite("ui", icon));
  }
  const auto skill = m_SkillID.empty() ? nullptr : GameDataMgr::TourneySkillCfgs()->GetConfig(m_SkillID);
  // A skill counts here only if its config exists and names a prefab. Otherwise the plain property
  // icon stays visible, even though the piece still carries its skill ID.
  const bool hasSkill = skill && !skill->PrefabRes.empty();
  m_KVImg_Icon->SetActive(!hasSkill);
  m_Tran_SkillContent->SetActive(hasSkill);
  if (!hasSkill) return;
  if (m_SkillGo && m_SkillGo->Name() != skill->PrefabRes) {
    Destroy(m_SkillGo.Get());
    m_SkillGo = nullptr;
  }
  if (!m_SkillGo) {
    m_SkillGo = InstantiateFrom("ui", skill->PrefabRes, m_Tran_SkillContent);
    if (m_SkillGo) {
      m_SkillGo->SetActive(true);
      // The check above compares this name on the next refresh to see whether the icon still fits
      // the skill.
      m_SkillGo->SetName(skill->PrefabRes);
      if (const auto icon = m_SkillGo->GetComponent<So_TourneySkillIcon>()) icon->Init(m_SkillID);
    }
  }
}

void Sol_TourneyEleCell::PlaySpawnAnim() {
  if (m_Anim) m_Anim->Play("TourneyEleCell_Animation_Start", 0);
}

void Sol_TourneyEleCell::PlayCantEliminateAnim() {
  if (m_Anim) m_Anim->Play("TourneyEleCell_Animation_Wrong", 0);
}

// Without an animator or its event, done runs before this method returns, so callers must be ready
// for an immediate callback.
void Sol_TourneyEleCell::Eliminate(Action<> done) {
  const Ref<AnimatorEventCT> event =
      m_Anim ? AnimatorEventCT::NewCT(m_Anim.Get(), "TourneyEleCell_Animation_Match") : nullptr;
  if (!event) return done();
  event->SetAnimEvent(std::move(done))->Play();
}

void Sol_TourneyEleCell::MovePos(Vector3 target, Action<> done, float speed) {
  // Only the distance in the plane sets the duration; a difference in depth adds no time.
  const float distance = glm::distance(Vector2(target), Vector2(node()->Position()));
  // Speed is in units per second: 160 units at 800 take 0.2 seconds. Zero is replaced to avoid a
  // division by zero; 80 units would then take 8,000,000 seconds, so the piece in effect stands
  // still.
  const float seconds = distance / (speed == 0 ? 0.00001f : speed);
  Tween move = Tween::Move(node(), target, seconds).SetEase(Ease::Linear);
  m_TweenerL.push_back(move);
  move.OnComplete(Bind(this, [this, move, done] {
    // The finished tween leaves the list before done runs, so the list holds just the moves still
    // under way, even if done starts the next one.
    std::erase(m_TweenerL, move);
    done();
  }));
}

void Sol_TourneyEleCell::OnDestroyed() {
  // Running moves hold this node and must stop before it goes.
  for (Tween& tween : m_TweenerL) tween.Kill();
  m_TweenerL.clear();
  Base::OnDestroyed();
}

void Sol_TourneyEleCell::OnUIBtnClick() {
  // The piece judges nothing itself. A tap is passed on as it is, and is ignored on a board that
  // stands under no procedure controller.
  if (gridCtrl && gridCtrl->procedureCtrl()) gridCtrl->procedureCtrl()->OnEleTapped(Ref<Sol_TourneyEleCell>(this));
}

// --- Sol_TourneyFlyTarget

void Sol_TourneyFlyTarget::Init(const Ref<Sol_TourneyGrid>& start, const Ref<Sol_TourneyTarget>& target, int property) {
  m_StartGrid = start;
  m_FromTarget = target;
  m_TargetTypeInt = property;
  m_KVImg_Icon->SetSprite(LoadSprite("ui", TGCfgs::GetTGPropertyTypeIconRes(static_cast<ETGPropertyType>(property))));
}

// Needs Init first, since start and target are read here. The icon begins with the place and size
// of the cleared cell and takes on those of the target's icon.
void Sol_TourneyFlyTarget::FlyToTarget(Action<> arrived) {
  node()->SetPosition(m_StartGrid->node()->Position());
  node()->SetSize(m_StartGrid->node()->Size());
  const Ref<Node> targetIcon = m_FromTarget->iconNode();
  Vector2 size = targetIcon->Size();
  // Icons from a board that is not the player's end larger than the target's icon: one 40 wide
  // gives about 75.5.
  if (!m_StartGrid->isSelfGrid()) size = size * kEnemyIconScale;
  Sequence fly = Sequence::Create()
                     .Append(Tween::Resize(node(), size, kFlyTime))
                     .Join(Tween::Move(node(), targetIcon->Position(), kFlyTime).SetEase(Ease::Linear));
  m_SeqL.push_back(fly);
  fly.OnComplete(Keep(this, [this, fly, arrived] {
    std::erase(m_SeqL, fly);
    // The caller is told while the icon still exists; the icon destroys itself only afterwards.
    arrived();
    Destroy(node());
  }));
}

void Sol_TourneyFlyTarget::OnDestroyed() {
  for (Sequence& sequence : m_SeqL) sequence.Kill();
  m_SeqL.clear();
  Base::OnDestroyed();
}

// --- TourneyGridCtrl

Ref<TourneyProcedureCtrl> TourneyGridCtrl::procedureCtrl() const {
  return node()->GetComponentInParent<TourneyProcedureCtrl>();
}

// A board under no player panel counts as not the player's, so sideData gives it the enemy's
// record.
bool TourneyGridCtrl::isSelfGridCtrl() const {
  const auto panel = node()->GetComponentInParent<TourneyEliminatePlayer>();
  return panel && !panel->isEnemy();
}

Shared<TourneySideUserDataArgs> TourneyGridCtrl::sideData() const {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto round = run ? run->GetCurCompeteData() : nullptr;
  // No run or no current round gives null, which callers have to check.
  if (!round) return nullptr;
  return isSelfGridCtrl() ? round->selfData() : round->enemyData();
}

// Can be called again to start over, and leaves every cell empty; the pieces come from
// FillGridByData.
void TourneyGridCtrl::SpawnGrid() {
  for (auto& [pos, grid] : gridDic) {
    if (!grid) continue;
    // Pieces are children of m_EleContent, not of their cell, so destroying the cell alone would
    // leave them on screen.
    if (grid->eleCell) Destroy(grid->eleCell->node());
    Destroy(grid->node());
  }
  gridDic.clear();
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const Ref<Sol_TourneyGrid> grid = Instantiate(m_GridPre, m_GridContent);
    gridDic[pos] = grid;
    grid->SetActive(true);
    grid->Init(Ref<TourneyGridCtrl>(this), pos);
    // Centres the board on its container. With 7 columns of size 80, x runs from (0 - 3) * 80 =
    // -240 to 240; with 4 rows, y runs from (0 - 1.5) * 80 = -120 to 120.
    const float x = (static_cast<float>(pos.x) - (TourneyBoard::kWidth - 1) / 2.0f) * m_CellSize;
    const float y = (static_cast<float>(pos.y) - (TourneyBoard::kHeight - 1) / 2.0f) * m_CellSize;
    grid->node()->SetLocalPosition(Vector2(x, y));
    grid->node()->SetSize(Vector2(m_CellSize, m_CellSize));
  }
}

// The new piece belongs to no cell yet and has no set position; the caller places it, as
// FillGridByData does. RefreshUI follows Init because it draws the type and skill set there.
Ref<Sol_TourneyEleCell> TourneyGridCtrl::SpawnEle(ETourneyEleType type, const std::string& skillId,
                                                  ETourneyEleStatus status) {
  const Ref<Sol_TourneyEleCell> piece = Instantiate(m_EleCellPre, m_EleContent);
  piece->SetActive(true);
  piece->node()->SetSize(Vector2(m_CellSize, m_CellSize));
  piece->Init(Ref<TourneyGridCtrl>(this), type, skillId, status);
  piece->RefreshUI();
  return piece;
}

void TourneyGridCtrl::FillGridByData(const TourneyGridUserDataArgs& record, bool playSpawnAnim) {
  const auto grid = GetTargetGrid({record.m_X, record.m_Y});
  // Checked before the piece is made, so a record for a position off the board leaves no stray
  // piece behind.
  if (!grid) return;
  const Ref<Sol_TourneyEleCell> piece = SpawnEle(record.m_EleType, record.m_SkillID, record.m_EleStatus);
  grid->SetEleCell(piece, true);
  // The piece was made under another parent, so it has to be put onto its cell explicitly.
  grid->SetElePos();
  if (playSpawnAnim) piece->PlaySpawnAnim();
}

// Positions off the board give none, so callers can ask without checking bounds.
OptionalRef<Sol_TourneyGrid> TourneyGridCtrl::GetTargetGrid(TourneyCellPos pos) const {
  const auto found = gridDic.find(pos);
  return found == gridDic.end() ? nullptr : found->second;
}

// Builds a fresh copy on each call, with empty cells left unset. Changing the copy does not touch
// the pieces shown, and a copy kept for later goes stale once a piece moves.
TourneyBoard TourneyGridCtrl::board() const {
  TourneyBoard rules;
  for (const auto& [pos, grid] : gridDic) {
    if (grid && grid->eleCell) {
      rules.Set(pos, TourneyPiece{grid->eleCell->eleType, grid->eleCell->eleStatus, grid->eleCell->m_SkillID});
    }
  }
  return rules;
}

// Keeps the order of the positions and drops those that have no cell.
std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::ToGrids(const TourneyBoard::Cells& cells) const {
  std::vector<Ref<Sol_TourneyGrid>> grids;
  for (const TourneyCellPos pos : cells) {
    if (const auto grid = GetTargetGrid(pos)) grids.push_back(grid.Get());
  }
  return grids;
}

std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetAllNeedMoveEleGrid() {
  // Bottom up in each column, every piece drops to the lowest free cell below it, as TourneyBoard::Fall does.
  std::vector<Ref<Sol_TourneyGrid>> moved;
  for (int x = 0; x < TourneyBoard::kWidth; ++x) {
    // Going upwards lets each drop free a cell for the next piece. With rows 0, 2 and 3 filled,
    // row 2 drops to 1 and then row 3 drops to 2, so the cells at rows 1 and 2 are returned.
    for (int y = 0; y < TourneyBoard::kHeight; ++y) {
      const auto grid = GetTargetGrid({x, y});
      if (!grid) continue;
      if (const auto target = grid->TrySetCellToDownEmptyGrid()) moved.push_back(target.Get());
    }
  }
  return moved;
}

std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetAllEmptyGrid() const { return ToGrids(board().EmptyCells()); }

std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetSameConnectCanEliminateCellGrid(
    const Ref<Sol_TourneyGrid>& start) const {
  // Starts empty, so an earlier search cannot affect this one. The start cell must not be null.
  TourneyBoard::Cells checked;
  return ToGrids(board().Group(start->v2I, checked));
}

std::vector<std::vector<Ref<Sol_TourneyGrid>>> TourneyGridCtrl::GetAllCanEliminateCellGrid() const {
  std::vector<std::vector<Ref<Sol_TourneyGrid>>> groups;
  for (const auto& group : board().AllGroups()) groups.push_back(ToGrids(group));
  return groups;
}

TourneyGridUserDataArgs TourneyGridCtrl::ReSpawnGridData(const std::string& venueId, TourneyCellPos pos,
                                                         const TourneyBoard& pieces) {
  const auto side = sideData();
  // Stands in for the side's record when no round is under way: the draw still works, and what it
  // changes in the record is dropped.
  TourneySideUserDataArgs scratch;
  return SpawnTourneyPiece(pieces, GameDataMgr::TourneyTAStoreCfgs()->GetConfig(venueId), pos, side ? *side : scratch,
                           TourneySpawnRules::FromSettings());
}

void TourneyGridCtrl::DrawNewBoard(const std::string& venueId, TourneySideUserDataArgs& side) {
  TourneyBoard drawn;
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const TourneyGridUserDataArgs record = ReSpawnGridData(venueId, pos, drawn);
    side.SetGridData(record);
    // The next draw has to see this piece, and the board on show does not have it, so it is kept
    // on the local one.
    drawn.Place(record);
  }
}

// --- What the skills ask of a board

std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetAroundFourGrid(const Ref<Sol_TourneyGrid>& cell) const {
  // At an edge or corner fewer than four cells come back, since positions without a cell are left
  // out.
  return ToGrids(TourneyBoard::Neighbours(cell->v2I));
}

std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::RandomGetTargetHaveEleGrid(int count) const {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const auto grid = GetTargetGrid(pos);
    if (grid && grid->eleCell) cells.push_back(grid.Get());
  }
  // A count of zero or less, or a board without pieces, ends here with an empty list before the
  // picker is asked.
  if (std::min(count, static_cast<int>(cells.size())) < 1) return {};
  return _GetRandElement(cells, count);
}

std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetAllHaveSkillEleGrid() const {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const auto grid = GetTargetGrid(pos);
    if (grid && grid->eleCell && !grid->eleCell->skillID().empty()) cells.push_back(grid.Get());
  }
  return cells;
}

// The counterpart of GetAllHaveSkillEleGrid. A cell without a piece is in neither list.
std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetAllNotSkillHaveEleGrid() const {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const auto grid = GetTargetGrid(pos);
    if (grid && grid->eleCell && grid->eleCell->skillID().empty()) cells.push_back(grid.Get());
  }
  return cells;
}

std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::RandomGetTargetHaveSkillEleGrid(int count) const {
  const auto cells = GetAllHaveSkillEleGrid();
  if (std::min(count, static_cast<int>(cells.size())) < 1) return {};
  return _GetRandElement(cells, count);
}

// Lists the cells from left to right, including empty ones, so callers must check eleCell. A row
// off the board gives an empty list.
std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetTargetRowGrids(int y) const {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (int x = 0; x < TourneyBoard::kWidth; ++x) {
    if (const auto grid = GetTargetGrid({x, y})) cells.push_back(grid.Get());
  }
  return cells;
}

// Runs from the bottom up and, like the row, includes empty cells.
std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetTargetColumnGrids(int x) const {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (int y = 0; y < TourneyBoard::kHeight; ++y) {
    if (const auto grid = GetTargetGrid({x, y})) cells.push_back(grid.Get());
  }
  return cells;
}

// Compares the type alone, so pieces with a skill or a special status are included too.
std::vector<Ref<Sol_TourneyGrid>> TourneyGridCtrl::GetTargetPropertyTypeGrids(ETourneyEleType type) const {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
    const auto grid = GetTargetGrid(pos);
    if (grid && grid->eleCell && grid->eleCell->eleType == type) cells.push_back(grid.Get());
  }
  return cells;
}

// The board is not consulted here: skills already on it are left out only if the caller lists
// them, for instance from GetCurGridSkillEle.
std::string TourneyGridCtrl::GetAEleSkill(const Shared<TourneyTAStoreCfgsItem>& venue,
                                          const std::vector<std::string>& excluded) const {
  return DrawTourneyPieceSkill(venue, excluded);
}
