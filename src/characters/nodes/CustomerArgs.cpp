/*
 * Stores what the states of a customer remember: text values by key, and data objects in a list
 * with the latest in front.
 */
#include "characters/nodes/CustomerArgs.h"

#include "core/Collections.h"

CustomerArgs::CustomerArgs(std::string cusCfgId, std::string roleId, ECusType cusType, const Ref<CustomerNode>& ins,
                           ECusSource source)
    : m_CusCfgId(std::move(cusCfgId)), m_RoleId(std::move(roleId)), m_Source(source), m_CusType(cusType), m_Ins(ins) {}

std::string CustomerArgs::GetBehavData(const std::string& key, const std::string& defaultValue) const {
  return _TryGetValueSafely(m_BehavDataD, key, defaultValue);
}

void CustomerArgs::AddBehavDataInFirst(const Shared<BaseCusBehavData>& data) {
  // Removed first, so that an object added again moves up and is not listed twice.
  std::erase(m_AreadyExcuteDataL, data);
  m_AreadyExcuteDataL.insert(m_AreadyExcuteDataL.begin(), data);
}

Shared<BaseCusBehavData> CustomerArgs::OldestDataOf(ECustomerFSMID fsmID) const {
  // Searches from the back: with A2, B1, A1 in the list, a search for A gives A1.
  const auto found = std::find_if(m_AreadyExcuteDataL.rbegin(), m_AreadyExcuteDataL.rend(),
                                  [fsmID](const auto& data) { return data->m_FsmID == fsmID; });
  return found == m_AreadyExcuteDataL.rend() ? nullptr : *found;
}
