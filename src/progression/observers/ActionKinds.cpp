#include "progression/observers/ActionKinds.h"

#include "data/actions/ActionRules.h"
#include "progression/observers/BaseActionConditionObsever.h"

// Each kind's rule is given by the feature that raises its events, in its own *Actions.cpp.
bool SubscribeToAction(BaseActionConditionObsever& observer, EActionConditionType kind, const IActionCondition& goal) {
  const ActionRules::Make make = ActionRules::Find(static_cast<int>(kind));
  if (!make) return false;
  const ActionRules::Rule rule = make(goal.GetTargetId(), goal.GetTarget());

  const auto report = [self = Ref(&observer), reading = rule.reading](int64_t amount) {
    if (!reading) {
      self->AddProgress(amount);
    } else if (const auto value = reading()) {
      self->SetProgress(*value);
    }
  };
  if (rule.reading) report(0);
  for (const ActionRules::Trigger& trigger : rule.triggers) trigger(observer, report);
  return true;
}
