/*
 * Picks which ordinary customer comes next and which route a signing customer asks for, and maps a
 * likability to a relation level. The draws share one pool of customers whose conditions have
 * held, which grows as it is read. Visitors are weighted by relation level and remembered for the
 * next draw, while signed routes are weighted by the customers' own weights. Route knowledge comes
 * through hooks, and an unset hook leaves its kind of route out.
 */
#include "hall/model/CustomerCfgs.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/RandomPicks.h"
#include "data/GameSettings.h"
#include "data/conditions/ConditionHelper.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/HallTuning.h"

REGISTER_TABLE(CustomerCfgs, 510)

namespace {

constexpr int kNamedRelationLevels = 4;

// How likely a customer of this relation level is to come, from the "level:weight" pairs of the settings.
int ComeWeightOfLevel(int64_t level) {
  // A pair "2:30" gives level 2 a weight of 30. The first match wins, and a level without a pair
  // still weighs 1, so it stays in the draw.
  for (const std::string& pair : Tuning<HallTuning>()->CusRelationComeWeight) {
    const auto parts = SplitText(pair, ':');
    if (parts.size() >= 2 && ToInt(parts[0]) == level) return ToInt(parts[1]);
  }
  return 1;
}

}  // namespace

// Scans every level, so their order in the table does not matter. With ends at 100 and 200, a
// likability of 100 already belongs to the second level, as an end is exclusive.
Shared<CusRelationCfgsItem> CustomerCfgsItem::GetCfgByLikeability(int64_t likeability) const {
  Shared<CusRelationCfgsItem> lowest;
  for (const auto& relation : CusRelationCfgs) {
    if (relation->LikeabilityEnd > likeability && (!lowest || relation->Lv < lowest->Lv)) lowest = relation;
  }
  return lowest;
}

Shared<CusRelationCfgsItem> CustomerCfgsItem::GetReachedRelationCfg(int64_t likeability) const {
  const auto relation = GetCfgByLikeability(likeability);
  return relation ? relation : GetMaxLvRelationCfg();
}

Shared<CusRelationCfgsItem> CustomerCfgsItem::GetCfgByLv(int64_t lv) const {
  return FindFirst(CusRelationCfgs, [&](const auto& relation) { return relation->Lv == lv; });
}

Shared<CusRelationCfgsItem> CustomerCfgsItem::GetMaxLvRelationCfg() const {
  const auto highest = std::ranges::max_element(CusRelationCfgs, {}, [](const auto& relation) { return relation->Lv; });
  return highest == CusRelationCfgs.end() ? nullptr : *highest;
}

std::string CustomerCfgsItem::RandomGetALikeRoute() const {
  if (LikePlaceIDs.empty()) Log::e("CustomerCfgsItem", "ID为:" + ID + "的顾客,没有想去的路线");
  return _GetRandElement(LikePlaceIDs);
}

// A customer who once qualified stays in the pool without a second check, even if the conditions
// stop holding.
const std::vector<Shared<CustomerCfgsItem>>& CustomerCfgs::GetAllMeetComeCondCus() {
  for (const auto& row : datas) {
    if (!Contains(m_MeetComeCondCusL, row) && ConditionHelper::IsMeetConditions(row->ComeCond)) {
      m_MeetComeCondCusL.push_back(row);
    }
  }
  return m_MeetComeCondCusL;
}

Shared<CustomerCfgsItem> CustomerCfgs::RandomGetAMeetComeCondCus() { return _GetRandElement(GetAllMeetComeCondCus()); }

Shared<CustomerCfgsItem> CustomerCfgs::RandomGetAMeetComeCondCusByRelationLv() {
  std::vector<DefaultWeight> candidates;
  for (const auto& row : GetAllMeetComeCondCus()) {
    const auto relation = row->GetCfgByLikeability(GameDataMgr::_CustomerUserData()->GetCusLikability(row->ID));
    if (relation) candidates.push_back({ComeWeightOfLevel(relation->Lv), row});
  }
  const auto isLast = [this](const DefaultWeight& each) {
    return each.As<Shared<CustomerCfgsItem>>()->ID == m_LastDrawn;
  };
  // The last visitor is dropped only when somebody else has a positive weight; otherwise a sole
  // candidate could never come twice.
  const bool isAnotherLikely =
      std::ranges::any_of(candidates, [&](const DefaultWeight& each) { return each.GetWeight() > 0 && !isLast(each); });
  if (isAnotherLikely) std::erase_if(candidates, isLast);
  if (candidates.empty()) return nullptr;
  const auto drawn = _GetRandElementByWeight(candidates).As<Shared<CustomerCfgsItem>>();
  m_LastDrawn = drawn->ID;
  return drawn;
}

std::string CustomerCfgs::GetALikeRouteID() {
  // Counted before the check, so with an interval of 5 the fifth call is the first that may ask
  // for an unsigned route.
  ++m_SignCusCount;
  const std::string wish = AsksForUnsignedRoute() ? (routes.nextToSign ? routes.nextToSign() : "") : "";
  return wish.empty() ? DrawSignedRoute() : wish;
}

bool CustomerCfgs::AsksForUnsignedRoute() const {
  const HallTuning& settings = *Tuning<HallTuning>();
  if (settings.ReqNotSignSpotIntv == 0 || m_SignCusCount % settings.ReqNotSignSpotIntv != 0) return false;
  if (Random::Range(0, 100) >= settings.ReqNotSignSpotPCT) return false;
  // Checked last, so the log line appears only for a call that passed both the interval and the
  // chance.
  if (SystemUnlockHelper::CheckIsUnlock(SysID::ReqNotSignSpot, false)) return true;
  Log::i("要求签单未签约景点功能未解锁,不可要求签单未签约景点");
  return false;
}

// The wish comes from everybody who may come, not from the customer who sits at the desk.
std::string CustomerCfgs::DrawSignedRoute() {
  const auto isSigned = [](const std::string& route) { return routes.isSigned && routes.isSigned(route); };
  std::vector<DefaultWeight> wishes;
  for (const auto& row : GetAllMeetComeCondCus()) {
    auto routes = _Where(row->LikePlaceIDs, isSigned);
    // Customers without a signed route drop out, so the list drawn from below has a route in it.
    if (!routes.empty()) wishes.push_back({row->GetWeight(), std::move(routes)});
  }
  return wishes.empty() ? "" : _GetRandElement(_GetRandElementByWeight(wishes).As<TextList>());
}

std::string CustomerCfgs::GetCusRelationName(int64_t lv) const {
  return lv >= 1 && lv <= kNamedRelationLevels ? _ToLanguage(fmt::format("CusRelationName_{}", 1000 + lv)) : "";
}
