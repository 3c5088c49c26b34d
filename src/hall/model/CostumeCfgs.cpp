#include "hall/model/CostumeCfgs.h"

REGISTER_TABLE(CostumeCfgs, 480)

std::vector<ChangeSkinInfo> CostumeCfgs::GetChangeSkinInfo(const std::vector<std::string>& ids) const {
  std::vector<ChangeSkinInfo> changes;
  // Counted first, as every arrival asks for a dozen parts, whose names would otherwise be moved a few times over.
  size_t parts = 0;
  for (const std::string& id : ids) {
    if (const auto costume = GetConfig(id)) parts += costume->CostumeInfo.size();
  }
  changes.reserve(parts);
  for (const std::string& id : ids) {
    const auto costume = GetConfig(id);
    if (!costume) continue;
    for (const CostumeInfoItem& part : costume->CostumeInfo) changes.push_back({part.Type, part.Res});
  }
  return changes;
}

std::vector<ChangeSkinInfo> CostumeCfgs::GetChangeSkinInfo(const std::string& id) const {
  return GetChangeSkinInfo(std::vector{id});
}
