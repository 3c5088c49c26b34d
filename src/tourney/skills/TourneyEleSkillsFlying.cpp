/*
 * Runs four piece skills whose effects travel across the screen: points flying to the power
 * display, missiles, stolen skills, and board lines that shift. The tweens run on their own while
 * the release coroutine waits on a shared flag or counter, which the tween callbacks set or count
 * down. These are shared objects because both the callbacks and the waiting coroutine hold them. A
 * missing effect node skips the flight but not the result: points are still added, pieces still
 * cleared and skills still passed on. Cells are tested for a piece again after a flight, since the
 * board may change meanwhile.
 */
#include "core/RandomPicks.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/screens/So_TourneySkillIcon.h"
#include "tourney/screens/Window_Tourney.h"
#include "tourney/skills/TourneyEleSkills.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"

// The spark, the missiles, the thief and the stun: skills whose effects travel.

namespace {

// Equals 1 / 0.53, and 0.53 is the scale from which the thief's icon starts when isSelf holds, so
// the two numbers belong together.
constexpr float kFlyingEnemyScale = 1.8867925f;

}  // namespace

// --- The spark

TourneySkill_ExtraAddPowerX::TourneySkill_ExtraAddPowerX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                         Ref<Sol_TourneyGrid> grid)
    : TourneySkillEleBase(std::move(skillId), ctrl, std::move(grid)),
      m_ExtraAddTargetCount(m_SkillCfg->IntArg(0)),
      m_FlyFX(m_SkillCfg->FXRes1),
      m_TargetFX(m_SkillCfg->FXRes2) {}

Routine TourneySkill_ExtraAddPowerX::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IFlyPower();
  co_await IAddExtraPower();
  co_await IFinish(0.7f);
}

// Display only: each early return leaves the points to IAddExtraPower, which the release awaits
// next in any case.
Routine TourneySkill_ExtraAddPowerX::IFlyPower() {
  const auto window = procedureCtrl()->window;
  if (!window) co_return;
  const auto fly = SpawnFX(m_FlyFX, isSelf(), m_Grid->node()->Position());
  if (!fly) co_return;
  FitToCell(fly.Get(), m_Grid->node());
  const auto icon = fly->GetComponent<So_TourneySkillIcon>();
  if (!icon) co_return;
  icon->Init(skillID);
  const Ref<Node> image = isSelf() ? window->m_KVImg_SelfPower->node() : window->m_KVImg_EnemyPower->node();
  const Ref<Node> text = isSelf() ? window->m_KVTxt_SelfPower->node() : window->m_KVTxt_EnemyPower->node();
  const Vector2 layerScale = fly->Parent()->WorldScale();
  // Converts the image's size into the units of the layer the effect flies in: 100 wide at world
  // scale 0.5, in a layer at scale 0.25, becomes 100 * 0.5 / 0.25 = 200.
  Vector2 size = image->Size() * image->WorldScale() / layerScale;
  if (!isSelf()) size = size * kFlyingEnemyScale;
  auto arrived = MakeShared<bool>(false);
  const Ref<Node> flying = fly.Get();
  // Move and resize share the first 0.5 seconds, then the callback marks the arrival. The text's
  // pulse takes 0.4 seconds more, but nothing waits for it, so the points are added while it is
  // still going.
  Track(Sequence::Create()
            .Append(Tween::Move(flying, image->Position(), 0.5f).SetEase(Ease::Linear))
            .Join(Tween::Resize(flying, size, 0.5f).SetEase(Ease::Linear))
            .AppendCallback(Bind(flying,
                                 [flying, arrived] {
                                   flying->SetActive(false);
                                   *arrived = true;
                                 }))
            .Append(Tween::Scale(text, 1.2f, 0.2f).SetEase(Ease::Linear))
            .Append(Tween::Scale(text, 1.0f, 0.2f).SetEase(Ease::Linear))
            .OnComplete(Bind(text, [text] { text->SetLocalScale(1); })));
  co_await WaitUntil([arrived] { return *arrived; });
  const Ref<Node> display = isSelf() ? window->m_Tran_SelfPower : window->m_Tran_EnemyPower;
  SpawnFX(m_TargetFX, isSelf(), display->Position(), isSelf() ? 0.5f : 1.0f);
}

Routine TourneySkill_ExtraAddPowerX::IAddExtraPower() {
  // Reads the points now, not before the flight, so a move spent meanwhile still counts: 3 left
  // and a setting of 2 gives 5. No upper limit is applied here.
  if (const auto side = ownData()) side->SetActionPoint(side->actionPoint() + m_ExtraAddTargetCount);
  ownPanel()->RefreshActionPointUI();
  co_await NextFrame();
}

// --- The missiles

TourneySkill_RandomXEliminate::TourneySkill_RandomXEliminate(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                             Ref<Sol_TourneyGrid> grid)
    : TourneySkillEleBase(std::move(skillId), ctrl, std::move(grid)),
      m_EliminateCount(m_SkillCfg->IntArg(0)),
      m_FlyFX(m_SkillCfg->FXRes1),
      m_TargetFX(m_SkillCfg->FXRes2) {}

std::vector<Ref<Sol_TourneyGrid>> TourneySkill_RandomXEliminate::RandomGetHaveEleGrids(int count) const {
  return ownPanel()->gridCtrl()->RandomGetTargetHaveEleGrid(count);
}

Routine TourneySkill_RandomXEliminate::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IPlayFlyTargetFX();
  co_await IPlayTargteFX();
  co_await IEliminate();
  co_await IFinish(0);
}

Routine TourneySkill_RandomXEliminate::IPlayFlyTargetFX() {
  // Chosen after the release effect and kept in the field, because the impact effect and the
  // clearing must use the same cells as the flight.
  m_WaiteEliminateGridL = RandomGetHaveEleGrids(m_EliminateCount);
  // With no target there is no sound and no flight; the two steps that follow get an empty list.
  if (m_WaiteEliminateGridL.empty()) co_return;
  MAudioMgr::Instance()->PlaySound("SoundEffect_Tourney_Missile");
  const Vector3 from = m_Grid->node()->Position();
  auto flying = MakeShared<int>(0);
  for (const Ref<Sol_TourneyGrid>& target : m_WaiteEliminateGridL) {
    // Without its template a missile counts as arrived.
    const auto missile = SpawnFX(m_FlyFX, isSelf(), from);
    if (!missile) continue;
    missile->SetRotation(0);
    const Vector3 to = target->node()->Position();
    // The curve's middle point lies halfway across but one unit above the start, whatever the
    // target's height: from (0, 0) to (4, 6) it is (2, 1).
    const Vector3 middle((from.x + to.x) / 2, from.y + 1, from.z);
    const Ref<Node> shot = missile.Get();
    // Counted only once the missile exists, so a skipped one cannot leave the wait below hanging.
    ++*flying;
    Track(Sequence::Create()
              .Append(Tween::Path(shot, {middle, to}, 0.5f, PathType::CatmullRom).SetEase(Ease::Linear).SetLookAhead())
              .OnComplete(Keep(shot, [shot, flying] {
                shot->SetActive(false);
                --*flying;
              })));
  }
  co_await WaitUntilZero(flying);
}

Routine TourneySkill_RandomXEliminate::IPlayTargteFX() {
  for (const Ref<Sol_TourneyGrid>& cell : m_WaiteEliminateGridL)
    SpawnFX(m_TargetFX, isSelf(), cell->node()->Position());
  co_await WaitSeconds(0.3f);
}

Routine TourneySkill_RandomXEliminate::IEliminate() {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (const Ref<Sol_TourneyGrid>& cell : m_WaiteEliminateGridL) {
    // A target may have lost its piece during the flight or the 0.3 seconds after it.
    if (cell->eleCell) cells.push_back(cell);
  }
  co_await IEliminateFor(std::move(cells));
}

// --- The thief

TourneySkill_GetOtherXSkillEle::TourneySkill_GetOtherXSkillEle(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                               Ref<Sol_TourneyGrid> grid)
    : TourneySkillEleBase(std::move(skillId), ctrl, std::move(grid)),
      m_EliminateCount(m_SkillCfg->IntArg(0)),
      m_FlyFX(m_SkillCfg->FXRes1) {}

// Compares skill ids with those now on the owner's board. Two rival pieces with the same skill
// both stay candidates, as the list is not thinned out by id.
std::vector<Ref<Sol_TourneyGrid>> TourneySkill_GetOtherXSkillEle::RandomGetOtherHaveSkillEleAndSelfNotHaveSkillGrids(
    int count) const {
  const std::vector<std::string> owned = ownPanel()->gridCtrl()->GetCurGridSkillEle();
  std::vector<Ref<Sol_TourneyGrid>> candidates;
  for (const Ref<Sol_TourneyGrid>& cell : otherPanel()->gridCtrl()->GetAllHaveSkillEleGrid()) {
    // Reads eleCell without a test, so it depends on GetAllHaveSkillEleGrid returning only cells
    // that hold a piece.
    if (std::find(owned.begin(), owned.end(), cell->eleCell->skillID()) == owned.end()) candidates.push_back(cell);
  }
  if (count < 1) return {};
  return _GetRandElement(candidates, count);
}

std::vector<Ref<Sol_TourneyGrid>> TourneySkill_GetOtherXSkillEle::RandomGetHaveEleNotSkillGrids(int count) const {
  if (count < 1) return {};
  return _GetRandElement(ownPanel()->gridCtrl()->GetAllNotSkillHaveEleGrid(), count);
}

Routine TourneySkill_GetOtherXSkillEle::IRelease() {
  co_await TourneySkillBase::IRelease();
  m_WaiteGetSkillGridL = RandomGetOtherHaveSkillEleAndSelfNotHaveSkillGrids(m_EliminateCount);
  // Asks for as many plain pieces as skills were found, not for the configured number, so the two
  // lists can be paired by index.
  m_WaiteSetSkillGridL = RandomGetHaveEleNotSkillGrids(static_cast<int>(m_WaiteGetSkillGridL.size()));
  co_await IPlayReleaseFX();
  co_await IPlayFlyTargetFX();
  co_await IFinish(0);
}

Routine TourneySkill_GetOtherXSkillEle::IPlayFlyTargetFX() {
  auto flying = MakeShared<int>(0);
  for (size_t i = 0; i < m_WaiteGetSkillGridL.size(); ++i) {
    MAudioMgr::Instance()->PlaySound("SoundEffect_Tourney_Thief");
    // A skill with no plain piece to go to stays where it is, though its sound has played.
    if (i >= m_WaiteSetSkillGridL.size()) continue;
    const Ref<Sol_TourneyGrid> from = m_WaiteGetSkillGridL[i];
    const Ref<Sol_TourneyGrid> to = m_WaiteSetSkillGridL[i];
    if (!from->eleCell || !to->eleCell) continue;
    // A copy, taken before strip changes the id on the rival's piece.
    const std::string taken = from->eleCell->skillID();
    // Captures by value because it may run long after this pass of the loop has ended. The
    // receiving piece is tested again on landing.
    const auto move = [from, to, taken] {
      if (to->eleCell) {
        to->eleCell->SetSkillID(taken);
        to->eleCell->RefreshUI();
      }
    };
    const auto strip = [from] {
      if (!from->eleCell) return;
      from->eleCell->SetSkillID("");
      from->eleCell->RefreshUI();
    };
    const auto icon = SpawnFX(m_FlyFX, isSelf(), from->node()->Position());
    // Without its template the skill changes hands at once.
    if (!icon) {
      strip();
      move();
      continue;
    }
    icon->SetRotation(0);
    FitToCell(icon.Get(), from->node());
    if (const auto skillIcon = icon->GetComponent<So_TourneySkillIcon>()) skillIcon->Init(taken);
    // Both sides end at scale 1: the player's own icon grows from 0.53, the rival's shrinks from
    // about 1.89.
    const float start = isSelf() ? 0.53f : kFlyingEnemyScale;
    icon->SetLocalScale(Vector3(start, start, 1));
    // A fixed speed of 10 units a second, so 5 units take 0.5 seconds. Icons land at different
    // times, hence a counter and not a single wait.
    const float seconds = glm::distance(from->node()->Position(), to->node()->Position()) / 10;
    const Ref<Node> shot = icon.Get();
    ++*flying;
    // The rival loses the skill at take-off and the owner gets it on landing, so in between
    // neither piece has it.
    strip();
    Track(Sequence::Create()
              .Append(Tween::Move(shot, to->node()->Position(), seconds).SetEase(Ease::Linear))
              .Join(Tween::Scale(shot, 1.0f, seconds).SetEase(Ease::Linear))
              .OnComplete(Keep(shot, [shot, flying, move] {
                // Hands the skill over before counting down, so that every landed skill is in
                // place when the wait ends and IFinish starts.
                move();
                shot->SetActive(false);
                --*flying;
              })));
  }
  co_await WaitUntilZero(flying);
}

// --- The stun

TourneySkill_RandomScrollXY::TourneySkill_RandomScrollXY(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                         Ref<Sol_TourneyGrid> grid)
    : TourneySkillEleBase(std::move(skillId), ctrl, std::move(grid)), m_ScrollCount(m_SkillCfg->IntArg(0)) {}

Routine TourneySkill_RandomScrollXY::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IRandomScroll();
  co_await IFinish(0);
}

Routine TourneySkill_RandomScrollXY::IRandomScroll() {
  while (m_ScrollCount >= 1) {
    // Counted down before the parity test, so a setting of 3 gives a row, a column and a row, and
    // any run ends on a row. The field is used up by the release.
    --m_ScrollCount;
    MAudioMgr::Instance()->PlaySound("SoundEffect_Tourney_Stun");
    if (m_ScrollCount % 2 == 1) {
      co_await IRandomScrollColumn();
    } else {
      co_await IRandomScrollRow();
    }
  }
  co_await NextFrame();
}

std::vector<Ref<Sol_TourneyGrid>> TourneySkill_RandomScrollXY::RandomGetRowEle(RandomSource& chance, int& steps) const {
  // The line is drawn before the number of steps; swapping the two draws would give other results
  // for the same seed.
  const int row = Range(chance, 0, TourneyBoard::kHeight);
  steps = Range(chance, 1, 4);
  return otherPanel()->gridCtrl()->GetTargetRowGrids(row);
}

std::vector<Ref<Sol_TourneyGrid>> TourneySkill_RandomScrollXY::RandomGetColumnEle(RandomSource& chance,
                                                                                  int& steps) const {
  const int column = Range(chance, 0, TourneyBoard::kWidth);
  steps = Range(chance, 1, 4);
  // From the top down: each piece goes one row down, the bottom one round to the top.
  auto cells = otherPanel()->gridCtrl()->GetTargetColumnGrids(column);
  // IShiftLine moves pieces towards the next index, so the order of this list alone decides which
  // way the column goes.
  std::reverse(cells.begin(), cells.end());
  return cells;
}

Routine TourneySkill_RandomScrollXY::IRandomScrollRow() {
  RandomSource chance(static_cast<uint64_t>(GetRandomSeed()));
  int steps = 0;
  // Line and steps are drawn once, so every step moves the same row. Each shift is awaited, and
  // the next starts from pieces at rest.
  const auto line = RandomGetRowEle(chance, steps);
  for (int step = 0; step < steps; ++step) co_await IShiftLine(line);
}

Routine TourneySkill_RandomScrollXY::IRandomScrollColumn() {
  RandomSource chance(static_cast<uint64_t>(GetRandomSeed()));
  int steps = 0;
  const auto line = RandomGetColumnEle(chance, steps);
  for (int step = 0; step < steps; ++step) co_await IShiftLine(line);
}

// Takes the line by value, so the coroutine owns it across its waits. Gaps move along with the
// pieces: A, B, empty, D becomes D, A, B, empty.
Routine TourneySkill_RandomScrollXY::IShiftLine(std::vector<Ref<Sol_TourneyGrid>> line) {
  const size_t count = line.size();
  std::vector<OptionalRef<Sol_TourneyEleCell>> pieces;
  for (const Ref<Sol_TourneyGrid>& cell : line) {
    pieces.push_back(cell->eleCell);
    // All cells are emptied before any is filled; otherwise placing the first piece would
    // overwrite the second before it was picked up.
    cell->SetEleCell(nullptr, false);
  }
  auto moving = MakeShared<int>(0);
  for (size_t i = 0; i < count; ++i) {
    if (!pieces[i]) continue;
    const Ref<Sol_TourneyEleCell> piece = pieces[i].Get();
    const Ref<Sol_TourneyGrid> to = line[(i + 1) % count];
    // The board takes its new state at once, and the tween only brings the picture after it.
    to->SetEleCell(piece, false);
    const Ref<Node> body = piece->node();
    const Vector3 target = to->node()->Position();
    ++*moving;
    const auto done = Keep(body, [moving] { --*moving; });
    if (i + 1 < count) {
      Track(Sequence::Create().Append(Tween::Move(body, target, 0.1f).SetEase(Ease::Linear)).OnComplete(done));
    } else {
      // The last piece would slide back across the whole line, so it shrinks, jumps to the first
      // cell and grows again. Its two halves of 0.05 seconds match the 0.1 of the others.
      Track(Sequence::Create()
                .Append(Tween::Scale(body, 0.0f, 0.05f).SetEase(Ease::Linear))
                .AppendCallback(Bind(body, [body, target] { body->SetPosition(target); }))
                .Append(Tween::Scale(body, 1.0f, 0.05f).SetEase(Ease::Linear))
                .OnComplete(done));
    }
    // Starts the pieces a frame apart; empty cells cost no frame. The counter may touch zero
    // during this loop, which does no harm, as it is read only after the last piece has started.
    co_await NextFrame();
  }
  co_await WaitUntilZero(moving);
}
