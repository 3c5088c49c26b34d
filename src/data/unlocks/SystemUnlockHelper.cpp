/*
 * Answers whether a feature is open, from the saved unlock first and from its conditions
 * otherwise, and runs waiting actions when a kind of condition changes. Watches() maps a kind to
 * the function that subscribes to its events; WatchKind objects fill it. systemUnlockActionD maps
 * each kind in use to its waiting actions. The first action for a kind subscribes it,
 * OnUnlockCondChanged runs its actions, and removing the last one drops the watch.
 */
#include "data/unlocks/SystemUnlockHelper.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/conditions/ConditionHelper.h"
#include "data/unlocks/SystemUnlockCfgs.h"
#include "data/unlocks/SystemUnlockUserData.h"

namespace {

using namespace EConditionType;
using SystemUnlockHelper::OnUnlockCondChanged;

std::map<std::string, SystemUnlockHelper::Watch, std::less<>>& Watches() {
  // Built on first use, so that a global WatchKind in another source file can register before this
  // file's own globals exist.
  static std::map<std::string, SystemUnlockHelper::Watch, std::less<>> watches;
  return watches;
}

// Who waits for one kind of condition to change. Its subscription to the event bus ends with it.
class ConditionWatch : public Object {
 public:
  explicit ConditionWatch(std::string kind) : m_Kind(std::move(kind)) {}

  // False for a kind that no event announces.
  bool Subscribe() {
    const auto found = Watches().find(m_Kind);
    // PleaseWaite is accepted without a subscription: its actions are kept, though no event is
    // attached to run them. Other unregistered kinds are refused.
    if (found == Watches().end()) return m_Kind == PleaseWaite;
    found->second(*this, m_Kind);
    return true;
  }

  std::vector<Action<>> actions;

 private:
  std::string m_Kind;
};

std::map<std::string, Shared<ConditionWatch>> systemUnlockActionD;

// Empty, with an error, for a kind that cannot be watched.
Shared<ConditionWatch> WatchOf(const std::string& kind) {
  if (const auto found = systemUnlockActionD.find(kind); found != systemUnlockActionD.end()) return found->second;
  const auto watch = MakeShared<ConditionWatch>(kind);
  // Stored only once subscribed, so a refused kind leaves no entry and logs its error again at the
  // next request.
  if (watch->Subscribe()) return systemUnlockActionD[kind] = watch;
  Log::e("未处理的解锁条件:" + kind);
  return nullptr;
}

std::vector<Condition> ConditionsOf(const std::string& systemId) {
  // A feature without a row has no conditions here, so nothing is watched for it and nothing can
  // be unmet.
  return SystemUnlockHelper::GetUnlockCond(systemId).value_or(std::vector<Condition>());
}

}  // namespace

bool SystemUnlockHelper::CheckIsUnlock(const std::string& systemId, bool showTip) {
  if (GameDataMgr::_SystemUnlockUserData()->CheckSystemIsUnlock(systemId)) return true;
  std::vector<Condition> notMeets;
  if (ConditionHelper::IsMeetCondition(ConditionsOf(systemId), notMeets)) return true;
  if (showTip) {
    // Relies on IsMeetCondition having put at least one condition into notMeets whenever it
    // returns false.
    const Condition& first = notMeets.front();
    if (showUnmetTip) showUnmetTip(ConditionHelper::ConvertToString(first, first.GetCusLanID()));
  }
  return false;
}

bool SystemUnlockHelper::CheckIsUnlock(const Ref<Node>& node, bool showTip) {
  const auto lock = node ? node->GetComponent<ISystemLock>() : nullptr;
  return !lock || CheckIsUnlock(lock->GetUnlockId(), showTip);
}

std::optional<std::vector<Condition>> SystemUnlockHelper::GetUnlockCond(const std::string& systemId) {
  if (const auto row = GameDataMgr::SystemUnlockCfgs()->GetConfig(systemId)) return row->Unlock;
  Log::w("解锁条件配置为空");
  return std::nullopt;
}

void SystemUnlockHelper::AddListenerByCondition(const std::string& systemId, const Action<>& action) {
  // Two conditions of one kind add the action twice under that kind, and one event then runs it
  // twice.
  for (const Condition& condition : ConditionsOf(systemId)) {
    if (const auto watch = WatchOf(condition.Type)) watch->actions.push_back(action);
  }
}

void SystemUnlockHelper::RemoveListener(const std::string& systemId, const Action<>& action) {
  for (const Condition& condition : ConditionsOf(systemId)) {
    const auto watch = systemUnlockActionD.find(condition.Type);
    if (watch == systemUnlockActionD.end()) continue;
    auto& actions = watch->second->actions;
    // Takes out one copy for each condition, which mirrors the adding: two conditions of one kind
    // remove both copies. The action must compare equal to the one that was added.
    if (const auto found = std::ranges::find(actions, action); found != actions.end()) actions.erase(found);
    // Erasing the watch ends its subscription; the next action for this kind subscribes anew.
    if (actions.empty()) systemUnlockActionD.erase(watch);
  }
}

void SystemUnlockHelper::OnUnlockCondChanged(const std::string& conditionType) {
  const auto watch = systemUnlockActionD.find(conditionType);
  if (watch == systemUnlockActionD.end()) return;
  // Runs over a copy, because an action may add or remove listeners and so change the list or
  // destroy the watch itself. An action removed during the round still runs in it.
  for (const Action<>& action : std::vector(watch->second->actions)) action();
}

void SystemUnlockHelper::Clear() { systemUnlockActionD.clear(); }

SystemUnlockHelper::WatchKind::WatchKind(std::initializer_list<std::string_view> kinds, Watch watch) {
  // emplace keeps an existing entry, so the first watch registered for a kind stays.
  for (const std::string_view kind : kinds) Watches().emplace(kind, watch);
}
