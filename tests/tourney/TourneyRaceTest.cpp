#include "core/ExtendMethods.h"
#include "data/player/PlayerUserData.h"
#include "drive/TourneySkillSetUp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "minigames/bustour/model/TGShopCfgs.h"
#include "minigames/bustour/model/TGThemeCfg.h"
#include "support/GameTest.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/scene/View_Tourney.h"
#include "ui/views/BusTourGroupSpotStation.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"

namespace {

// The bus of a car, without its guide's head.
Rect BusBounds(const Slot_ViewTourneyCar& car) {
  Rect bus{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const auto& part : car.m_CarContent->GetComponentsInChildren<SpriteRenderer>()) {
    const Rect bounds = part->Bounds();
    bus = {glm::min(bus.min, bounds.min), glm::max(bus.max, bounds.max)};
  }
  return bus;
}

// What the side of the bus says.
std::string Sign(const Slot_ViewTourneyCar& car) {
  std::string words;
  for (const auto& text : car.m_CarContent->GetComponentsInChildren<WorldText>()) words += text->text;
  return words;
}

// The art that a backdrop layer shows, copy by copy.
std::vector<std::string> LayerArt(const Slot_ViewTourneyTheme& layer) {
  std::vector<std::string> art;
  for (const auto& part : layer.node()->GetComponentsInChildren<SpriteRenderer>()) art.push_back(part->sprite.Name());
  return art;
}

float CarX(const Slot_ViewTourneyCar& car) { return car.node()->FindDescendant("Car")->Position().x; }

class TourneyRaceTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    OpenTourneyMatchOnPlayersMove(driver);
    const auto view = ViewMgr::Instance()->Find<View_Tourney>("View_Tourney");
    for (const auto& car : view->node()->GetComponentsInChildren<Slot_ViewTourneyCar>()) {
      (car->m_SlotType == ESlotViewTourney::SelfCar ? self : enemy) = car;
    }
  }

  OptionalRef<Slot_ViewTourneyCar> self, enemy;
};

// The near car drives in front of the far one: its guide's head, above its roof, must not cover the far bus, whether
// the cars are level, one leads, or both wait behind at the start; apart, its bus leaves the far one's name clear too;
// and the leader stands as far ahead of the middle whichever side it is.
TEST_F(TourneyRaceTest, TheNearGuideStaysClearOfTheFarBus) {
  ASSERT_TRUE(self && enemy);
  ASSERT_FALSE(BusBounds(*enemy).IsEmpty());
  const float middle = (CarX(*self) + CarX(*enemy)) / 2;
  struct Case {
    const char* name;
    void (Slot_ViewTourneyCar::*self)();
    void (Slot_ViewTourneyCar::*enemy)();
    bool apart;
  };
  const Case cases[] = {
      {"level", &Slot_ViewTourneyCar::CarInCenterStop, &Slot_ViewTourneyCar::CarInCenterStop, false},
      {"player ahead", &Slot_ViewTourneyCar::CarInFront, &Slot_ViewTourneyCar::CarInBack, true},
      {"rival ahead", &Slot_ViewTourneyCar::CarInBack, &Slot_ViewTourneyCar::CarInFront, true},
      {"both behind", &Slot_ViewTourneyCar::CarInBack, &Slot_ViewTourneyCar::CarInBack, true},
  };
  std::vector<float> leads;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ((*self).*row.self)();
    ((*enemy).*row.enemy)();
    driver.Wait(1.5);
    for (const auto& head : self->m_TGHeadSPL) EXPECT_FALSE(head->Bounds().Overlaps(BusBounds(*enemy)));
    for (const auto& name : row.apart ? enemy->m_TeamTxtL : std::vector<Ref<WorldText>>{}) {
      const Rect lines = name->node()->LocalToWorld().Bounds(name->LinesRect());
      EXPECT_FALSE(lines.Overlaps(BusBounds(*self))) << name->text;
    }
    leads.push_back(std::max(CarX(*self), CarX(*enemy)) - middle);
  }
  EXPECT_NEAR(leads.at(1), leads.at(2), 0.01f);
  EXPECT_LT(leads.at(0), leads.at(1));
}

// The race uses the street's bus for both sides, with the player's agency on it; the rival's bears its own name.
TEST_F(TourneyRaceTest, EachBusBearsItsOwnAgency) {
  ASSERT_TRUE(self && enemy);
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto rival = GameDataMgr::TourneyCfgs()
                         ->GetConfig(run->tourneyCfgID())
                         ->GetTargetEnemyTACfg(run->GetCurCompeteData()->competeTAID());
  ASSERT_TRUE(rival);
  EXPECT_EQ(Sign(*self), GameDataMgr::_PlayerUserData()->travelAgencyName());
  EXPECT_EQ(Sign(*enemy), _ToLanguage(rival->NameID));
}

// Each layer drives past its part of the venue's theme, in two copies; a theme without a row, or without a template
// for a layer, leaves what that layer shows.
TEST_F(TourneyRaceTest, TheBackdropIsTheVenuesThemeLayerByLayer) {
  const auto view = ViewMgr::Instance()->Find<View_Tourney>("View_Tourney");
  const auto round = GameDataMgr::_TourneyUserData()->inRaceData()->GetCurCompeteData();
  const auto venue = GameDataMgr::TourneyTAStoreCfgs()->GetConfig(round->competeTourneyTAStoreID());
  ASSERT_TRUE(venue);
  const auto theme = GameDataMgr::TGThemeCfg()->GetConfig(venue->ThemeCfgID);
  ASSERT_TRUE(theme);
  std::map<ESlotViewTourney, Ref<Slot_ViewTourneyTheme>> layers;
  for (const auto& layer : view->node()->GetComponentsInChildren<Slot_ViewTourneyTheme>()) {
    layers[layer->m_SlotType] = layer;
  }
  ASSERT_EQ(layers.size(), 3u);
  const std::pair<ESlotViewTourney, std::string> expected[] = {{ESlotViewTourney::Far, theme->FarRes},
                                                               {ESlotViewTourney::Middel, theme->MiddleRes},
                                                               {ESlotViewTourney::Clear, theme->ClearRes}};
  for (const auto& [slot, templateName] : expected) {
    SCOPED_TRACE(templateName);
    EXPECT_EQ(LayerArt(*layers.at(slot)), std::vector<std::string>(2, templateName + "_Art"));
  }

  // Another theme with no middle layer: the far and near layers change, the middle one stays.
  const auto other = GameDataMgr::TGThemeCfg()->GetConfig(theme->ID == "Theme_Snow" ? "Theme_Desert" : "Theme_Snow");
  ASSERT_TRUE(other);
  const std::string middle = std::exchange(other->MiddleRes, "");
  const auto before = LayerArt(*layers.at(ESlotViewTourney::Middel));
  for (const auto& [slot, layer] : layers) layer->ChangeTheme(other->ID);
  other->MiddleRes = middle;
  driver.Step();
  EXPECT_EQ(LayerArt(*layers.at(ESlotViewTourney::Far)), std::vector<std::string>(2, other->FarRes + "_Art"));
  EXPECT_EQ(LayerArt(*layers.at(ESlotViewTourney::Middel)), before);
  EXPECT_EQ(LayerArt(*layers.at(ESlotViewTourney::Clear)), std::vector<std::string>(2, other->ClearRes + "_Art"));

  const auto shown = LayerArt(*layers.at(ESlotViewTourney::Far));
  layers.at(ESlotViewTourney::Far)->ChangeTheme("NoSuchTheme");
  driver.Step();
  EXPECT_EQ(LayerArt(*layers.at(ESlotViewTourney::Far)), shown);
}

// The stations are the bus ride's buildings, found in its station rows in file order: a service's is the first of its
// service kind, a spot's shows the place that its route leads to on the sign. The start and end gates stand only while
// the rows have a start and an end; a service without a building leaves the place as it was, and every load shows it.
TEST_F(TourneyRaceTest, TheStationsAreTheBusRidesBuildings) {
  const auto view = ViewMgr::Instance()->Find<View_Tourney>("View_Tourney");
  const Ref<Slot_ViewTourneyStation> place = view->node()->GetComponentInChildren<Slot_ViewTourneyStation>();
  ASSERT_TRUE(place);
  const auto art = [&] {
    std::vector<std::string> names;
    if (!place->m_StationIns) return names;
    for (const auto& part : place->m_StationIns->GetComponentsInChildren<SpriteRenderer>()) {
      if (part->sprite) names.push_back(part->sprite.Name());
    }
    return names;
  };
  const auto stations = GameDataMgr::TGShopCfgs();

  std::set<std::string> kinds;
  for (const auto& service : GameDataMgr::SpotServiceCfgs()->GetListCopy()) {
    if (!kinds.insert(service->Type).second) continue;
    SCOPED_TRACE(service->ID);
    const auto row = stations->FirstServiceStation(service->Type);
    ASSERT_TRUE(row);
    view->StationServicceEnter(service->ID);
    EXPECT_THAT(art(), testing::Contains(row->PrefabRes + "_Art"));
  }
  EXPECT_GE(kinds.size(), 5u);

  const std::string route = "Route_1001";
  const auto spotPlace = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(route);
  ASSERT_TRUE(spotPlace);
  view->StationSpotOut(route);
  EXPECT_THAT(art(), testing::Contains(stations->FirstStation("Spot")->PrefabRes + "_Art"));
  const auto sign = place->m_StationIns->GetComponentInChildren<BusTourGroupSpotStation>();
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->m_SpotIcon->sprite.Name(), spotPlace->PlaceIcon);

  const auto spot = place->m_StationIns.Get();
  place->m_StationContent->SetActive(false);
  view->StationServicceEnter("NoSuchService");
  EXPECT_EQ(place->m_StationIns.Get(), spot);
  EXPECT_TRUE(place->m_StationContent->ActiveSelf());

  view->StationStartWaite();
  EXPECT_THAT(art(), testing::Contains("Tourney_Station_Start"));
  // Without an end row the start gate stays where the end would come.
  auto& rows = stations->datas;
  const auto saved = rows;
  std::erase_if(rows, [](const auto& row) { return row->Type == "End"; });
  view->StationEndEnter();
  EXPECT_THAT(art(), testing::Contains("Tourney_Station_Start"));
  rows = saved;
  view->StationEndEnter();
  EXPECT_THAT(art(), testing::Contains("Tourney_Station_End"));
}

}  // namespace
