/*
 * Reads the played seconds from the temporary record and answers 0 while there is none.
 */
#include "progression/model/PlayTime.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/player/TempUserData.h"

int64_t PlayTime::TotalSeconds() {
  const auto record = GameDataMgr::_TempUserData();
  if (!record) {
    Log::e("请先完成用户数据初始化");
    return 0;
  }
  return record->GetLong(kTotalKey);
}
