#pragma once

#include "core/time/ReqTimeResult.h"

// Asks the web sources of the setting "time.http" for the time.
namespace HttpTimeClient {

// Each call takes the next source of a ring that is shuffled once.
void GetHttpTimeAsync(ReqTimeCallBack callback);
// The Unix seconds in an answer of that kind (see Settings.ini); 0 when it is unreadable.
int64_t ParseTime(const std::string& kind, const std::string& body);
// Why ParseTime reads 0 from that answer: it holds no time, or one too short, or one that is no number.
std::string WhyUnreadable(const std::string& kind, const std::string& body);

}  // namespace HttpTimeClient
