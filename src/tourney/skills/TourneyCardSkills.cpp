/*
 * Carries out the station cards, each a coroutine that changes boards, targets or action points.
 * The constructors read a card's numbers by position from its row, so the order of arguments in
 * the table has to match the indices used here. Each IRelease runs the base step, plays the
 * release effect, applies the change and finishes with IReleaseEnd. The own side is the one that
 * took the card, given by m_IsSelfRelease, so one class serves both player and rival. Time passes
 * between choosing cells and changing them, so the loops that change pieces check that a piece is
 * still there.
 */
#include "tourney/skills/TourneyCardSkills.h"

#include "core/RandomPicks.h"
#include "data/GameSettings.h"
#include "engine/animation/Animator.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyTuning.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/Widgets.h"
#include "ui/hud/ResourceCollect.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"

namespace {

constexpr float kEnemyScale = 1.8867925f;
// Property4 is the white type. Its number also serves as the highest type the rain card accepts.
constexpr int kWhite = static_cast<int>(ETourneyEleType::Property4);

// The panel facing the side that took the card, which is where cards that spoil the other board
// look for their targets.
Ref<TourneyEliminatePlayer> OtherPanel(const Ref<TourneyProcedureCtrl>& ctrl, bool selfReleases) {
  return selfReleases ? ctrl->enemy() : ctrl->self();
}

}  // namespace

// --- Rain: the rival's pieces turn to one type

TourneySkillCard_ConvertOtherXEleProperty::TourneySkillCard_ConvertOtherXEleProperty(
    std::string skillId, const Ref<TourneySkillCtrl>& ctrl, OptionalRef<Sol_TourneyStationCard> card,
    bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_ConvertEleCount(m_SkillCfg->IntArg(0)),
      m_TargetProperty(m_SkillCfg->IntArg(1)),
      m_TargetFX(m_SkillCfg->FXRes1) {
  // Chosen when the skill is built, whereas the other cards that change the rival's pieces choose
  // in IRelease. The board can change before the card takes effect, so a cell may have lost its
  // piece by then. The count has to be initialised before this call.
  m_TargetGridL = GetTargetGrids();
}

std::vector<Ref<Sol_TourneyGrid>> TourneySkillCard_ConvertOtherXEleProperty::GetTargetGrids() const {
  return OtherPanel(procedureCtrl(), m_IsSelfRelease)->gridCtrl()->RandomGetTargetHaveEleGrid(m_ConvertEleCount);
}

Routine TourneySkillCard_ConvertOtherXEleProperty::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IPlayTargteFX(m_TargetGridL, m_TargetFX, 1.17f);
  // With a type outside 0 to kWhite the effects still play and the routine still ends normally,
  // but no piece is changed.
  const bool known = m_TargetProperty >= 0 && m_TargetProperty <= kWhite;
  for (const Ref<Sol_TourneyGrid>& cell : m_TargetGridL) {
    if (!cell->eleCell || !known) continue;
    cell->eleCell->SetEleType(static_cast<ETourneyEleType>(m_TargetProperty));
    cell->eleCell->RefreshUI();
  }
  co_await NextFrame();
  co_await IReleaseEnd();
}

// --- Customs: the rival's pieces lose their skills

TourneySkillCard_EliminateXOtherSkillEle::TourneySkillCard_EliminateXOtherSkillEle(
    std::string skillId, const Ref<TourneySkillCtrl>& ctrl, OptionalRef<Sol_TourneyStationCard> card,
    bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_EliminateSkillEleCount(m_SkillCfg->IntArg(0)),
      m_TargetFX(m_SkillCfg->FXRes1) {}

std::vector<Ref<Sol_TourneyGrid>> TourneySkillCard_EliminateXOtherSkillEle::GetTargetGrids() const {
  return OtherPanel(procedureCtrl(), m_IsSelfRelease)
      ->gridCtrl()
      ->RandomGetTargetHaveSkillEleGrid(m_EliminateSkillEleCount);
}

Routine TourneySkillCard_EliminateXOtherSkillEle::IRelease() {
  co_await TourneySkillBase::IRelease();
  // Picked once and kept, because the choice is random: a second pick after the effects could
  // strip other pieces than those the player saw being hit.
  m_TargetGridL = GetTargetGrids();
  co_await IPlayReleaseFX();
  co_await IPlayTargteFX(m_TargetGridL, m_TargetFX, 0.17f);
  for (const Ref<Sol_TourneyGrid>& cell : m_TargetGridL) {
    if (!cell->eleCell) continue;
    // Only the skill is taken away; the piece stays on its cell with its type.
    cell->eleCell->SetSkillID("");
    cell->eleCell->RefreshUI();
  }
  co_await NextFrame();
  co_await IReleaseEnd();
}

// --- A share of what remains of a target

TourneySkillCard_AddXPCTRemainYPropertyTarget::TourneySkillCard_AddXPCTRemainYPropertyTarget(
    std::string skillId, const Ref<TourneySkillCtrl>& ctrl, OptionalRef<Sol_TourneyStationCard> card,
    bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_AddPct(m_SkillCfg->IntArg(0)),
      m_TargetProperty(m_SkillCfg->IntArg(1)),
      m_FlyFXRes(m_SkillCfg->FXRes1) {}

// Rounds the share up, so a positive percentage of a positive remainder adds at least 1: 30
// percent of 7 is 2.1 and gives 3, while 50 percent of 8 gives exactly 4. A remainder of 0 gives
// 0. Keep the order of the float steps, since another order can push a product just past a whole
// number and change the result by one.
int TourneySkillCard_AddXPCTRemainYPropertyTarget::CaluteCanAdd(int percent, int remain) {
  const float share = static_cast<float>(percent) / 100.0f;
  const float product = share * static_cast<float>(remain);
  return static_cast<int>(std::ceil(product));
}

int TourneySkillCard_AddXPCTRemainYPropertyTarget::CaluteCanAdd() const {
  const auto side = ownData();
  // Without data for the side there is nothing to add, and the 0 also makes IAddTarget skip its
  // changes.
  if (!side) return 0;
  return CaluteCanAdd(m_AddPct, side->GetRemainTarget(static_cast<ETourneyEleType>(m_TargetProperty)));
}

Routine TourneySkillCard_AddXPCTRemainYPropertyTarget::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX(0.33f);
  co_await IFlyFX();
  co_await IAddTarget();
  co_await IReleaseEnd();
}

Routine TourneySkillCard_AddXPCTRemainYPropertyTarget::IFlyFX() {
  // Worked out here for display and again in IAddTarget for the real addition. The two agree as
  // long as the remaining target does not change during the flight, so the target must not be
  // raised before this routine is done.
  const int amount = CaluteCanAdd();
  const auto target = ownPanel()->GetTargetSol(m_TargetProperty);
  // A missing target cell or effect ends only the flight; IRelease goes on to IAddTarget, so the
  // amount still counts.
  if (!target) co_return;
  const float start = m_IsSelfRelease ? 1 : kEnemyScale;
  const auto effect = SpawnFX(m_FlyFXRes, m_IsSelfRelease, CardPosition(), start);
  if (!effect) co_return;
  // The parts shrink to nearly the same size for both sides: 1 times 0.6 is 0.6 for the player,
  // and 1.8867925 times 0.35 is about 0.66 for the rival.
  const float end = start * (m_IsSelfRelease ? 0.6f : 0.35f);
  if (const auto collect = effect->GetComponent<ResourceCollect>()) collect->Init(amount, "ResourceCollect_Animation");
  co_await WaitSeconds(1);
  // Stopped before the tweens begin, because a running animation can keep writing the same
  // positions and scales and undo the flight.
  if (const auto animator = effect->GetComponent<Animator>()) animator->speed = 0;
  // Counts the parts still in the air: raised before each tween starts and lowered when it
  // completes. It is shared because the callbacks run after the loop has ended. With no parts it
  // stays 0 and the wait below has nothing to wait for.
  auto flying = MakeShared<int>(0);
  if (const auto parts = effect->GetComponent<FlyToUINeedCloneChildItem>()) {
    const Vector3 to = target->iconNode()->Position();
    float delay = 0;
    for (const Ref<KVImage>& part : parts->GetNeedCloneTrans()) {
      const Ref<Node> body = part->node();
      ++*flying;
      Track(Sequence::Create()
                .Append(Tween::Move(body, to, 0.5f).SetDelay(delay))
                .Join(Tween::Scale(body, end, 0.5f).SetDelay(delay))
                .OnComplete(Keep(body, [flying] { --*flying; })));
      // Each part leaves 0.01 seconds after the one before it, so with ten parts the last one
      // lands after 0.09 + 0.5 = 0.59 seconds.
      delay += 0.01f;
    }
  }
  co_await WaitUntilZero(flying);
  effect->SetActive(false);
}

Routine TourneySkillCard_AddXPCTRemainYPropertyTarget::IAddTarget() {
  const int amount = CaluteCanAdd();
  // A side that has already met this target gets 0, so neither its counts nor its display is
  // touched.
  if (amount > 0) {
    if (const auto side = ownData()) {
      TourneyEleCounts added;
      added[static_cast<ETourneyEleType>(m_TargetProperty)] = amount;
      side->AddEliminate(added);
    }
    ownPanel()->RefreshProgressUI();
    ownPanel()->RefreshTargetUI();
  }
  co_await NextFrame();
}

// --- Every piece of one type

TourneySkillCard_DestroyAllXProperty::TourneySkillCard_DestroyAllXProperty(std::string skillId,
                                                                           const Ref<TourneySkillCtrl>& ctrl,
                                                                           OptionalRef<Sol_TourneyStationCard> card,
                                                                           bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_TargetProperty(m_SkillCfg->IntArg(0)) {}

Routine TourneySkillCard_DestroyAllXProperty::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  // The pieces are collected after the release effect, so the list matches the board as it is when
  // the destruction starts.
  co_await IEliminateFor(GetAllTargetTypeEle(ownPanel(), m_TargetProperty));
  co_await IReleaseEnd();
}

// --- Moves back to two

TourneySkillCard_RecoverFullPower::TourneySkillCard_RecoverFullPower(std::string skillId,
                                                                     const Ref<TourneySkillCtrl>& ctrl,
                                                                     OptionalRef<Sol_TourneyStationCard> card,
                                                                     bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_TargetFX(m_SkillCfg->FXRes1) {}

Routine TourneySkillCard_RecoverFullPower::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IAddActionPoint();
  co_await IReleaseEnd();
}

Routine TourneySkillCard_RecoverFullPower::IAddActionPoint() {
  // Raises the points but never lowers them: 0 or 1 becomes 2, while 2 or more stays as it is.
  // This is done before the window and the effect are looked up, so the points count even when
  // there is nothing to show.
  if (const auto side = ownData(); side && side->actionPoint() <= 1) side->SetActionPoint(2);
  const auto window = procedureCtrl()->window;
  if (!window) co_return;
  // Shown at the rival's display whoever takes the card, as the spark does.
  const auto effect =
      SpawnFX(m_TargetFX, !m_IsSelfRelease, window->m_Tran_EnemyPower->Position(), m_IsSelfRelease ? 1.0f : 0.5f);
  if (!effect) co_return;
  co_await WaitSeconds(0.37f);
  // The points changed at the start of the routine; the number on screen follows only now, 0.37
  // seconds into the effect.
  ownPanel()->RefreshActionPointUI();
  co_await WaitSeconds(0.3f);
  effect->SetActive(false);
  co_await NextFrame();
}

// --- Both sides meet half way

TourneySkillCard_BalanceProperty::TourneySkillCard_BalanceProperty(std::string skillId,
                                                                   const Ref<TourneySkillCtrl>& ctrl,
                                                                   OptionalRef<Sol_TourneyStationCard> card,
                                                                   bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_TargetProperty(m_SkillCfg->IntArg(0)),
      m_TargetFX(m_SkillCfg->FXRes1) {}

// Takes half of the joint remainder, rounded up, and gives a side only what it has left above that
// half. With 10 and 5 left, 7.5 becomes 8, so the first side adds 2 and the second nothing,
// leaving 8 and 5. At most one of the two numbers is above 0, and the side that is ahead never
// loses progress. Equal remainders, or 5 and 4, give no additions.
std::pair<int, int> TourneySkillCard_BalanceProperty::BalanceAdds(int selfRemain, int enemyRemain) {
  const int half = static_cast<int>(std::ceil(static_cast<float>(enemyRemain + selfRemain) * 0.5f));
  return {half < selfRemain ? selfRemain - half : 0, half < enemyRemain ? enemyRemain - half : 0};
}

Routine TourneySkillCard_BalanceProperty::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IAddActionPoint();
  co_await IReleaseEnd();
}

void TourneySkillCard_BalanceProperty::Balance() {
  const auto self = SideData(true);
  const auto enemy = SideData(false);
  // Needs both sides: with either one missing, nothing is added and nothing redrawn.
  if (!self || !enemy) return;
  const auto type = static_cast<ETourneyEleType>(m_TargetProperty);
  // Both amounts are worked out before either is added, because the first addition lowers a
  // remainder that the half is based on.
  const auto [selfAdd, enemyAdd] = BalanceAdds(self->GetRemainTarget(type), enemy->GetRemainTarget(type));
  if (selfAdd > 0) self->AddEliminate(TourneyEleCounts{{type, selfAdd}});
  if (enemyAdd > 0) enemy->AddEliminate(TourneyEleCounts{{type, enemyAdd}});
  const Ref<TourneyProcedureCtrl> ctrl = procedureCtrl();
  ctrl->enemy()->RefreshTargetUI();
  ctrl->self()->RefreshTargetUI();
  ctrl->self()->RefreshProgressUI();
  ctrl->enemy()->RefreshProgressUI();
}

// Changes no action points: it shows an effect at each side's cell for the target and balances the
// targets half a second in, halfway through the effects.
Routine TourneySkillCard_BalanceProperty::IAddActionPoint() {
  std::vector<Ref<Node>> effects;
  const float scale = m_IsSelfRelease ? 1.0f : 2.0f;
  for (const bool self : {true, false}) {
    // A side without this target has no cell to show it at.
    const auto target = Panel(self)->GetTargetSol(m_TargetProperty);
    if (!target) continue;
    if (const auto effect = SpawnFX(m_TargetFX, m_IsSelfRelease, target->iconNode()->Position(), scale)) {
      effects.push_back(effect.Get());
    }
  }
  // With no effect on screen there is nothing to time the change to, so the targets are balanced
  // at once. The card therefore still works when neither effect can be shown.
  if (effects.empty()) {
    Balance();
    co_return;
  }
  co_await WaitSeconds(0.5f);
  Balance();
  co_await WaitSeconds(0.5f);
  for (const Ref<Node>& effect : effects) {
    // An effect may have been destroyed during the wait, so each is tested before it is hidden.
    if (effect) effect->SetActive(false);
  }
  co_await NextFrame();
}

// --- Skills for every plain piece

TourneySkillCard_SpawnFullSkillEle::TourneySkillCard_SpawnFullSkillEle(std::string skillId,
                                                                       const Ref<TourneySkillCtrl>& ctrl,
                                                                       OptionalRef<Sol_TourneyStationCard> card,
                                                                       bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_TargetFX(m_SkillCfg->FXRes1) {}

std::vector<Ref<Sol_TourneyGrid>> TourneySkillCard_SpawnFullSkillEle::GetCurHaveSkillGrids() const {
  return ownPanel()->gridCtrl()->GetAllHaveSkillEleGrid();
}

std::vector<Ref<Sol_TourneyGrid>> TourneySkillCard_SpawnFullSkillEle::GetNotSkillHaveEleGrids() const {
  return ownPanel()->gridCtrl()->GetAllNotSkillHaveEleGrid();
}

Routine TourneySkillCard_SpawnFullSkillEle::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await ISpawnSkillEle();
  co_await IReleaseEnd();
}

Routine TourneySkillCard_SpawnFullSkillEle::ISpawnSkillEle() {
  const auto current = round();
  const auto pool =
      current ? GameDataMgr::TourneyTAStoreCfgs()->GetConfig(current->competeTourneyTAStoreID()) : nullptr;
  const auto have = GetCurHaveSkillGrids();
  const auto plain = GetNotSkillHaveEleGrids();
  // The room left under the limit for skill pieces. If the limit were 6 and 4 pieces had skills, 2
  // plain pieces would be chosen, or 1 if only one were plain. At or above the limit the routine
  // ends before any effect is shown.
  const int missing = static_cast<int>(Tuning<TourneyTuning>()->TourneySkillElemLimit) - static_cast<int>(have.size());
  if (missing < 1 || plain.empty()) co_return;
  const auto chosen = _GetRandElement(plain, std::min(missing, static_cast<int>(plain.size())));
  std::vector<Ref<Node>> effects;
  for (const Ref<Sol_TourneyGrid>& cell : chosen) {
    if (const auto effect = SpawnFX(m_TargetFX, m_IsSelfRelease, cell->node()->Position())) {
      effects.push_back(effect.Get());
    }
  }
  co_await WaitSeconds(0.5f);
  // Starts with the skills already on the board and grows with each one handed out below, so that
  // GetAEleSkill is asked for a different skill each time.
  std::vector<std::string> excluded;
  for (const Ref<Sol_TourneyGrid>& cell : have) excluded.push_back(cell->eleCell->skillID());
  for (const Ref<Sol_TourneyGrid>& cell : chosen) {
    if (!cell->eleCell) continue;
    const std::string skill = ownPanel()->gridCtrl()->GetAEleSkill(pool, excluded);
    // No skill for this piece: it stays plain, and the loop still tries the others.
    if (skill.empty()) continue;
    cell->eleCell->SetSkillID(skill);
    cell->eleCell->RefreshUI();
    excluded.push_back(skill);
  }
  co_await WaitSeconds(0.5f);
  for (const Ref<Node>& effect : effects) {
    if (effect) effect->SetActive(false);
  }
  co_await NextFrame();
}

// --- The boards change places

TourneySkillCard_ExchangeAllEle::TourneySkillCard_ExchangeAllEle(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                                 OptionalRef<Sol_TourneyStationCard> card,
                                                                 bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease) {}

Routine TourneySkillCard_ExchangeAllEle::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IExchangeAllEle();
  co_await IReleaseEnd();
}

Routine TourneySkillCard_ExchangeAllEle::IExchangeAllEle() {
  const Ref<TourneyGridCtrl> selfBoard = procedureCtrl()->self()->gridCtrl();
  const Ref<TourneyGridCtrl> enemyBoard = procedureCtrl()->enemy()->gridCtrl();
  const auto pieces = [](const Ref<TourneyGridCtrl>& board) {
    std::vector<Ref<Sol_TourneyEleCell>> list;
    for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
      const auto cell = board->GetTargetGrid(pos);
      if (cell && cell->eleCell) list.push_back(cell->eleCell.Get());
    }
    return list;
  };
  // Both lists are taken before anything moves. The moves below overwrite the cells, so a player's
  // piece may find its old cell already holding one of the rival's; from here on the lists and
  // each piece's own curInGrid are what count.
  const auto enemyPieces = pieces(enemyBoard);
  const auto selfPieces = pieces(selfBoard);
  auto moving = MakeShared<int>(0);
  size_t nextEnemy = 0, nextSelf = 0;
  // Even turns send a rival's piece to the player and odd turns one the other way, one turn a
  // frame. When one list runs out, its turns pass idle: with 3 enemy pieces and 1 of the player's,
  // turns 0, 1, 2 and 4 move a piece and turn 3 only waits.
  for (int turn = 0; nextEnemy < enemyPieces.size() || nextSelf < selfPieces.size(); ++turn) {
    const bool fromEnemy = turn % 2 == 0;
    auto& next = fromEnemy ? nextEnemy : nextSelf;
    const auto& list = fromEnemy ? enemyPieces : selfPieces;
    if (next < list.size()) {
      const Ref<Sol_TourneyEleCell> piece = list[next++];
      const Ref<TourneyGridCtrl> to = fromEnemy ? selfBoard : enemyBoard;
      // A piece goes to the cell with the same coordinates on the other board. The position is
      // read before SetEleCell puts the piece in its new cell.
      const auto cell = piece->curInGrid ? to->GetTargetGrid(piece->curInGrid->v2I) : nullptr;
      if (cell) {
        cell->SetEleCell(piece, false);
        // The sweep at the end compares this owner with the board of each cell, so it has to
        // change together with the cell.
        piece->SetGridCtrl(to);
        const Ref<Node> body = piece->node();
        body->SetParent(FXContent(fromEnemy));
        // Read after SetParent, because it has to be the scale of the layer the piece flies in,
        // not that of the board it has left.
        const Vector2 layerScale = body->Parent()->WorldScale();
        // The new cell's size on screen, in the units of the flight layer. With a cell size of
        // 100, a board at world scale 0.5 and a layer at 1, the piece is resized to 50 and so
        // matches its new cell while still outside that board.
        const Vector2 size = Vector2(to->m_CellSize) * to->node()->WorldScale() / layerScale;
        const Ref<Node> pieces = to->eleContent();
        const float cellSize = to->m_CellSize;
        ++*moving;
        Track(Sequence::Create()
                  .Append(Tween::Move(body, cell->node()->Position(), 0.5f).SetEase(Ease::Linear))
                  .Join(Tween::Scale(body, 1.0f, 0.5f).SetEase(Ease::Linear))
                  .Join(Tween::Resize(body, size, 0.5f).SetEase(Ease::Linear))
                  .OnComplete(Keep(body, [body, pieces, cellSize, moving] {
                    // On landing the piece joins the new board's content. The size worked out for
                    // the flight layer no longer applies there, so scale and size are set back to
                    // the board's own values.
                    body->SetParent(pieces);
                    body->SetLocalScale(1);
                    body->SetSize(Vector2(cellSize));
                    --*moving;
                  })));
      }
    }
    co_await NextFrame();
  }
  // The landing callbacks still reparent and resize the pieces, so the card must not end before
  // the last one has run.
  co_await WaitUntilZero(moving);
  // Boards that were not full leave cells pointing at pieces that have gone over.
  for (const Ref<TourneyGridCtrl>& board : {selfBoard, enemyBoard}) {
    for (const TourneyCellPos pos : TourneyBoard::AllCells()) {
      const auto cell = board->GetTargetGrid(pos);
      // If a rival's piece at 2, 3 went over and the player had none there to send back, the
      // rival's cell still holds it, but its gridCtrl is now the player's board. That mismatch
      // clears the cell; properly exchanged pieces match and stay.
      if (cell && cell->eleCell && cell->eleCell->gridCtrl != board) cell->eleCell = nullptr;
    }
  }
  co_await NextFrame();
}

// --- Some pieces of one type

TourneySkillCard_RandomeDestroyXProperty::TourneySkillCard_RandomeDestroyXProperty(
    std::string skillId, const Ref<TourneySkillCtrl>& ctrl, OptionalRef<Sol_TourneyStationCard> card,
    bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_TargetCount(m_SkillCfg->IntArg(0)),
      m_TargetProperty(m_SkillCfg->IntArg(1)) {}

Routine TourneySkillCard_RandomeDestroyXProperty::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  const auto candidates = GetAllTargetTypeEle(ownPanel(), m_TargetProperty);
  // Limited to what the board offers: with 5 asked for and 3 pieces of the type present, 3 are
  // destroyed. The result replaces the number read from the row.
  m_TargetCount = std::min(m_TargetCount, static_cast<int>(candidates.size()));
  // A random pick is asked for only when at least one piece is wanted; otherwise an empty list
  // goes through the same elimination step.
  co_await IEliminateFor(m_TargetCount < 1 ? std::vector<Ref<Sol_TourneyGrid>>{}
                                           : _GetRandElement(candidates, m_TargetCount));
  co_await IReleaseEnd();
}

// --- White spreads along the rival's lines

TourneySkillCard_RandomeXWhiteSpread::TourneySkillCard_RandomeXWhiteSpread(std::string skillId,
                                                                           const Ref<TourneySkillCtrl>& ctrl,
                                                                           OptionalRef<Sol_TourneyStationCard> card,
                                                                           bool isSelfRelease)
    : TourneySkillStationBase(std::move(skillId), ctrl, std::move(card), isSelfRelease),
      m_ConvertEleCount(m_SkillCfg->IntArg(0)),
      m_TargetDir(m_SkillCfg->IntArg(1)),
      m_TargetSpreadGridCount(m_SkillCfg->IntArg(2)),
      m_TargetFX(m_SkillCfg->FXRes1) {}

// Picks white pieces of the other side at random and collects the cells on both sides of each,
// along x for direction 0 and along y for direction 1. Any other direction gives no targets. A
// white piece does not add its own cell, though another one nearby may add it.
std::vector<Ref<Sol_TourneyGrid>> TourneySkillCard_RandomeXWhiteSpread::GetTargetGrids() {
  const Ref<TourneyEliminatePlayer> other = OtherPanel(procedureCtrl(), m_IsSelfRelease);
  const auto whites = GetAllTargetTypeEle(other, kWhite);
  m_ConvertEleCount = std::min(m_ConvertEleCount, static_cast<int>(whites.size()));
  std::vector<Ref<Sol_TourneyGrid>> targets;
  if (m_ConvertEleCount < 1) return targets;
  const auto add = [&](TourneyCellPos pos) {
    const auto cell = other->gridCtrl()->GetTargetGrid(pos);
    // Positions for which the board returns no cell, such as those past its edge, are dropped. A
    // cell reached from two white pieces is kept once, so it gets one effect.
    if (cell && std::find(targets.begin(), targets.end(), cell.Get()) == targets.end()) targets.push_back(cell.Get());
  };
  for (const Ref<Sol_TourneyGrid>& white : _GetRandElement(whites, m_ConvertEleCount)) {
    const TourneyCellPos at = white->v2I;
    if (m_TargetDir != 0 && m_TargetDir != 1) continue;
    const TourneyCellPos step = m_TargetDir == 0 ? TourneyCellPos{1, 0} : TourneyCellPos{0, 1};
    // For a white piece at 3, 2 with direction 0 and a spread of 2, this adds 4, 2 and 5, 2, and
    // the next loop 2, 2 and 1, 2.
    for (int i = 1; i <= m_TargetSpreadGridCount; ++i) add({at.x + step.x * i, at.y + step.y * i});
    for (int i = 1; i <= m_TargetSpreadGridCount; ++i) add({at.x - step.x * i, at.y - step.y * i});
  }
  return targets;
}

Routine TourneySkillCard_RandomeXWhiteSpread::IRelease() {
  co_await TourneySkillBase::IRelease();
  // Picked before the effects and kept, as the choice is random and the cells that show the effect
  // have to be those that turn white.
  m_TargetGridL = GetTargetGrids();
  co_await IPlayReleaseFX();
  co_await IPlayTargteFX(m_TargetGridL, m_TargetFX, 1.17f);
  for (const Ref<Sol_TourneyGrid>& cell : m_TargetGridL) {
    // The targets are cells, whether or not they hold a piece, so an empty one takes part in the
    // effect but has nothing to turn white.
    if (!cell->eleCell) continue;
    cell->eleCell->SetEleType(ETourneyEleType::Property4);
    cell->eleCell->RefreshUI();
  }
  co_await NextFrame();
  co_await IReleaseEnd();
}
