/*
 * Moves one service to a new level and carries the change on to its skill, the sign bonus, the
 * spot score and the listeners. The score is cached but not saved, so after a load it is computed
 * on first use.
 */
#include "worldmap/model/SpotServiceUserDataArgs.h"

#include "core/MEventCentre.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/player/TravelScoreGain.h"
#include "hall/model/AffectUserData.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/WorldMapEvents.h"

namespace {

// For a prize of the lucky draws.
std::optional<std::string> RaiseService(const std::string& serviceId) {
  const auto row = GameDataMgr::SpotServiceCfgs()->GetConfig(serviceId);
  const auto state = row ? GameDataMgr::_RouteUserData()->GetSpotServiceData(row->ID) : nullptr;
  if (!state) return std::nullopt;
  state->SetLv(state->lv() + 1);
  return row->ID;
}
// The comma expression sets the hook during static initialisation; the stored true has no other
// use.
const bool kDrawsHooked = (LuckyDrawCfgs::raiseService = &RaiseService, true);

}  // namespace

std::vector<Shared<RouteUserDataArgs>> SpotServiceUserDataArgs::SetLv(int64_t level) {
  const auto worldMap = GameDataMgr::_RouteUserData();
  // Read before m_Lv changes, so that the report at the end can give the difference.
  const int64_t scoreBefore = worldMap->GetCurTotalSpotScoreValue();

  m_Lv = level;
  if (const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(m_SpotServiceId)) {
    GameDataMgr::_ServiceSkillUserData()->SetLv(service->SkillID, level);
    if (const auto row = service->GetLvCfg(level)) {
      const auto effects = GameDataMgr::_AffectUserData();
      // Only this level's row is added, whereas the skill's SetLv applies the levels in between.
      // Going from 1 straight to 3 would leave out row 2's bonus.
      effects->SetSignCoinBuff(effects->signCoinBuff() + row->SignCoinsBuff);
    }
  }
  // Until this call the cached score still belongs to the old level.
  CaluteSpotScoreValue();
  worldMap->SaveData();

  MEventCentre::Broadcast(MEventType::OnSpotServiceLvChangedArgs, OnCommonStringArgs{m_SpotServiceId});
  TravelScoreGain::Report(TravelScoreGain::kSpot, worldMap->GetCurTotalSpotScoreValue() - scoreBefore);
  return {};
}

int64_t SpotServiceUserDataArgs::spotScoreValue() {
  if (!m_SpotScoreValue) CaluteSpotScoreValue();
  return *m_SpotScoreValue;
}

void SpotServiceUserDataArgs::CaluteSpotScoreValue() {
  // Set before the look-up, so that an unknown service scores 0 and spotScoreValue has a value to
  // dereference.
  m_SpotScoreValue = 0;
  const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(m_SpotServiceId);
  if (!service) return;
  for (const auto& row : service->Lv) {
    if (row->Level >= 1 && row->Level <= m_Lv) *m_SpotScoreValue += row->AwardSpotScore;
  }
}

void SpotServiceUserDataArgs::ClampLoaded(BaseUserData& record, const std::string& serviceId, int64_t maxLv) {
  if (m_SpotServiceId != serviceId) record.NoteClamped(serviceId, "takes its id from its key");
  m_SpotServiceId = serviceId;
  record.KeepWithin(m_Lv, 0, maxLv, serviceId + ".m_Lv");
}
