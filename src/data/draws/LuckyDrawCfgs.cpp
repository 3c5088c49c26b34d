/*
 * Runs a draw in two stages: DrawPool picks a pool by the weights saved in LuckyDrawUserData, then
 * DrawAAward picks a prize from it by the prizes' own weights. Picking a pool also updates the
 * saved state of the pools that competed, so even a draw without a prize changes later chances.
 * Drawing grants nothing; the caller passes the prizes to DispatchAward, which pays goods and
 * raises services.
 */
#include "data/draws/LuckyDrawCfgs.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/ParseEnumText.h"
#include "data/conditions/ConditionHelper.h"
#include "data/draws/LuckyDrawUserData.h"
#include "data/goods/AwardHelper.h"

REGISTER_TABLE(LuckyDrawCfgs, 230)

namespace {

using PoolStates = std::vector<Shared<LuckyDrawUserDataArgs>>;

// Gives one weight per state in the same order, so that a picked index fits the states as well. A
// limit below 1 means no cap.
std::vector<int> DrawWeights(const PoolStates& heaviestFirst, int64_t limitWeight) {
  std::vector<int> weights;
  int64_t sum = 0;
  for (const auto& state : heaviestFirst) {
    // Each pool gets at most what the heavier ones left of the limit. With a limit of 100, weights
    // 60, 30 and 20 become 60, 30 and 10, while 120 and 30 become 100 and 0.
    const int64_t weight = limitWeight < 1 ? state->m_NowWeight : std::min(limitWeight - sum, state->m_NowWeight);
    weights.push_back(static_cast<int>(weight));
    sum += weight;
  }
  return weights;
}

}  // namespace

LuckyDrawCfgs::Rows LuckyDrawCfgs::PoolsOf(ELuckyDrawType drawType) const {
  return _Where(datas, [type = EnumName(drawType)](const auto& pool) { return pool->Type == type; });
}

Shared<LuckyDrawCfgsItem> LuckyDrawCfgs::DrawPool(ELuckyDrawType drawType, int64_t limitWeight) const {
  const auto record = GameDataMgr::_LuckyDrawUserData();
  PoolStates states;
  for (const auto& pool : PoolsOf(drawType)) {
    // A pool whose conditions are unmet does not compete, and its loss counter does not step
    // either.
    if (!ConditionHelper::IsMeetConditions(pool->LuckyDrawCond)) continue;
    if (auto state = record->GetLuckyDrawData(pool->ID)) states.push_back(std::move(state));
  }
  if (states.empty()) return nullptr;

  // Heaviest first, so that the cap cuts the lightest pools. Being stable, the sort keeps pools of
  // equal weight in table order, which decides which of them loses weight to the cap.
  std::stable_sort(states.begin(), states.end(),
                   [](const auto& a, const auto& b) { return a->m_NowWeight > b->m_NowWeight; });
  // The winner is picked before the loop below, which changes the very weights the pick depends
  // on.
  const auto winner = states[PickIndexByWeight(DrawWeights(states, limitWeight))];
  for (const auto& state : states) {
    if (state == winner) {
      record->ResetDrawData(state->m_CfgID);
    } else {
      record->AddNotDrawCount(state->m_CfgID);
    }
  }
  return GetConfig(winner->m_CfgID);
}

Shared<LuckyDrawAward> LuckyDrawCfgs::DrawAAward(ELuckyDrawType drawType, int64_t limitWeight,
                                                 const AwardTypes& awardTypes) const {
  const auto pool = DrawPool(drawType, limitWeight);
  if (!pool) return nullptr;
  // The pool's state has already been saved at this point. Prize conditions are tested last, so
  // observers hear only of prizes of a wanted type.
  return _GetRandElementByWeight(_Where(pool->Award, [&](const auto& award) {
    const auto type = ParseEnum<ELuckyDrawAwardType>(award->Type);
    return type && std::ranges::count(awardTypes, *type) > 0 && ConditionHelper::IsMeetConditions(award->AwardCond);
  }));
}

Shared<LuckyDrawAward> LuckyDrawCfgs::DrawAAward(ELuckyDrawType drawType, ELuckyDrawAwardType awardType,
                                                 int64_t limitWeight) const {
  return DrawAAward(drawType, limitWeight, {awardType});
}

Shared<LuckyDrawAward> LuckyDrawCfgs::DrawAAward(ELuckyDrawType drawType, const AwardTypes& awardTypes) const {
  return DrawAAward(drawType, 0, awardTypes);
}

LuckyDrawCfgs::Awards LuckyDrawCfgs::GetAward(ELuckyDrawType drawType) const {
  Awards awards;
  for (const auto& pool : PoolsOf(drawType)) awards.insert(awards.end(), pool->Award.begin(), pool->Award.end());
  return awards;
}

bool LuckyDrawCfgs::CheckLuckyDrawTypeHaveAward(ELuckyDrawType drawType, const std::string& awardGoodsID) const {
  return std::ranges::any_of(GetAward(drawType), [&](const auto& award) { return award->GoodsID == awardGoodsID; });
}

Shared<LuckyDrawAward> LuckyDrawCfgs::GetLuckyDrawAwardById(const std::string& id) const {
  // Pools are walked backwards so that the last one wins; within a pool the first match does.
  for (auto pool = datas.rbegin(); pool != datas.rend(); ++pool) {
    for (const auto& award : (*pool)->Award) {
      if (award->ID == id) return award;
    }
  }
  return nullptr;
}

void LuckyDrawCfgs::DispatchAward(const Awards& awards, std::vector<GoodsItem>& granted) const {
  granted.clear();
  std::optional<std::string> lastService;
  for (const auto& award : awards) {
    const auto type = ParseEnumText<ELuckyDrawAwardType>(award->Type);
    if (type == ELuckyDrawAwardType::Goods) {
      // Frozen, so that the caller shows what was paid even if a later prize changes the formula's result.
      const GoodsItem goods = GoodsItem(*award).ConvertToNoneCountType();
      // Goods that could not be granted are left out of the list, and the remaining prizes are
      // still handled.
      if (AwardHelper::GetAward(goods)) granted.push_back(goods);
    } else if (type == ELuckyDrawAwardType::Service) {
      // A service that was not raised gives nullopt and leaves the earlier lastService in place.
      if (auto raised = raiseService ? raiseService(award->GoodsID) : std::nullopt) lastService = std::move(raised);
    } else {
      Log::e("LuckyDrawCfgs", (type ? "未处理的类型:" : "未知的类型:") + award->Type);
    }
  }
  // Announced after the loop, so several raised services lead to one popup.
  if (lastService && announceService) announceService(*lastService);
}
