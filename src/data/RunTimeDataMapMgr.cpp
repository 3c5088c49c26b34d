/*
 * Keeps the next quiz time under one key of the run-time map, so after Clear it reads as 0 until
 * set again.
 */
#include "data/RunTimeDataMapMgr.h"

#include "core/TimeHelper.h"
#include "data/GameSettings.h"

namespace {
constexpr const char* kNextQuizKey = "NextRECOMMTime";
}

int64_t RunTimeDataMapMgr::GetNextRECOMMTime() const { return GetLong(kNextQuizKey); }
void RunTimeDataMapMgr::SetNextRECOMMTime() { SetNextRECOMMTime(TimeHelper::GetServerTime() + Tuning()->RECOMMIntv); }
void RunTimeDataMapMgr::SetNextRECOMMTime(int64_t time) { SetLong(kNextQuizKey, time); }
