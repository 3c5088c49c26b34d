/*
 * Registers the role table and compares two roles by their costume lists.
 */
#include "hall/model/RoleCfgs.h"

#include "core/Collections.h"

REGISTER_TABLE(RoleCfgs, 500)

bool RoleCfgs::CheckRoleConsumeIsSame(const std::string& roleAID, const std::string& roleBID) const {
  // Both ids must name existing rows, as the results are dereferenced at once.
  const auto& costumesA = GetConfig(roleAID)->CostumeIDs;
  const auto& costumesB = GetConfig(roleBID)->CostumeIDs;
  return costumesA.size() == costumesB.size() &&
         std::ranges::all_of(costumesA, [&](const std::string& id) { return Contains(costumesB, id); });
}
