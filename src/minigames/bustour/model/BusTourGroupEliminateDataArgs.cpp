/*
 * Reads a station board's two tallies by kind of piece: how many must be cleared and how many have
 * been.
 */
#include "minigames/bustour/model/BusTourGroupEliminateDataArgs.h"

#include "core/Collections.h"

int64_t BusTourGroupEliminateDataArgs::GetTargetTypeNeedEliminateCount(EEliminate type) const {
  return _TryGetValueSafely(m_EliminateTargetDic, type);
}

int64_t BusTourGroupEliminateDataArgs::GetTargetTypeAreadyEliminateCount(EEliminate type) const {
  return _TryGetValueSafely(m_AreadyEliminateDic, type);
}
