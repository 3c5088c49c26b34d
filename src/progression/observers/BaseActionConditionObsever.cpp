/*
 * Watches the goal of one table row: Init fetches the goal, parses its action type and hands both
 * to SubscribeToAction, whose events come back through AddProgress or SetProgress in the subclass.
 * ConvertToString uses the same parsing but needs no observer: it picks the arguments that suit
 * the kind and puts them into a translated text. When the goal is missing, nothing is subscribed;
 * when a name is missing, the text is empty.
 */
#include "progression/observers/BaseActionConditionObsever.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/ViewEquipCfgs.h"
#include "progression/observers/ActionKinds.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"

namespace {

using Kind = EActionConditionType;

// By name or by number.
std::optional<Kind> ParseKind(const std::string& text) {
  // A number is cast without checking that a kind has it; an unknown one is noticed later, when
  // SubscribeToAction finds no rule for it.
  if (const auto number = ParseInteger(text)) return static_cast<Kind>(*number);
  const auto kind = ParseEnum<Kind>(text);
  if (!kind) Log::e("在转化 EActionConditionType 时遇到错误，填写的配置 = " + text);
  return kind;
}

template <class Row>
std::optional<TextList> TargetAndName(const IActionCondition& goal, const Shared<Row>& named) {
  if (!named) return std::nullopt;
  // The amount is the first argument and the name the second, so a text for these kinds has to use
  // them in that order.
  return TextList{goal.GetMainActionValue(), _ToLanguage(named->NameID)};
}

template <class Row>
Shared<RoleCfgsItem> RoleOf(const Shared<Row>& character) {
  return character ? GameDataMgr::RoleCfgs()->GetConfig(character->RoleID) : nullptr;
}

std::optional<TextList> TextArguments(Kind kind, const IActionCondition& goal) {
  const std::string id = goal.GetTargetId();
  switch (kind) {
    case Kind::UpLvHallEquip:
    case Kind::UpLvOutsideEquip: {
      const auto facility = GameDataMgr::ViewEquipCfgs()->GetConfig(id);
      // The name is that of the facility at the target level, which may differ from its name at
      // another level.
      return TargetAndName(goal, facility ? facility->GetTargetLvCfg(goal.GetTarget()) : nullptr);
    }
    case Kind::BuyRoute: {
      const auto place = id.empty() ? nullptr : GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(id);
      return place ? std::optional(TextList{_ToLanguage(place->NameID)}) : std::nullopt;
    }
    case Kind::UpLvAssToLv:
      return TargetAndName(goal, RoleOf(GameDataMgr::AssistantCfgs()->GetConfig(id)));
    case Kind::UpCusRelationLv:
      return TargetAndName(goal, RoleOf(GameDataMgr::CustomerCfgs()->GetConfig(id)));
    case Kind::UpTGToLv:
      return TargetAndName(goal, RoleOf(GameDataMgr::TGCfgs()->GetConfig(id)));
    case Kind::TGTGroupTagrtLvCount:
    case Kind::TotalTGTGroupTagrtLvCount:
      return TargetAndName(goal, GameDataMgr::TGroupRCfgs()->GetConfig(id));
    case Kind::BuildedTAStore:
      return id.empty() ? std::nullopt : std::optional(goal.Value);
    default:
      return goal.Value;
  }
}

}  // namespace

std::string BaseActionConditionObsever::ConvertToString(const IActionCondition& goal, const std::string& formatKey) {
  const auto kind = ParseKind(goal.ActionType);
  const auto arguments = kind ? TextArguments(*kind, goal) : std::nullopt;
  return arguments && !formatKey.empty() ? MString::Format(_ToLanguage(formatKey), *arguments) : "";
}

void BaseActionConditionObsever::Init() {
  // The flag is set before subscribing, so a nested call can't subscribe twice. DisInit doesn't
  // reset it: watching the row again takes a new observer.
  if (!std::exchange(_Inited, true)) InitObsever();
}

void BaseActionConditionObsever::InitObsever() {
  const auto goal = FindGoal();
  const auto kind = goal ? ParseKind(goal->ActionType) : std::nullopt;
  if (kind && !SubscribeToAction(*this, *kind, *goal)) Log::e("没有对应的行为条件" + goal->ActionType);
}

void BaseActionConditionObsever::DisInit() {
  MEventCentre::RemoveListener(this);
  ExpireBindings();
}
