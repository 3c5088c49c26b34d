/*
 * Implements the effect totals whose access takes more than reading or storing one field. The
 * setters here store first and notify afterwards, so a listener that reads the record back sees
 * the new, clamped value. The walk-in interval and the main score can be replaced by developer
 * switches at the moment of reading, which leaves the saved numbers untouched.
 */
#include "hall/model/AffectUserData.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/MEventCentre.h"
#include "data/GameSettings.h"
#include "data/player/TravelScoreGain.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "platform/analytics/MStatistics.h"

REGISTER_RECORD(AffectUserData, 140)

void AffectUserData::OnLoadFailAndNew() { SetCounterIntv(ToFloat(Tuning<HallTuning>()->CounterDealCusDur)); }

float AffectUserData::GetBaseSignCusIntv() const {
  return devNatureSignCusComeCD != kNoOverride ? devNatureSignCusComeCD
                                               : ToFloat(Tuning<HallTuning>()->NatuCusSignIntv);
}

// Reductions may add up to more than the base: 10 seconds less 3.5 gives 6.5, but 10 less 12 gives
// 0, not a negative wait.
float AffectUserData::GetActualSignCusIntv() const { return std::max(0.0f, GetBaseSignCusIntv() - m_SubSignCusIntv); }

int64_t AffectUserData::mainTAScore() const {
  return isDevTravelLV ? std::numeric_limits<int64_t>::max() : m_MainTAScore;
}

void AffectUserData::SetMainTAScore(int64_t value) {
  const int64_t previous = m_MainTAScore;
  Store(m_MainTAScore, value);
  // The field is read again after Store, so a negative value is reported as the 0 that was really
  // stored.
  MEventCentre::Broadcast(MEventType::OnMainTAScoreChangedArgs, OnMainTAScoreChangedArgs{previous, m_MainTAScore});
  MStatistics::UpdateDynamicSuperProperties();
}

void AffectUserData::SetPerMinOnlineOrder(int64_t value) {
  // The rate changes first, so the time since the last take is paid at the new rate.
  Store(m_PerMinOnlineOrder, value);
  GameDataMgr::_ViewHallUserData()->OnlineOrderToStore();
}

void AffectUserData::SetSecurityGuardAtk(int64_t value) {
  Store(m_SecurityGuardAtk, value);
  MEventCentre::Broadcast(MEventType::OnSecurityGuardAtkChanged_NoArgs);
}

void AffectUserData::SetAddNormalCusTAHallMoveSpeed(float value) {
  Store(m_AddNormalCusTAHallMoveSpeed, value);
  MEventCentre::Broadcast(MEventType::OnAddNormalCusTAHallMoveSpeed_NoArgs);
}

void AffectUserData::SetAddLeafletLimit(int64_t value) {
  Store(m_AddLeafletLimit, value);
  MEventCentre::Broadcast(MEventType::OnRecoverFlyerLimitChanged_NoArgs);
}

void AffectUserData::SetVehicleCusNumLimit(int64_t value) {
  const int64_t previous = m_VehicleCusNumLimit;
  Store(m_VehicleCusNumLimit, value);
  // The hook gets the change after clamping: going from 40 to 44 passes 4, and asking for -5 when
  // 3 is stored passes -3. It runs before the broadcast, so listeners find the seats already dealt
  // with.
  if (onBusSeatsAdded) onBusSeatsAdded(m_VehicleCusNumLimit - previous);
  MEventCentre::Broadcast(MEventType::OnBusCusLimitChangedArgs,
                          OnPreAndLastChangedArgs(previous, m_VehicleCusNumLimit));
}

float AffectUserData::GetConsumeSignDur(const std::string& id) const {
  return _TryGetValueSafely(m_ConsumeSignDurD, id);
}

int64_t AffectUserData::GetAssSignAddAwardPCT(const std::string& id) const {
  return _TryGetValueSafely(m_AssSignAddAwardPCTD, id);
}

float AffectUserData::GetAddAssMoveSpeed(const std::string& id) const {
  return _TryGetValueSafely(m_AssAddMoveSpeedD, id);
}

void AffectUserData::SetAddAssMoveSpeed(const std::string& id, float value) {
  Store(m_AssAddMoveSpeedD[id], value);
  MEventCentre::Broadcast(MEventType::OnAddAssMoveSpeedChanged_Args, OnCommonStringArgs{id});
}

void AffectUserData::ShowMainScoreGainSince(int64_t earlierScore) const {
  // The earlier score must come from mainTAScore too; with isDevTravelLV on for both readings the
  // gain is then 0.
  TravelScoreGain::Report(TravelScoreGain::kAgency, mainTAScore() - earlierScore);
}
