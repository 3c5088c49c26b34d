/*
 * Holds the rules of a single trip: its stations in order, its power, and what its good rate is
 * worth in contracts. Progress is read from the station statuses, not stored apart. Nothing here
 * saves; the user record does that around its calls. After a load, CanBeShown decides whether the
 * trip survives, and only then does ClampLoaded repair its numbers.
 */
#include "minigames/bustour/model/CurInBusTourGroupDataArgs.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/MathTools.h"
#include "data/BaseUserData.h"
#include "data/GameSettings.h"
#include "data/goods/InBagItemCfgs.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "tourguides/model/TGCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr int64_t kAdOffersPerTrip = 1;

bool IsPassed(const Shared<InBusTourGroupStationDataArgs>& station) {
  return station->stationStatus() == EBusStationStatus::Passed;
}

}  // namespace

CurInBusTourGroupDataArgs::CurInBusTourGroupDataArgs(std::string guideId, std::string storeId, int64_t power,
                                                     Stations stations)
    : m_Power(power),
      m_TGCfgID(std::move(guideId)),
      m_TAStoreCfgID(std::move(storeId)),
      m_InBusTourGroupStationDataL(std::move(stations)) {}

Shared<InBusTourGroupStationDataArgs> CurInBusTourGroupDataArgs::GetFirstNotPassStationData() const {
  return FindFirst(m_InBusTourGroupStationDataL, std::not_fn(IsPassed));
}

Shared<InBusTourGroupStationDataArgs> CurInBusTourGroupDataArgs::GetLastPassStationData() const {
  return _Last(_Where(m_InBusTourGroupStationDataL, IsPassed));
}

bool CurInBusTourGroupDataArgs::ReleasePower(int64_t amount) {
  // All or nothing: with 5 power, a cost of 6 is refused and leaves 5, while a cost of 5 is paid
  // and leaves 0.
  if (m_Power < amount) return false;
  m_Power -= amount;
  return true;
}

bool CurInBusTourGroupDataArgs::AddPower(int64_t amount) {
  // A negative amount is allowed and stops at 0: 3 power plus -5 gives 0.
  m_Power = std::max<int64_t>(m_Power + amount, 0);
  return true;
}

int64_t CurInBusTourGroupDataArgs::GetCanAdAddPowerCount() const {
  return std::max<int64_t>(kAdOffersPerTrip - m_AdGetPowerCount, 0);
}

int64_t CurInBusTourGroupDataArgs::GetContractCount() const {
  const float ratePerContract = ToFloat(Tuning<BusTourTuning>()->BusTGroupGoodRateConvertToContract);
  // Keeps the division below from a zero or negative divisor.
  if (ratePerContract <= 0) return 0;
  // Rounds up, so a started share earns a whole contract: a good rate of 250 at 100 per contract
  // gives 2.5, hence 3.
  return std::max<int64_t>(CeilToLong(static_cast<float>(m_GoodRate) / ratePerContract), 0);
}

bool CurInBusTourGroupDataArgs::CanBeShown() const {
  if (!GameDataMgr::TAStoreCfgs()->GetConfig(m_TAStoreCfgID) || !GameDataMgr::TGCfgs()->GetConfig(m_TGCfgID))
    return false;
  const auto isKnown = [](const Shared<InBusTourGroupStationDataArgs>& station) {
    switch (station->stationType()) {
      case EInBusTourGroupStationType::Spot:
        return GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(station->routeID()) != nullptr;
      case EInBusTourGroupStationType::Service:
        return GameDataMgr::SpotServiceCfgs()->GetConfig(station->serviceID()) != nullptr;
      default:
        return true;
    }
  };
  // An ended trip may have passed all its stations and still await collection; a running one needs
  // a station ahead.
  return std::ranges::all_of(m_InBusTourGroupStationDataL, isKnown) && (m_IsEnd || GetFirstNotPassStationData());
}

bool CurInBusTourGroupDataArgs::HasLeft() const {
  return m_IsGetStartAward || std::ranges::any_of(m_InBusTourGroupStationDataL, [](const auto& station) {
           return station->stationStatus() != EBusStationStatus::Ahead;
         });
}

void CurInBusTourGroupDataArgs::ClampLoaded(BaseUserData& record) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  record.KeepWithin(m_Power, 0, kMost, "m_CurInBusTourGroupData.m_Power");
  record.KeepWithin(m_GoodRate, 0, kMost, "m_CurInBusTourGroupData.m_GoodRate");
  record.KeepWithin(m_AddPowerSkillTriggerCount, 0, kMost, "m_CurInBusTourGroupData.m_AddPowerSkillTriggerCount");
  record.KeepWithin(m_AdGetPowerCount, 0, kMost, "m_CurInBusTourGroupData.m_AdGetPowerCount");
  record.DropEntries(m_AwardBagDic, "m_CurInBusTourGroupData.m_AwardBagDic", [](const std::string& goodsId, int64_t) {
    return !GameDataMgr::InBagItemCfgs()->GetConfig(goodsId);
  });
  // Runs after unknown goods are dropped. The amount is clamped in a copy and written back through
  // value(), which changes the entry in place.
  for (auto it = m_AwardBagDic.begin(); it != m_AwardBagDic.end(); ++it) {
    int64_t amount = it->second;
    record.KeepWithin(amount, 0, kMost, "m_CurInBusTourGroupData.m_AwardBagDic." + it->first);
    it.value() = amount;
  }
}
