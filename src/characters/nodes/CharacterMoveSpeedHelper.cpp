/*
 * Works out the speed a character starts from, out of the hall tuning, a configuration row or the
 * caller's value. Normal customers and assistants also get a bonus, which is added here, before
 * CharacterNode multiplies in its factors.
 */
#include "characters/nodes/CharacterMoveSpeedHelper.h"

#include "core/EngineExtensions.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"

float CharacterMoveSpeedHelper::GetNormalCusBaseMoveSpeed(EGameView view) {
  // The bonus counts in the hall only; elsewhere the tuning value stands alone.
  const float bonus = view == EGameView::View_Hall ? GameDataMgr::_AffectUserData()->addNormalCusTAHallMoveSpeed() : 0;
  return ToFloat(Tuning<HallTuning>()->NormalCusMoveSpeed) + bonus;
}

float CharacterMoveSpeedHelper::GetStoryChatBaseMoveSpeed() {
  return ToFloat(Tuning<HallTuning>()->StoryChatCusMoveSpeed);
}

float CharacterMoveSpeedHelper::GetSpcuCusBaseMoveSpeed(const Shared<SpecCustomerCfgsItem>& row, ESpcuStatus status) {
  // The result becomes a factor of the walking speed, so 0 would leave the character standing.
  if (!row) return 1;
  switch (status) {
    case ESpcuStatus::Entrance:
      return ToFloat(row->EntranceMoveSpeed);
    case ESpcuStatus::InWork:
      return ToFloat(row->InWorkMoveSpeed);
    case ESpcuStatus::Leave:
      return ToFloat(row->LeaveMoveSpeed);
  }
  return 1;
}

float CharacterMoveSpeedHelper::GetAssBaseMoveSpeed(const std::string& assistantId, float speed) {
  return speed + GameDataMgr::_AffectUserData()->GetAddAssMoveSpeed(assistantId);
}
