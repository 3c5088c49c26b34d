/*
 * Finds what an option costs or gives by the id of its chat action; the rows are searched in
 * order, so the first match wins if an id repeats.
 */
#include "progression/model/TGroupAnswerCfgs.h"

#include "core/Collections.h"

REGISTER_TABLE(TGroupAnswerCfgs, 70)

Shared<TGroupAnswerConsumeAction> TGroupAnswerCfgsItem::TryGetTargetConsumeAction(const std::string& actionId) const {
  return FindFirst(ConsumeAction, [&](const auto& cost) { return cost->StoryChatActionID == actionId; });
}

Shared<TGroupAnswerAwardAction> TGroupAnswerCfgsItem::TryGetTargetAwardAction(const std::string& actionId) const {
  return FindFirst(AwardAction, [&](const auto& award) { return award->StoryChatActionID == actionId; });
}
