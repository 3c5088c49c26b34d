#pragma once

#include "progression/model/IActionCondition.h"

class BaseActionConditionObsever;

// Has the events of one action kind move the observer's progress. False for a value that is no kind.
bool SubscribeToAction(BaseActionConditionObsever& observer, EActionConditionType kind, const IActionCondition& goal);
