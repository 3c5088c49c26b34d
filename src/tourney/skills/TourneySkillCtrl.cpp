#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/skills/TourneyCardSkills.h"
#include "tourney/skills/TourneyEleSkills.h"

// Which class each type of skill makes, on a piece and on a card.

REGISTER(TourneySkillCtrl)

namespace {

template <class T, class... Args>
Shared<T> Make(Args&&... args) {
  return MakeShared<T>(std::forward<Args>(args)...);
}

}  // namespace

Shared<TourneySkillEleBase> TourneySkillCtrl::SpawnAEleSkill(
    const std::optional<TourneyWaitReleaseEleSkillInfo>& info) {
  if (!info || !info->releaseGrid) return nullptr;
  const auto row = GameDataMgr::TourneySkillCfgs()->GetConfig(info->skillID);
  if (!row) return nullptr;
  const auto type = ParseEnum<ETourneySkillType>(row->Type);
  if (!type) return nullptr;
  const Ref<TourneySkillCtrl> self(this);
  const std::string& id = info->skillID;
  const Ref<Sol_TourneyGrid>& grid = info->releaseGrid;
  Shared<TourneySkillEleBase> skill;
  using enum ETourneySkillType;
  switch (*type) {
    case AroundXEliminate:
      skill = Make<TourneySkill_AroundXEliminate>(id, self, grid);
      break;
    case ConvertOtherXEleProperty:
      skill = Make<TourneySkill_ConvertOtherXEleProperty>(id, self, grid);
      break;
    case EliminateXOtherSkillEle:
      skill = Make<TourneySkill_EliminateXOtherSkillEle>(id, self, grid);
      break;
    case ExtraAddPropertyX:
      skill = Make<TourneySkill_ExtraAddPropertyX>(id, self, grid);
      break;
    case DoubleAddPropertyX:
      skill = Make<TourneySkill_DoubleAddPropertyX>(id, self, grid);
      break;
    case ComboAddPropertyX:
      skill = Make<TourneySkill_ComboAddPropertyX>(id, self, grid);
      break;
    case ExtraAddPowerX:
      skill = Make<TourneySkill_ExtraAddPowerX>(id, self, grid);
      break;
    case RandomXEliminate:
      skill = Make<TourneySkill_RandomXEliminate>(id, self, grid);
      break;
    case GetOtherXSkillEle:
      skill = Make<TourneySkill_GetOtherXSkillEle>(id, self, grid);
      break;
    case RandomScrollXY:
      skill = Make<TourneySkill_RandomScrollXY>(id, self, grid);
      break;
    default:
      return nullptr;
  }
  m_CurAllSkillL.push_back(skill);
  skill->SpawnSkillEneity();
  return skill;
}

Shared<TourneySkillStationBase> TourneySkillCtrl::SpawnAStationSkill(
    const std::optional<TourneyWaitReleaseStationSkillInfo>& info) {
  const bool isSelfRelease = m_ProcedureCtrl->curRoundPlayer && !m_ProcedureCtrl->curRoundPlayer->isEnemy();
  if (!info) return nullptr;
  const auto row = GameDataMgr::TourneySkillCfgs()->GetConfig(info->skillID);
  if (!row) return nullptr;
  const auto type = ParseEnum<ETourneySkillType>(row->Type);
  if (!type) return nullptr;
  const Ref<TourneySkillCtrl> self(this);
  const std::string& id = info->skillID;
  const OptionalRef<Node>& card = info->releaseCard;
  Shared<TourneySkillStationBase> skill;
  using enum ETourneySkillType;
  switch (*type) {
    case ConvertOtherXEleProperty:
      skill = Make<TourneySkillCard_ConvertOtherXEleProperty>(id, self, card, isSelfRelease);
      break;
    case EliminateXOtherSkillEle:
      skill = Make<TourneySkillCard_EliminateXOtherSkillEle>(id, self, card, isSelfRelease);
      break;
    case AddXPCTRemainYPropertyTarget:
      skill = Make<TourneySkillCard_AddXPCTRemainYPropertyTarget>(id, self, card, isSelfRelease);
      break;
    case DestroyAllXProperty:
      skill = Make<TourneySkillCard_DestroyAllXProperty>(id, self, card, isSelfRelease);
      break;
    case RecoverFullPower:
      skill = Make<TourneySkillCard_RecoverFullPower>(id, self, card, isSelfRelease);
      break;
    case BalanceProperty:
      skill = Make<TourneySkillCard_BalanceProperty>(id, self, card, isSelfRelease);
      break;
    case SpawnFullSkillEle:
      skill = Make<TourneySkillCard_SpawnFullSkillEle>(id, self, card, isSelfRelease);
      break;
    case ExchangeAllEle:
      skill = Make<TourneySkillCard_ExchangeAllEle>(id, self, card, isSelfRelease);
      break;
    case RandomeDestroyXProperty:
      skill = Make<TourneySkillCard_RandomeDestroyXProperty>(id, self, card, isSelfRelease);
      break;
    case RandomeXWhiteSpread:
      skill = Make<TourneySkillCard_RandomeXWhiteSpread>(id, self, card, isSelfRelease);
      break;
    default:
      return nullptr;
  }
  m_CurAllSkillL.push_back(skill);
  return skill;
}
