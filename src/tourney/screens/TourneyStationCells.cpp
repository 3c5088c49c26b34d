/*
 * Draws a station as either a spot or a service, after which each derived cell adds its own
 * greying or tick. The derived Init methods hide the base one instead of overriding it, so each
 * calls it by name first, and a cell has to be initialised through its own type to get its extra
 * state.
 */
#include "tourney/screens/TourneyStationCells.h"

#include "core/ExtendMethods.h"
#include "tourney/match/TourneyProcedures.h"
#include "ui/Widgets.h"
#include "ui/widgets/GrayCT.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"

REGISTER(Sol_TourneyStationNotSkill)
REGISTER(Sol_TourneyPrepareStation)
REGISTER(Sol_TourneyNotSkillStation)
REGISTER(Sol_TourneyStationBoard)

void Sol_TourneyStationNotSkill::Init(const Shared<TourneyStationUserDataArgs>& station) {
  data = station;
  // At most one of the two flags is true; a null station leaves both false, which hides both
  // looks.
  const bool isSpot = station && station->stationType() == ETourneyStationType::Spot;
  const bool isService = station && station->stationType() == ETourneyStationType::Service;
  if (m_KVImg_SpotBg) m_KVImg_SpotBg->SetActive(isSpot);
  m_Tran_SpotMask->SetActive(isSpot);
  if (m_KVImg_ServiceBg) m_KVImg_ServiceBg->SetActive(isService);
  m_KVImg_ServiceIcon->SetActive(isService);
  // Cleared first, so a cell used again for a station without a row does not keep the previous
  // station's icon.
  m_KVImg_SpotIcon->SetSprite({});
  m_KVImg_ServiceIcon->SetSprite({});
  if (isSpot) {
    // For a spot, cfgID is a route id and the place is found through it; for a service it is the
    // key of the service's own row.
    if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(station->cfgID())) {
      m_KVImg_SpotIcon->SetSprite(LoadSprite("travelspoticon", place->PlaceIcon));
    }
  } else if (isService) {
    if (const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(station->cfgID())) {
      if (m_KVImg_ServiceBg) m_KVImg_ServiceBg->SetSprite(LoadSprite("ui", service->BgRes));
      m_KVImg_ServiceIcon->SetSprite(LoadSprite("ui", service->IconRes));
    }
  }
}

std::string Sol_TourneyStationNotSkill::StationName(const TourneyStationUserDataArgs& station) {
  if (station.stationType() == ETourneyStationType::Spot) {
    const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(station.cfgID());
    return place ? _ToLanguage(place->NameID) : "";
  }
  const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(station.cfgID());
  return service ? _ToLanguage(service->NameID) : "";
}

void Sol_TourneyPrepareStation::Init(const Shared<TourneyStationUserDataArgs>& station) {
  Sol_TourneyStationNotSkill::Init(station);
  isValid = station && TourneyProcedure_Station::CheckStationCanIn(*station);
  UIGrayCT::Apply(node(), !isValid);
}

void Sol_TourneyStationBoard::Init(const Shared<TourneyStationUserDataArgs>& station) {
  Sol_TourneyStationNotSkill::Init(station);
  stationData = station;
  UIGrayCT::Apply(node(), !station || !TourneyProcedure_Station::CheckStationCanIn(*station));
  m_Tran_Visited->SetActive(station && station->selfIsTrriger());
}

void Sol_TourneyNotSkillStation::Init(const Shared<TourneyStationUserDataArgs>& station) {
  Sol_TourneyStationNotSkill::Init(station);
  m_Data = station;
  // Grey without a call to CheckStationCanIn: this cell takes the caller's word that the station
  // gives no cards.
  UIGrayCT::Apply(node(), true);
}
