#include "minigames/bustour/model/CurInBusTourGroupDataArgs.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/MathTools.h"
#include "data/GameSettings.h"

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
  if (m_Power < amount) return false;
  m_Power -= amount;
  return true;
}

bool CurInBusTourGroupDataArgs::AddPower(int64_t amount) {
  m_Power = std::max<int64_t>(m_Power + amount, 0);
  return true;
}

int64_t CurInBusTourGroupDataArgs::GetCanAdAddPowerCount() const {
  return std::max<int64_t>(kAdOffersPerTrip - m_AdGetPowerCount, 0);
}

int64_t CurInBusTourGroupDataArgs::GetContractCount() const {
  const float ratePerContract = ToFloat(Tuning()->BusTGroupGoodRateConvertToContract);
  if (ratePerContract <= 0) return 0;
  return std::max<int64_t>(CeilToLong(static_cast<float>(m_GoodRate) / ratePerContract), 0);
}
