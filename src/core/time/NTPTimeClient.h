#pragma once

#include "core/time/ReqTimeResult.h"

// Asks the servers of the setting "time.ntp" for the time, in order, on a worker thread.
namespace NTPTimeClient {

// The callback runs on the main thread with the first answer. A test pass asks every server, logs what each says,
// and ends as a failure.
void GetTimeAsync(ReqTimeCallBack callback, bool isTest = false);
// Ends the passes under way after their present server, so that quitting does not wait for the whole list.
void Abandon();

}  // namespace NTPTimeClient
