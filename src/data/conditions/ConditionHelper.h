#pragma once

#include "data/conditions/Condition.h"

// Hears of every condition that is tested. Its answer is ignored.
struct IConditionRegister {
  virtual ~IConditionRegister() = default;
  virtual std::string GetID() const = 0;
  virtual bool IsMeetCondition(const ICondition& condition) = 0;
};

// Tests conditions against the saved game, and puts them into words. An unknown kind is an error and is not met.
namespace ConditionHelper {
bool IsMeetCondition(const ICondition& condition);
bool IsMeetCondition(const std::string& type, const std::string& value);
// True when all hold. `notMeets` receives the first unmet condition and every one after it, met or not.
bool IsMeetCondition(const std::vector<Condition>& conditions, std::vector<Condition>& notMeets);
bool IsMeetConditions(const std::vector<Condition>& conditions);
std::optional<Condition> GetNotMeetCondition(const std::vector<Condition>& conditions);
// True for a condition that asks nothing.
bool IsConditionNull(const ICondition& condition);

std::string GetDefaultLanID(const ICondition& condition);
// `formatKey` is the condition's GetCusLanID(), or empty for the kind's own text.
std::string ConvertToString(const ICondition& condition, const std::string& formatKey);
std::string ConvertStr(const std::string& defaultKey, const std::string& customKey, const TextList& arguments);

// Replaces an observer with the same id.
void Register(const Shared<IConditionRegister>& observer);
}  // namespace ConditionHelper
