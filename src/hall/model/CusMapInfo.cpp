/*
 * Fills an album entry by following the customer's row to its role; normal and special ids must
 * exist in their tables, while other kinds keep an empty role.
 */
#include "hall/model/CusMapInfo.h"

#include "hall/model/CustomerCfgs.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/SpecCustomerCfgs.h"

CusMapInfo::CusMapInfo(std::string cfgId, ECusType cusType) : m_CfgId(std::move(cfgId)), m_CusType(cusType) {
  std::string roleId;
  if (cusType == ECusType::NormalCus) roleId = GameDataMgr::CustomerCfgs()->GetConfig(m_CfgId)->RoleID;
  if (cusType == ECusType::SpecCus) roleId = GameDataMgr::SpecCustomerCfgs()->GetConfig(m_CfgId)->RoleID;
  if (!roleId.empty()) m_RoleCfg = GameDataMgr::RoleCfgs()->GetConfig(roleId);
}
