#include "platform/model/MLocalNotificationMgr.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/player/TempUserData.h"

void MLocalNotificationMgr::Init() {
  if (!std::exchange(isInit, true)) onPlatformClick.Add(Bind(this, &MLocalNotificationMgr::OnClickNotification));
}

void MLocalNotificationMgr::OnClickNotification(int) { Log::i("玩家通过点击通知进入游戏"); }

bool MLocalNotificationMgr::GetLocalData(const std::string& key) const {
  return !GameDataMgr::_TempUserData()->Get(key).empty();
}

void MLocalNotificationMgr::SetLocalData(const std::string& key, bool value) {
  GameDataMgr::_TempUserData()->Set(key, value ? "1" : "");
}
