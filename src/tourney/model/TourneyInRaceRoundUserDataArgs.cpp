/*
 * Fills in one round of a run: its stops, the cards dealt there, the clearing targets and the
 * announcement of status changes. The venue id given at construction leads to a store, whose
 * services and routes become the stops, each with a hand from the player's deck and one from the
 * rival's. Targets take a guide's property values through the cup table, using this round's id.
 */
#include "tourney/model/TourneyInRaceRoundUserDataArgs.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "tourguides/model/TGCfgs.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyEvents.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

constexpr int kMostStations = 3;
// Being below kMostStations, this leaves room for at least one route.
constexpr int kMostServiceStations = 2;
constexpr size_t kCardsPerStation = 3;

TextList DrawServices(const std::string& storeId) {
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(storeId);
  // The + 1 lets the draw reach kMostServiceStations itself. Without an area the list is empty,
  // and routes may then take all three places.
  return area ? _GetRandElement(area->ServiceIds, Random::Range(1, kMostServiceStations + 1)) : TextList();
}

TextList DrawRoutes(const std::string& storeId, int count) {
  const auto store = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  if (!store) return {};
  return _Select(_GetRandElement(store->TravelRouteCfgs, count), [](const auto& route) { return route->ID; });
}

TextList ShuffledDeck() {
  const auto cards = GameDataMgr::TourneySkillCfgs()->GetAllReleaseTypeSkillCfg(ETourneySkillReleaseType::StationCard);
  // Asking for as many cards as there are turns the random pick into a shuffle of the full set.
  return _Select(_GetRandElement(cards, static_cast<int>(cards.size())), [](const auto& card) { return card->ID; });
}

// A deck that runs out repeats its last card.
TextList DealHand(const TextList& deck, size_t station) {
  TextList hand;
  // Station 1 reads deck positions 3, 4 and 5. With only four cards, position 3 is the last, so it
  // fills all three places. An empty deck gives an empty hand.
  while (!deck.empty() && hand.size() < kCardsPerStation)
    hand.push_back(TextAtOrLast(deck, station * kCardsPerStation + hand.size()));
  return hand;
}

}  // namespace

TourneyStationUserDataArgs::TourneyStationUserDataArgs(std::string cfgId, ETourneyStationType type,
                                                       std::vector<std::string> selfCards,
                                                       std::vector<std::string> enemyCards)
    : m_StationType(type),
      m_CfgID(std::move(cfgId)),
      m_SelfStationSkillIDL(std::move(selfCards)),
      m_EnemyStationSkillIDL(std::move(enemyCards)) {}

// A new round is not played and undecided, with no sides, stations or player guide; those are set
// later.
TourneyInRaceRoundUserDataArgs::TourneyInRaceRoundUserDataArgs(std::string roundId, std::string venueId,
                                                               std::string agencyId, std::optional<std::string> roleId,
                                                               ETourneyAwardType awardType, std::string awardId,
                                                               int64_t awardAmount)
    : m_AwardType(awardType),
      m_AwardAmount(awardAmount),
      m_CfgID(std::move(roundId)),
      m_CompeteTourneyTAStoreID(std::move(venueId)),
      m_CompeteTAID(std::move(agencyId)),
      m_CompeteRoleID(std::move(roleId)),
      m_AwardCfgID(std::move(awardId)) {}

void TourneyInRaceRoundUserDataArgs::ChangeStatus(ETourneyRoundStatus status) {
  // Stored before the broadcast, so a listener that reads the round back sees the new status. The
  // event carries the enum's number, and the round-start trigger compares it with 0, so UnderWay
  // must keep that value. Each call broadcasts, even if the status is unchanged.
  m_Status = status;
  MEventCentre::Broadcast(MEventType::OnTourneyInRaceStatusChangedArgs,
                          OnTourneyInRaceStatusChangedArgs{m_CfgID, static_cast<int>(status)});
}

TourneyEleCounts TourneyInRaceRoundUserDataArgs::CaluteTargetByTG(const std::string& tourneyId,
                                                                  const std::string& guideId, int64_t level) const {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  const auto row = guide ? guide->GetCfgByLevel(level) : nullptr;
  if (!row) return {};

  TourneyEleCounts targets;
  for (const ETGPropertyType property : EnumValues<ETGPropertyType>()) {
    // An unknown cup or round yields 0, which is still stored as a target; only a negative result
    // leaves the piece type without an entry.
    const int64_t target =
        GameDataMgr::TourneyCfgs()->GetPropertyEliminateTarget(tourneyId, m_CfgID, row->GetProperty(property));
    // The first three piece types are numbered like the properties.
    if (target >= 0) targets[static_cast<ETourneyEleType>(property)] = static_cast<int>(target);
  }
  return targets;
}

// Appends to m_StationDataL without clearing it, so the round should have no stations yet. An
// unknown venue adds none.
void TourneyInRaceRoundUserDataArgs::SpawnRoundStationData() {
  const auto venue = GameDataMgr::TourneyTAStoreCfgs()->GetConfig(m_CompeteTourneyTAStoreID);
  if (!venue) return;
  const TextList services = DrawServices(venue->TAStoreID);
  // Services are drawn first because their number decides how many routes are wanted: two services
  // leave one, one leaves two.
  const TextList routes = DrawRoutes(venue->TAStoreID, kMostStations - static_cast<int>(services.size()));
  // Separate shuffles, so the two sides hold different sequences although both are dealt from the
  // same positions.
  const TextList enemyDeck = ShuffledDeck();
  const TextList playerDeck = ShuffledDeck();

  // Spots and services take turns while both last.
  auto service = services.begin(), route = routes.begin();
  for (size_t index = 0; index < services.size() + routes.size(); ++index) {
    // Two routes and one service give route, service, route; one route and two services give
    // route, service, service. When the routes run out a service must remain, since index is below
    // the total, so neither iterator is read past its end.
    const bool isService = route == routes.end() || (index % 2 == 1 && service != services.end());
    m_StationDataL.push_back(MakeShared<TourneyStationUserDataArgs>(
        isService ? *service++ : *route++, isService ? ETourneyStationType::Service : ETourneyStationType::Spot,
        DealHand(playerDeck, index), DealHand(enemyDeck, index)));
  }
}
