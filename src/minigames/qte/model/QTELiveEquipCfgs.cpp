/*
 * Indexes the rows by sprite once they are loaded, so that GetIdByResName needs no scan.
 */
#include "minigames/qte/model/QTELiveEquipCfgs.h"

#include "core/Collections.h"

REGISTER_TABLE(QTELiveEquipCfgs, 10)

void QTELiveEquipCfgs::DoAfterConfigLoaded() {
  for (const auto& piece : datas) m_ResIDDic.emplace(piece->ResID, piece->ID);
}

std::string QTELiveEquipCfgs::GetIdByResName(const std::string& resName) const {
  return _TryGetValueSafely(m_ResIDDic, resName);
}
