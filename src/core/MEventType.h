#pragma once

#include <any>

#include "core/events/EventId.h"
#include "engine/Engine.h"

// As a rule the id of whatever changed.
struct OnCommonStringArgs {
  std::string msg;
};

// A Shared record, a Ref to a component or a number.
struct OnGeneralArgs {
  std::any _obj;

  // Empty unless the sender gave exactly a T.
  template <class T>
  T As() const {
    const T* held = std::any_cast<T>(&_obj);
    return held ? *held : T();
  }
};

struct OnPreAndLastChangedArgs {
  OnPreAndLastChangedArgs(std::string pre, std::string last) : m_Pre(std::move(pre)), m_Last(std::move(last)) {}
  OnPreAndLastChangedArgs(int64_t pre, int64_t last) : m_Pre(std::to_string(pre)), m_Last(std::to_string(last)) {}

  std::string m_Pre, m_Last;
};

// The events of the game as a whole: its clock, its speed, its language, and its start and end. Each feature
// declares its own events, and the payloads only they carry, beside its model.
namespace MEventType {
inline constexpr EventOf<> OnLanguageChanged_NoArgs{2010, "OnLanguageChanged_NoArgs"};
inline constexpr EventOf<> OnGameAccelChanged_NoArgs{2020, "OnGameAccelChanged_NoArgs"};
inline constexpr EventOf<> OnGameInited_NoArgs{15000, "OnGameInited_NoArgs"};
inline constexpr EventOf<> OnComeBackInGame_NoArgs{15010, "OnComeBackInGame_NoArgs"};
inline constexpr EventOf<> OnLeaveGame_NoArgs{15020, "OnLeaveGame_NoArgs"};
// The game is about to close for a restart, its screens and records still there: what the player has won and not yet
// taken is handed over now, as at a quit.
inline constexpr EventOf<> OnGameClosing_NoArgs{15030, "OnGameClosing_NoArgs"};
inline constexpr EventOf<> OnZeroTime{9999997, "OnZeroTime"};
inline constexpr EventOf<> OnUserDataSignError{9999999, "OnUserDataSignError"};
}  // namespace MEventType
