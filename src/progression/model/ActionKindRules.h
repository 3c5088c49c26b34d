#pragma once

#include "data/actions/ActionRules.h"
#include "progression/model/ActionCondDataHelper.h"
#include "progression/model/IActionCondition.h"

// What a feature's file of action rules works with: `using namespace ActionKindRules;` in its unnamed namespace.
namespace ActionKindRules {
using namespace ActionRules;
using Kind = EActionConditionType;
using Counters = ActionCondDataHelper;
namespace E = MEventType;
using Id = const std::string&;
}  // namespace ActionKindRules
