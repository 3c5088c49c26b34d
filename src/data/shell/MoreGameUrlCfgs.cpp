/*
 * Registers the table of other games and reads its first row; an empty table logs an error and
 * gives an empty list.
 */
#include "data/shell/MoreGameUrlCfgs.h"

#include "core/Log.h"

REGISTER_TABLE(MoreGameUrlCfgs, 360)

std::vector<Shared<MoreGameUrlItem>> MoreGameUrlCfgs::GetAllMoreGameUrlItems() const {
  if (!datas.empty()) return datas.front()->TapTap;
  Log::e("未配置更多游戏信息");
  return {};
}
