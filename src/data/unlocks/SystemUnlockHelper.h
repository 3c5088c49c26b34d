#pragma once

#include "data/conditions/Condition.h"

// A component that locks its node behind a feature: the lock switch of a button.
struct ISystemLock {
  virtual ~ISystemLock() = default;
  virtual std::string GetUnlockId() const = 0;
};

// Answers whether a feature is open to the player, and calls back when that may have changed.
namespace SystemUnlockHelper {
// True when the unlock is saved, the feature has no row, or its conditions hold now. `showTip` floats the first unmet
// condition over the screen.
bool CheckIsUnlock(const std::string& systemId, bool showTip = false);
// By the node's ISystemLock; true when it has none.
bool CheckIsUnlock(const Ref<Node>& node, bool showTip = false);
inline bool CheckSysAlwaysUnlock(const std::string&, bool = false) { return true; }
// Nothing, with a warning, for a feature without a row.
std::optional<std::vector<Condition>> GetUnlockCond(const std::string& systemId);

// The action runs on every event that can change one of the feature's conditions.
void AddListenerByCondition(const std::string& systemId, const Action<>& action);
void RemoveListener(const std::string& systemId, const Action<>& action);
void OnUnlockCondChanged(const std::string& conditionType);
void Clear();

// How the feature that owns a kind of condition hears it change: it subscribes `owner` to the events that announce
// the kind, and calls OnUnlockCondChanged(kind) on each. Kinds that nobody watches log an error when asked for.
using Watch = void (*)(Object& owner, const std::string& kind);
struct WatchKind {
  WatchKind(std::initializer_list<std::string_view> kinds, Watch watch);
};

// Floats the text of an unmet condition over the screen. The UI fills it in when the program loads.
inline void (*showUnmetTip)(const std::string& text) = nullptr;
}  // namespace SystemUnlockHelper
