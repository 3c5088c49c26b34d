#pragma once

#include <any>

#include "core/Singleton.h"

enum class TimerKeyEnum : int {};

// A timer's name: a text, or a number that stands for its decimal text.
struct TimerKey {
  TimerKey(std::string key) : text(std::move(key)) {}
  TimerKey(std::string_view key) : text(key) {}
  TimerKey(const char* key) : text(key) {}
  TimerKey(TimerKeyEnum key) : text(std::to_string(static_cast<int>(key))) {}

  std::string text;
};

// Named timers on scaled game time. Additions and removals take effect at the start of the next Update, so handlers
// may add and remove timers, their own included. A timer whose handler's Bind owner is destroyed goes away.
class TimerMgr : public Singleton<TimerMgr>, public IMgr {
 public:
  using TimerManagerHandler = Action<>;
  using Arguments = std::vector<std::any>;
  using TimerManagerHandlerArgs = Action<const Arguments&>;

  void Init() override {}
  // Removes the active timers; those added since the last Update stay.
  void Clear() override { DestroyAll(); }
  // The game manager calls it once per frame. An exception from a handler ends it.
  void Update();

  // These replace a timer of the same key, and refuse an empty key or a negative time.
  bool AddTimer(const TimerKey& key, float seconds, TimerManagerHandler handler);
  bool AddTimerRepeat(const TimerKey& key, float seconds, TimerManagerHandler handler);
  bool AddTimer(const TimerKey& key, float seconds, TimerManagerHandlerArgs handler, Arguments args);
  bool AddTimerRepeat(const TimerKey& key, float seconds, TimerManagerHandlerArgs handler, Arguments args);

  // Where a key is both pending and active, only the pending timer goes.
  bool Destroy(const TimerKey& key);
  void DestroyAll();
  // False for a key queued for removal, even when it has been added again.
  bool IsRunning(const TimerKey& key) const;

  // These concern active timers only.
  float GetTimerLeft(const TimerKey& key) const;
  void BreakTimer(const TimerKey& key);
  void ResumeTimer(const TimerKey& key);
  float GetTimerLeftWithPrefix(const std::string& prefix) const;
  void BreakTimerWithPrefix(const std::string& prefix);
  void ResumeTimerWithPrefix(const std::string& prefix);
  void ClearTimerWithPrefix(const std::string& prefix);
  int Count() const { return static_cast<int>(m_TimerList.size()); }

  // A duration in the player's language, such as "1h5s". The flag has no effect.
  static std::string FormatTime(int seconds, bool isHMSFormat = false);

 private:
  enum class TIMER_MODE { NORMAL, REPEAT };

  struct Timer {
    float TimeLeft() const;
    bool IsOrphaned() const;

    TIMER_MODE m_Mode{};
    float m_duration = 0;
    TimerManagerHandler m_TimerEvent;
    TimerManagerHandlerArgs m_TimerArgsEvent;
    Arguments m_Args;
    double m_StartTime = 0, m_BreakStart = 0, m_BreakDuration = 0;
    bool m_Break = false;
  };

  bool Add(const TimerKey& key, Timer timer);
  void ApplyChanges();
  std::vector<std::string> ActiveKeys(const std::string& prefix) const;

  OrderedMap<std::string, Timer> m_TimerList, m_AddTimerList;
  std::set<std::string> m_DestroyTimerList;
};
