/*
 * Picks the record for this build's channel: iOS looks for "ios", every other channel for
 * "taptap", and the first match wins. Null stands for a missing list as well as a missing record.
 */
#include "update/VersionInfo.h"

#include "core/Log.h"
#include "core/Tools.h"

Shared<ChannelVersionInfo> VersionInfo::GetCurChannelVersionInfo() const {
  if (!data) {
    Log::i("未获取到版本信息");
    return nullptr;
  }
  const char* wanted = Tools::GetChannelID() == ChannelID::C_IOS ? "ios" : "taptap";
  for (const auto& record : *data) {
    if (record && record->name == wanted) return record;
  }
  Log::i("未获取到渠道:" + Tools::GetChannelStr() + "的版本信息");
  return nullptr;
}
