/*
 * Counts today's special-customer arrivals per visitor and per kind, and turns a kind's count into
 * the wait before its next visitor. Changes to counts and queue are saved at once. A new day
 * clears the counts, while the queue and its last leave time carry over.
 */
#include "hall/model/DailySpCusUserDataArgs.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/daily/DailyUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/model/SpecCustomerCfgs.h"

REGISTER_DAILY_PART(DailySpCusUserDataArgs, 50)

namespace {

constexpr int kIntervalWithoutSetting = 99999;

// The number of arrivals picks the entry; without settings the wait is the constant above.
int IntervalAfter(int arrivals, const std::vector<std::string>& intervals) {
  return intervals.empty() ? kIntervalWithoutSetting : ToInt(TextAtOrLast(intervals, std::max(arrivals, 0)));
}

}  // namespace

void DailySpCusUserDataArgs::OnFirstInit() {
  // Replaces the field's starting value, the largest possible time, with the present.
  m_LastBuffSpLeaveTime = TimeHelper::GetServerTime();
  ResetSpCount();
}

int DailySpCusUserDataArgs::GetSpCusComeCount(const std::string& spCusId) const {
  return _TryGetValueSafely(m_SpCusComeCount, spCusId);
}

void DailySpCusUserDataArgs::AddSpCusComeCount(const std::string& spCusId, int count) {
  m_SpCusComeCount[spCusId] += count;
  Save();
  const auto row = GameDataMgr::SpecCustomerCfgs()->GetConfig(spCusId);
  // A visitor without a row keeps its own count but adds to no kind.
  if (!row) return;
  if (row->CusType == EnumName(ESpCusType::Buff)) AddBuffSpCount(count);
  if (row->CusType == EnumName(ESpCusType::Debuff)) AddDebuffSpCount(count);
}

void DailySpCusUserDataArgs::AddBuffSpCount(int count) {
  m_BuffSpCount += count;
  Save();
}

void DailySpCusUserDataArgs::AddDebuffSpCount(int count) {
  m_DebuffSpCount += count;
  Save();
}

void DailySpCusUserDataArgs::ResetSpCount() {
  m_BuffSpCount = 0;
  m_DebuffSpCount = 0;
  m_SpCusComeCount.clear();
  Save();
}

int DailySpCusUserDataArgs::GetABuffSPComeIntv() const {
  return IntervalAfter(m_BuffSpCount, Tuning<HallTuning>()->SpCusBuffComeIntv);
}

int DailySpCusUserDataArgs::GetADebuffSPComeIntv() const {
  return IntervalAfter(m_DebuffSpCount, Tuning<HallTuning>()->SpCusDebuffComeIntv);
}

void DailySpCusUserDataArgs::EnqueueBuffSpCusId(const std::string& id) {
  m_WaiteBuffSpCusIdL.push_back(id);
  Save();
}

void DailySpCusUserDataArgs::DequeueBuffSpCusId() {
  // The longest waiting visitor leaves first. The leave time is set even when nobody was waiting.
  if (!m_WaiteBuffSpCusIdL.empty()) m_WaiteBuffSpCusIdL.erase(m_WaiteBuffSpCusIdL.begin());
  m_LastBuffSpLeaveTime = TimeHelper::GetServerTime();
  Save();
}
