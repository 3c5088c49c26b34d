#include "data/unlocks/SystemUnlockHelper.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/conditions/ConditionHelper.h"
#include "data/unlocks/SystemUnlockCfgs.h"
#include "data/unlocks/SystemUnlockUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/ViewEquipCfgs.h"
#include "ui/UIMgr.h"
#include "worldmap/model/RouteUserDataArgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

using namespace EConditionType;
using SystemUnlockHelper::OnUnlockCondChanged;

// Who waits for one kind of condition to change. Its subscription to the event bus ends with it.
class ConditionWatch : public Object {
 public:
  explicit ConditionWatch(std::string kind) : m_Kind(std::move(kind)) {}

  // False for a kind that no event announces.
  bool Subscribe() {
    if (m_Kind == NeedSignSpotCount) {
      MEventCentre::AddListener(MEventType::OnRouteStatusChangedArgs, Bind(this, &ConditionWatch::OnRouteStatus));
    } else if (m_Kind == NeedOutsideEquipLv || m_Kind == NeedHallEquipLv || m_Kind == NeedSignDeskAmount) {
      MEventCentre::AddListener(MEventType::OnViewEquipLvChangeArgs, Bind(this, &ConditionWatch::OnFacilityLevel));
    } else if (m_Kind == NeedTravelAgencyLv) {
      MEventCentre::AddListener(MEventType::OnTravelLvChanged_NoAgrs, Bind(this, &ConditionWatch::OnChanged));
    } else {
      return m_Kind == PleaseWaite;
    }
    return true;
  }

  std::vector<Action<>> actions;

 private:
  void OnChanged() { OnUnlockCondChanged(m_Kind); }

  void OnRouteStatus(const OnRouteStatusChangedArgs& change) {
    if (change.m_Status == ERouteStatus::Sign) OnChanged();
  }

  void OnFacilityLevel(const OnEquipLvChangeArgs& change) {
    const auto facility = GameDataMgr::ViewEquipCfgs()->GetConfig(change.id);
    const auto view = m_Kind == NeedOutsideEquipLv ? EViewEquipType::Outside : EViewEquipType::TravelHall;
    if (facility && facility->ViewEquipType == EnumName(view)) OnChanged();
  }

  std::string m_Kind;
};

std::map<std::string, Shared<ConditionWatch>> systemUnlockActionD;

// Empty, with an error, for a kind that cannot be watched.
Shared<ConditionWatch> WatchOf(const std::string& kind) {
  if (const auto found = systemUnlockActionD.find(kind); found != systemUnlockActionD.end()) return found->second;
  const auto watch = MakeShared<ConditionWatch>(kind);
  if (watch->Subscribe()) return systemUnlockActionD[kind] = watch;
  Log::e("未处理的解锁条件:" + kind);
  return nullptr;
}

std::vector<Condition> ConditionsOf(const std::string& systemId) {
  return SystemUnlockHelper::GetUnlockCond(systemId).value_or(std::vector<Condition>());
}

}  // namespace

bool SystemUnlockHelper::CheckIsUnlock(const std::string& systemId, bool showTip) {
  if (GameDataMgr::_SystemUnlockUserData()->CheckSystemIsUnlock(systemId)) return true;
  std::vector<Condition> notMeets;
  if (ConditionHelper::IsMeetCondition(ConditionsOf(systemId), notMeets)) return true;
  if (showTip) {
    const Condition& first = notMeets.front();
    UIMgr::ShowMessageCenter(ConditionHelper::ConvertToString(first, first.GetCusLanID()));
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
  for (const Condition& condition : ConditionsOf(systemId)) {
    if (const auto watch = WatchOf(condition.Type)) watch->actions.push_back(action);
  }
}

void SystemUnlockHelper::RemoveListener(const std::string& systemId, const Action<>& action) {
  for (const Condition& condition : ConditionsOf(systemId)) {
    const auto watch = systemUnlockActionD.find(condition.Type);
    if (watch == systemUnlockActionD.end()) continue;
    auto& actions = watch->second->actions;
    if (const auto found = std::ranges::find(actions, action); found != actions.end()) actions.erase(found);
    if (actions.empty()) systemUnlockActionD.erase(watch);
  }
}

void SystemUnlockHelper::OnUnlockCondChanged(const std::string& conditionType) {
  const auto watch = systemUnlockActionD.find(conditionType);
  if (watch == systemUnlockActionD.end()) return;
  for (const Action<>& action : std::vector(watch->second->actions)) action();
}

void SystemUnlockHelper::Clear() { systemUnlockActionD.clear(); }
