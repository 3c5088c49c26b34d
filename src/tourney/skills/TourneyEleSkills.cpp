/*
 * Runs six piece skills that act where they land. Each release awaits the base release, then the
 * release effect, then its own steps, and ends with IFinish, so a later step starts only when the
 * one before is done. The blast works on the owner's side, the mist and the snip on the rival's
 * board, and they differ in when they choose their cells: the blast works them out at each step,
 * the mist in its constructor, the snip at release. The last three share one release in their base
 * and differ only in ExtraCounts, which turns the last cleared group into an addition.
 */
#include "tourney/skills/TourneyEleSkills.h"

#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "ui/audio/MAudioMgr.h"

// The blast, the mist, the snip, and the three that add to the owner's counts.

// --- The blast

TourneySkill_AroundXEliminate::TourneySkill_AroundXEliminate(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                             Ref<Sol_TourneyGrid> grid)
    : TourneySkillEleBase(std::move(skillId), ctrl, std::move(grid)),
      m_AroundIndex(m_SkillCfg->IntArg(0)),
      m_TargetFX(m_SkillCfg->FXRes1) {}

// Each ring i gives the eight cells exactly i away in a straight or diagonal line, not the whole
// square: rings = 2 gives at most 16 cells, and the one at (+2, +1) is not among them. The centre
// is left out, and rings below 1 gives an empty list.
std::vector<Ref<Sol_TourneyGrid>> TourneySkill_AroundXEliminate::GetAroundGrids(const Ref<Sol_TourneyGrid>& centre,
                                                                                int rings) const {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  const TourneyCellPos at = centre->v2I;
  for (int i = 1; i <= rings; ++i) {
    const TourneyCellPos ring[] = {{at.x + i, at.y}, {at.x + i, at.y - i}, {at.x, at.y - i}, {at.x - i, at.y - i},
                                   {at.x - i, at.y}, {at.x - i, at.y + i}, {at.x, at.y + i}, {at.x + i, at.y + i}};
    for (const TourneyCellPos pos : ring) {
      // A position without a cell adds nothing, so the list is shorter near an edge of the board.
      if (const auto cell = centre->gridCtrl->GetTargetGrid(pos)) cells.push_back(cell.Get());
    }
  }
  return cells;
}

Routine TourneySkill_AroundXEliminate::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IPlayTargteFX();
  co_await IEliminate();
  co_await IFinish(0);
}

Routine TourneySkill_AroundXEliminate::IPlayTargteFX() {
  MAudioMgr::Instance()->PlaySound("SoundEffect_Tourney_Bomb");
  if (!m_TargetFX.empty()) {
    auto cells = GetAroundGrids(m_Grid, m_AroundIndex);
    // The centre gets the effect too, though IEliminate leaves it out.
    cells.push_back(m_Grid);
    for (const Ref<Sol_TourneyGrid>& cell : cells) SpawnFX(m_TargetFX, isSelf(), cell->node()->Position());
  }
  // Waits even when there is no effect to show, so the timing of the clearing does not depend on
  // the config.
  co_await WaitSeconds(0.3f);
}

// Asks for the cells again instead of keeping those of the effect step, so that pieces are tested
// as they stand after the wait; empty cells are dropped.
Routine TourneySkill_AroundXEliminate::IEliminate() {
  std::vector<Ref<Sol_TourneyGrid>> cells;
  for (const Ref<Sol_TourneyGrid>& cell : GetAroundGrids(m_Grid, m_AroundIndex)) {
    if (cell->eleCell) cells.push_back(cell);
  }
  co_await IEliminateFor(std::move(cells));
}

// --- The mist

TourneySkill_ConvertOtherXEleProperty::TourneySkill_ConvertOtherXEleProperty(std::string skillId,
                                                                             const Ref<TourneySkillCtrl>& ctrl,
                                                                             Ref<Sol_TourneyGrid> grid)
    : TourneySkillEleBase(std::move(skillId), ctrl, std::move(grid)),
      m_ConvertEleCount(m_SkillCfg->IntArg(0)),
      m_TargetProperty(m_SkillCfg->IntArg(1)),
      m_TargetFX(m_SkillCfg->FXRes1) {
  // Chosen now, while the group that freed the skill is still going: the cells, not the pieces in them.
  m_TargetGridL = GetTargetGrids();
}

std::vector<Ref<Sol_TourneyGrid>> TourneySkill_ConvertOtherXEleProperty::GetTargetGrids() const {
  return otherPanel()->gridCtrl()->RandomGetTargetHaveEleGrid(m_ConvertEleCount);
}

Routine TourneySkill_ConvertOtherXEleProperty::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IPlayTargteFX();
  co_await IConvert();
  co_await IFinish(0.33f);
}

Routine TourneySkill_ConvertOtherXEleProperty::IPlayTargteFX() {
  // The side is turned round because isSelf tells who owns the skill, while the effect belongs on
  // the other board.
  for (const Ref<Sol_TourneyGrid>& cell : m_TargetGridL) SpawnFX(m_TargetFX, !isSelf(), cell->node()->Position());
  co_await WaitSeconds(1.17f);
}

Routine TourneySkill_ConvertOtherXEleProperty::IConvert() {
  // Relies on the enum running from 0 without gaps: with five types, 0 to 4 would pass and -1 or 5
  // would not. An index out of range leaves the pieces as they are, though the effect has played.
  const bool known = m_TargetProperty >= 0 && m_TargetProperty < static_cast<int>(EnumValues<ETourneyEleType>().size());
  for (const Ref<Sol_TourneyGrid>& cell : m_TargetGridL) {
    // The cells were chosen in the constructor, so one may have emptied since, or hold another
    // piece, which is then the one that changes.
    if (!cell->eleCell || !known) continue;
    cell->eleCell->SetEleType(static_cast<ETourneyEleType>(m_TargetProperty));
    cell->eleCell->RefreshUI();
  }
  co_await NextFrame();
}

// --- The snip

TourneySkill_EliminateXOtherSkillEle::TourneySkill_EliminateXOtherSkillEle(std::string skillId,
                                                                           const Ref<TourneySkillCtrl>& ctrl,
                                                                           Ref<Sol_TourneyGrid> grid)
    : TourneySkillEleBase(std::move(skillId), ctrl, std::move(grid)),
      m_EliminateSkillEleCount(m_SkillCfg->IntArg(0)),
      m_TargetFX(m_SkillCfg->FXRes1) {}

std::vector<Ref<Sol_TourneyGrid>> TourneySkill_EliminateXOtherSkillEle::GetTargetGrids() const {
  return otherPanel()->gridCtrl()->RandomGetTargetHaveSkillEleGrid(m_EliminateSkillEleCount);
}

Routine TourneySkill_EliminateXOtherSkillEle::IRelease() {
  co_await TourneySkillBase::IRelease();
  // Chosen once, before any effect, so that the effect and the snip fall on the same cells.
  m_TargetGridL = GetTargetGrids();
  co_await IPlayReleaseFX();
  co_await IPlayTargteFX();
  co_await IDeleateSkill();
  co_await IFinish(0.68f);
}

Routine TourneySkill_EliminateXOtherSkillEle::IPlayTargteFX() {
  for (const Ref<Sol_TourneyGrid>& cell : m_TargetGridL) SpawnFX(m_TargetFX, !isSelf(), cell->node()->Position());
  co_await WaitSeconds(0.17f);
}

Routine TourneySkill_EliminateXOtherSkillEle::IDeleateSkill() {
  for (const Ref<Sol_TourneyGrid>& cell : m_TargetGridL) {
    // The piece may have gone while the effects played.
    if (!cell->eleCell) continue;
    cell->eleCell->SetSkillID("");
    cell->eleCell->RefreshUI();
  }
  co_await NextFrame();
}

// --- Extra counts

Routine TourneySkillExtraTargetBase::IRelease() {
  co_await TourneySkillBase::IRelease();
  co_await IPlayReleaseFX();
  co_await IAddExtraTarget();
  co_await IFinish(0.2f);
}

Routine TourneySkillExtraTargetBase::IAddExtraTarget() {
  const TourneyEleCounts& last = procedureCtrl()->curEliminateInfoDic;
  // The guard that lets ExtraCounts read last.begin(): two of the three overrides do so without a
  // test. Leaving here skips just the counts and the panel; IFinish still follows.
  if (last.empty()) co_return;
  const auto side = ownData();
  // Counts go in before the panel is refreshed, so that it draws the new totals.
  if (side) side->AddEliminate(ExtraCounts(last));
  ownPanel()->RefreshTargetUI();
  ownPanel()->TweenProgressUI();
  co_await NextFrame();
}

TourneySkill_ExtraAddPropertyX::TourneySkill_ExtraAddPropertyX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                               Ref<Sol_TourneyGrid> grid)
    : TourneySkillExtraTargetBase(std::move(skillId), ctrl, std::move(grid)),
      m_ExtraAddTargetCount(m_SkillCfg->IntArg(0)) {}

// Only the type of the first entry matters, not how many were cleared: with a setting of 5, a
// group of 4 adds 5 of that type.
TourneyEleCounts TourneySkill_ExtraAddPropertyX::ExtraCounts(const TourneyEleCounts& last) const {
  TourneyEleCounts extra;
  extra[last.begin()->first] = m_ExtraAddTargetCount;
  return extra;
}

TourneySkill_DoubleAddPropertyX::TourneySkill_DoubleAddPropertyX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                                 Ref<Sol_TourneyGrid> grid)
    : TourneySkillExtraTargetBase(std::move(skillId), ctrl, std::move(grid)),
      m_ExtraDoubleTarget(m_SkillCfg->IntArg(0)) {}

TourneyEleCounts TourneySkill_DoubleAddPropertyX::ExtraCounts(const TourneyEleCounts& last) const {
  TourneyEleCounts extra;
  for (const auto& [type, count] : last) {
    // Returns just the surplus over the group itself: a factor of 3 on 4 pieces adds 4 * 2 = 8. A
    // factor of 1 gives 0, and the type is left out.
    const int more = count * (m_ExtraDoubleTarget - 1);
    if (more >= 1) extra[type] = more;
  }
  return extra;
}

TourneySkill_ComboAddPropertyX::TourneySkill_ComboAddPropertyX(std::string skillId, const Ref<TourneySkillCtrl>& ctrl,
                                                               Ref<Sol_TourneyGrid> grid)
    : TourneySkillExtraTargetBase(std::move(skillId), ctrl, std::move(grid)),
      m_ExtraDoubleTarget(m_SkillCfg->FloatArg(0)) {}

TourneyEleCounts TourneySkill_ComboAddPropertyX::ExtraCounts(const TourneyEleCounts& last) const {
  const auto [cleared, count] = *last.begin();
  // Rounds up and never goes below 0: a factor of 0.5 on 5 pieces is 2.5, so 3. That goes to every
  // type except the one in the first entry, and a 0 is still written.
  const int more = std::max(static_cast<int>(std::ceil(m_ExtraDoubleTarget * static_cast<float>(count))), 0);
  TourneyEleCounts extra;
  for (const ETourneyEleType type : EnumValues<ETourneyEleType>()) {
    if (type != cleared) extra[type] = more;
  }
  return extra;
}
