/*
 * Decides whether conditions hold and builds their texts, both by looking up the condition's type
 * among the registered kinds. A test asks the kind's isMet and then tells the observers in
 * regList, which all callers share. The list tests all go through the single-condition test, so
 * how far they walk a list decides what the observers hear. Texts take their key and arguments
 * from the same kind, and an unknown type is logged and gives an empty text.
 */
#include "data/conditions/ConditionHelper.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/conditions/ConditionKinds.h"

namespace {

// A route at level 1 is simply signed, and its text names no level.
constexpr char kSignRouteKey[] = "ConditionText_UI_1005_F1";

std::vector<Shared<IConditionRegister>> regList;

// Null both for a condition that asks nothing, which is no error, and for an unknown type, which
// is logged. Callers turn either into an empty text.
const ConditionKind* KindToShow(const ICondition& condition) {
  if (ConditionHelper::IsConditionNull(condition)) return nullptr;
  const ConditionKind* kind = ConditionKind::Find(condition.GetConditionType());
  if (!kind) Log::e("条件 转换为 文本 失败,condition=" + condition.GetConditionType());
  return kind;
}

std::string KeyOf(const ConditionKind& kind, const TextList& values) {
  // The string_view makes this compare the characters; two plain char pointers would compare
  // addresses. The level is the second value, so a level of 1 selects kSignRouteKey and 2 the
  // kind's own key.
  const bool isSigning = std::string_view(kind.type) == EConditionType::NeedSignRouteLv && IntAt(values, 1) == 1;
  return isSigning ? kSignRouteKey : kind.languageKey;
}

}  // namespace

bool ConditionHelper::IsConditionNull(const ICondition& condition) {
  const std::string type = condition.GetConditionType();
  // An empty type counts as null too, but without the log line that a null word gets.
  if (!IsNullWord(type)) return type.empty();
  Log::i("默认满足的条件 " + type);
  return true;
}

bool ConditionHelper::IsMeetCondition(const ICondition& condition) {
  // A null condition returns here, so the observers are not told of it.
  if (IsConditionNull(condition)) return true;
  const ConditionKind* kind = ConditionKind::Find(condition.GetConditionType());
  if (!kind) Log::e("未查询到条件类型为:" + condition.GetConditionType() + "的条件判定");
  const bool met = kind && kind->isMet(condition.GetConditionValues());
  // Observers hear of unmet and unknown conditions too. The loop runs over a copy, so an observer
  // may call Register from its callback without invalidating the iteration.
  for (const auto& observer : std::vector(regList)) observer->IsMeetCondition(condition);
  return met;
}

bool ConditionHelper::IsMeetCondition(const std::string& type, const std::string& value) {
  return IsMeetCondition(DefaultConditioin(type, "", {value}));
}

bool ConditionHelper::IsMeetCondition(const std::vector<Condition>& conditions, std::vector<Condition>& notMeets) {
  notMeets.clear();
  for (const Condition& condition : conditions) {
    // The test stands left of the || so that it runs for the conditions after the first unmet one
    // too, and observers hear of them. With met, unmet, met, the list receives the second and the
    // third.
    if (!IsMeetCondition(condition) || !notMeets.empty()) notMeets.push_back(condition);
  }
  return notMeets.empty();
}

bool ConditionHelper::IsMeetConditions(const std::vector<Condition>& conditions) {
  bool allMet = true;
  // &= does not short-circuit, so each condition is tested even after a failure. An empty list is
  // met.
  for (const Condition& condition : conditions) allMet &= IsMeetCondition(condition);
  return allMet;
}

std::optional<Condition> ConditionHelper::GetNotMeetCondition(const std::vector<Condition>& conditions) {
  for (const Condition& condition : conditions) {
    // Stops at the first unmet condition; those after it are not tested and reach no observer.
    if (!IsMeetCondition(condition)) return condition;
  }
  return std::nullopt;
}

std::string ConditionHelper::GetDefaultLanID(const ICondition& condition) {
  const ConditionKind* kind = KindToShow(condition);
  return kind ? KeyOf(*kind, condition.GetConditionValues()) : "";
}

std::string ConditionHelper::ConvertToString(const ICondition& condition, const std::string& formatKey) {
  const ConditionKind* kind = KindToShow(condition);
  const TextList values = condition.GetConditionValues();
  return kind ? ConvertStr(KeyOf(*kind, values), formatKey, kind->textArguments(values)) : "";
}

std::string ConditionHelper::ConvertStr(const std::string& defaultKey, const std::string& customKey,
                                        const TextList& arguments) {
  const std::string& key = customKey.empty() ? defaultKey : customKey;
  // With neither key there is nothing to look up, and the text is empty.
  return key.empty() ? "" : MString::Format(_ToLanguage(key), arguments);
}

void ConditionHelper::Register(const Shared<IConditionRegister>& observer) {
  // Erasing first means that a replacing observer moves to the end of the calling order. The
  // observer must not be null, as later tests call through it.
  std::erase_if(regList, [&](const auto& each) { return each->GetID() == observer->GetID(); });
  regList.push_back(observer);
}
