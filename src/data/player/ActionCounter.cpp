/*
 * Keeps a counter as decimal text in the temporary record; Add goes through Set, so both share the
 * floor of 0 and the callback.
 */
#include "data/player/ActionCounter.h"

#include "core/EngineExtensions.h"
#include "data/player/TempUserData.h"

template <class T>
T ActionCounter<T>::Get() const {
  // A counter that was never set reads as 0.
  const std::string text = GameDataMgr::_TempUserData()->Get(m_Key, "0");
  if constexpr (std::is_same_v<T, int>) {
    return ToInt(text);
  } else {
    return ToLong(text);
  }
}

template <class T>
void ActionCounter<T>::Set(T value) const {
  GameDataMgr::_TempUserData()->Set(m_Key, std::to_string(std::max<T>(value, 0)));
  if (m_OnSet) m_OnSet();
}

template <class T>
void ActionCounter<T>::Add(T amount) const {
  T sum = 0;
  // As an int, 2147483647 plus 1 overflows and 2147483647 is stored.
  Set(__builtin_add_overflow(Get(), amount, &sum) ? std::numeric_limits<T>::max() : sum);
}

// The template bodies are in this source file, so another type needs its own line here to link.
template class ActionCounter<int>;
template class ActionCounter<int64_t>;
