#include "core/TimerMgr.h"

#include "core/ExtendMethods.h"
#include "core/time/DateTime.h"

float TimerMgr::Timer::TimeLeft() const {
  // Forgives the rounding in a sum of frame times, or a one-second timer could take 61 frames.
  constexpr double kTolerance = 1e-6;
  const double left = m_BreakDuration + m_duration - ((m_Break ? m_BreakStart : Time::Now()) - m_StartTime);
  return left < kTolerance ? 0 : static_cast<float>(left);
}

bool TimerMgr::Timer::IsOrphaned() const {
  return (m_TimerEvent && !m_TimerEvent.IsAlive()) || (m_TimerArgsEvent && !m_TimerArgsEvent.IsAlive());
}

bool TimerMgr::AddTimer(const TimerKey& key, float seconds, TimerManagerHandler handler) {
  return Add(key, {TIMER_MODE::NORMAL, seconds, std::move(handler)});
}

bool TimerMgr::AddTimerRepeat(const TimerKey& key, float seconds, TimerManagerHandler handler) {
  return Add(key, {TIMER_MODE::REPEAT, seconds, std::move(handler)});
}

bool TimerMgr::AddTimer(const TimerKey& key, float seconds, TimerManagerHandlerArgs handler, Arguments args) {
  return Add(key, {TIMER_MODE::NORMAL, seconds, {}, std::move(handler), std::move(args)});
}

bool TimerMgr::AddTimerRepeat(const TimerKey& key, float seconds, TimerManagerHandlerArgs handler, Arguments args) {
  return Add(key, {TIMER_MODE::REPEAT, seconds, {}, std::move(handler), std::move(args)});
}

bool TimerMgr::Add(const TimerKey& key, Timer timer) {
  if (key.text.empty() || timer.m_duration < 0) return false;
  timer.m_StartTime = Time::Now();
  m_AddTimerList[key.text] = std::move(timer);
  return true;
}

void TimerMgr::ApplyChanges() {
  for (const auto& [key, timer] : m_TimerList) {
    if (timer.IsOrphaned()) m_DestroyTimerList.insert(key);
  }
  for (const std::string& key : std::exchange(m_DestroyTimerList, {})) m_TimerList.erase(key);
  if (m_AddTimerList.empty()) return;
  for (const auto& [key, timer] : std::exchange(m_AddTimerList, {})) m_TimerList[key] = timer;
}

void TimerMgr::Update() {
  ApplyChanges();
  // Handlers only ever touch the pending table and the removal queue, so this table stands still.
  for (auto entry = m_TimerList.begin(); entry != m_TimerList.end(); ++entry) {
    Timer& timer = entry.value();
    if (timer.m_Break || timer.TimeLeft() > 0) continue;
    if (timer.m_Mode == TIMER_MODE::NORMAL) {
      Destroy(entry.key());
    } else {
      timer.m_StartTime = Time::Now();
      timer.m_BreakDuration = 0;
    }
    timer.m_TimerEvent();
    timer.m_TimerArgsEvent(timer.m_Args);
  }
}

bool TimerMgr::Destroy(const TimerKey& key) {
  if (m_AddTimerList.erase(key.text) > 0) return true;
  if (!m_TimerList.contains(key.text)) return false;
  m_DestroyTimerList.insert(key.text);
  return true;
}

void TimerMgr::DestroyAll() {
  for (const auto& [key, timer] : m_TimerList) m_DestroyTimerList.insert(key);
}

bool TimerMgr::IsRunning(const TimerKey& key) const {
  return (m_TimerList.contains(key.text) || m_AddTimerList.contains(key.text)) &&
         !m_DestroyTimerList.contains(key.text);
}

float TimerMgr::GetTimerLeft(const TimerKey& key) const {
  return m_TimerList.contains(key.text) ? m_TimerList.at(key.text).TimeLeft() : 0;
}

void TimerMgr::BreakTimer(const TimerKey& key) {
  if (!m_TimerList.contains(key.text)) return;
  Timer& timer = m_TimerList.at(key.text);
  if (!std::exchange(timer.m_Break, true)) timer.m_BreakStart = Time::Now();
}

void TimerMgr::ResumeTimer(const TimerKey& key) {
  if (!m_TimerList.contains(key.text)) return;
  Timer& timer = m_TimerList.at(key.text);
  if (std::exchange(timer.m_Break, false)) timer.m_BreakDuration += Time::Now() - timer.m_BreakStart;
}

std::vector<std::string> TimerMgr::ActiveKeys(const std::string& prefix) const {
  std::vector<std::string> keys;
  for (const auto& [key, timer] : m_TimerList) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

float TimerMgr::GetTimerLeftWithPrefix(const std::string& prefix) const {
  const std::vector<std::string> keys = ActiveKeys(prefix);
  return keys.empty() ? 0 : GetTimerLeft(keys.front());
}

void TimerMgr::BreakTimerWithPrefix(const std::string& prefix) {
  for (const std::string& key : ActiveKeys(prefix)) BreakTimer(key);
}

void TimerMgr::ResumeTimerWithPrefix(const std::string& prefix) {
  for (const std::string& key : ActiveKeys(prefix)) ResumeTimer(key);
}

void TimerMgr::ClearTimerWithPrefix(const std::string& prefix) {
  for (const std::string& key : ActiveKeys(prefix)) Destroy(key);
}

std::string TimerMgr::FormatTime(int seconds, bool) {
  const TimeSpan span(std::max(seconds, 0));
  std::string text;
  const auto write = [&](int64_t count, const char* unitKey) { text += ToText(count) + _ToLanguage(unitKey); };
  if (span.Days > 0) write(span.Days, "Date_UI_1001");
  if (span.Hours > 0 || (span.Days > 0 && span.Minutes + span.Seconds > 0)) write(span.Hours, "Date_UI_1002");
  if (span.Minutes > 0 || (span.Days > 0 && span.Seconds > 0)) write(span.Minutes, "Date_UI_1003");
  if (span.Seconds > 0 || text.empty()) write(span.Seconds, "Date_UI_1004");
  return text;
}
