#pragma once

// One lifetime counter, kept as text in the temporary record. It never goes below 0.
template <class T>
class ActionCounter {
 public:
  constexpr explicit ActionCounter(const char* key, void (*onSet)() = nullptr) : m_Key(key), m_OnSet(onSet) {}

  T Get() const;
  void Set(T value) const;
  // Stops at the largest value instead of overflowing.
  void Add(T amount = 1) const;

 private:
  const char* m_Key;
  void (*m_OnSet)();
};
