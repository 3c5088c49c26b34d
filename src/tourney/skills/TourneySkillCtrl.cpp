/*
 * Turns a skill id into a live skill: the id's row gives a type, the type picks a maker from one
 * of two tables, and the maker builds the class for a piece or a card. Both spawn methods add the
 * skill to m_CurAllSkillL, where it stays until RemoveASkill or the controller's own end. Neither
 * calls IRelease on the skill it returns, and both return null if no maker fits.
 */
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/skills/TourneyCardSkills.h"
#include "tourney/skills/TourneyEleSkills.h"

// Which class each type of skill makes, on a piece and on a card.

REGISTER(TourneySkillCtrl)

namespace {

using enum ETourneySkillType;
using EleMaker = Shared<TourneySkillEleBase> (*)(const std::string&, const Ref<TourneySkillCtrl>&,
                                                 const Ref<Sol_TourneyGrid>&);
using CardMaker = Shared<TourneySkillStationBase> (*)(const std::string&, const Ref<TourneySkillCtrl>&,
                                                      const OptionalRef<Sol_TourneyStationCard>&, bool);

// A constructor has no address to store in a table, so this wraps it in a function of one common
// signature. T must derive from TourneySkillEleBase and take the same three arguments.
template <class T>
Shared<TourneySkillEleBase> MakeEle(const std::string& id, const Ref<TourneySkillCtrl>& ctrl,
                                    const Ref<Sol_TourneyGrid>& grid) {
  return MakeShared<T>(id, ctrl, grid);
}

template <class T>
Shared<TourneySkillStationBase> MakeCard(const std::string& id, const Ref<TourneySkillCtrl>& ctrl,
                                         const OptionalRef<Sol_TourneyStationCard>& card, bool isSelfRelease) {
  return MakeShared<T>(id, ctrl, card, isSelfRelease);
}

const std::map<ETourneySkillType, EleMaker> kEleSkills = {
    {AroundXEliminate, &MakeEle<TourneySkill_AroundXEliminate>},
    {ConvertOtherXEleProperty, &MakeEle<TourneySkill_ConvertOtherXEleProperty>},
    {EliminateXOtherSkillEle, &MakeEle<TourneySkill_EliminateXOtherSkillEle>},
    {ExtraAddPropertyX, &MakeEle<TourneySkill_ExtraAddPropertyX>},
    {DoubleAddPropertyX, &MakeEle<TourneySkill_DoubleAddPropertyX>},
    {ComboAddPropertyX, &MakeEle<TourneySkill_ComboAddPropertyX>},
    {ExtraAddPowerX, &MakeEle<TourneySkill_ExtraAddPowerX>},
    {RandomXEliminate, &MakeEle<TourneySkill_RandomXEliminate>},
    {GetOtherXSkillEle, &MakeEle<TourneySkill_GetOtherXSkillEle>},
    {RandomScrollXY, &MakeEle<TourneySkill_RandomScrollXY>},
};

// ConvertOtherXEleProperty and EliminateXOtherSkillEle stand in both tables with a different class
// in each. A type listed in one table only gives null through the other: AroundXEliminate makes no
// card.
const std::map<ETourneySkillType, CardMaker> kCardSkills = {
    {ConvertOtherXEleProperty, &MakeCard<TourneySkillCard_ConvertOtherXEleProperty>},
    {EliminateXOtherSkillEle, &MakeCard<TourneySkillCard_EliminateXOtherSkillEle>},
    {AddXPCTRemainYPropertyTarget, &MakeCard<TourneySkillCard_AddXPCTRemainYPropertyTarget>},
    {DestroyAllXProperty, &MakeCard<TourneySkillCard_DestroyAllXProperty>},
    {RecoverFullPower, &MakeCard<TourneySkillCard_RecoverFullPower>},
    {BalanceProperty, &MakeCard<TourneySkillCard_BalanceProperty>},
    {SpawnFullSkillEle, &MakeCard<TourneySkillCard_SpawnFullSkillEle>},
    {ExchangeAllEle, &MakeCard<TourneySkillCard_ExchangeAllEle>},
    {RandomeDestroyXProperty, &MakeCard<TourneySkillCard_RandomeDestroyXProperty>},
    {RandomeXWhiteSpread, &MakeCard<TourneySkillCard_RandomeXWhiteSpread>},
};

// The type of a skill's row; none for an id without a row or a type that names no member.
std::optional<ETourneySkillType> TypeOf(const std::string& skillId) {
  const auto row = GameDataMgr::TourneySkillCfgs()->GetConfig(skillId);
  return row ? ParseEnum<ETourneySkillType>(row->Type) : std::nullopt;
}

}  // namespace

Shared<TourneySkillEleBase> TourneySkillCtrl::SpawnAEleSkill(
    const std::optional<TourneyWaitReleaseEleSkillInfo>& info) {
  if (!info || !info->releaseGrid) return nullptr;
  const auto type = TypeOf(info->skillID);
  // A missing type is turned into end() as well, so the one test below covers both a bad row and a
  // type without a maker.
  const auto maker = type ? kEleSkills.find(*type) : kEleSkills.end();
  if (maker == kEleSkills.end()) return nullptr;
  Shared<TourneySkillEleBase> skill = maker->second(info->skillID, Ref<TourneySkillCtrl>(this), info->releaseGrid);
  // The skill is listed before it shows its marker, so the controller already owns it when its
  // first effect appears.
  m_CurAllSkillL.push_back(skill);
  skill->SpawnSkillEneity();
  return skill;
}

Shared<TourneySkillStationBase> TourneySkillCtrl::SpawnAStationSkill(
    const std::optional<TourneyWaitReleaseStationSkillInfo>& info) {
  // The side is settled here and handed to the skill, so a later change of turn does not alter
  // whom it works for. With no current player the result is false, the same as on the enemy's
  // turn.
  const bool isSelfRelease = m_ProcedureCtrl->curRoundPlayer && !m_ProcedureCtrl->curRoundPlayer->isEnemy();
  if (!info) return nullptr;
  const auto type = TypeOf(info->skillID);
  const auto maker = type ? kCardSkills.find(*type) : kCardSkills.end();
  if (maker == kCardSkills.end()) return nullptr;
  // Unlike the cell of a piece skill, the card may be empty; the skill then starts its effects
  // from its own board.
  Shared<TourneySkillStationBase> skill =
      maker->second(info->skillID, Ref<TourneySkillCtrl>(this), info->releaseCard, isSelfRelease);
  m_CurAllSkillL.push_back(skill);
  return skill;
}
