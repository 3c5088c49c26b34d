// The tourney's station cards and the preparation of a round.

#include "drive/TourneySkillSetUp.h"
#include "drive/gallery/Gallery.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneyPrepare.h"
#include "tourney/screens/Pop_TourneyStationCard.h"
#include "tourney/screens/Pop_TourneyTGSelect.h"
#include "tourney/screens/TourneyOpenArgs.h"
#include "ui/screens/PopMgr.h"

namespace {

// Shows the tourney's station cards and the popups for preparing a round. The preparation entries
// go through EnterCupWithGuides, which levels five guides, signs up for the cup, draws the
// schedule and returns the next round. The card entries go through OpenCards instead, which needs
// a match already under way and reads its current round.
constexpr char kCup[] = "Tourney_1001";

// Five guides of differing levels join, and the first cup's schedule is drawn, over the map where the cup is met.
TourneyUserData::Round EnterCupWithGuides(Driver& driver) {
  OpenWorldMap(driver);
  const auto guides = GameDataMgr::_TGUserData();
  int level = 8;
  // Levels fall by one along the list: TG1001 gets 8, TG1002 7, TG1003 6, TG2001 5 and TG2002 4.
  for (const char* guide : {"TG1001", "TG1002", "TG1003", "TG2001", "TG2002"}) guides->SetTGLv(guide, level--);
  const auto tourney = GameDataMgr::_TourneyUserData();
  tourney->ReportTourney(kCup);
  // The schedule belongs to the run that the sign-up starts, and the next round can be read only
  // once it is drawn, so these steps keep their order.
  tourney->SpawnTourneySchedule();
  return tourney->inRaceData()->GetNextCompeteData();
}

void OpenCards(Driver& driver, bool mine) {
  OpenTourneyMatchOnPlayersMove(driver);
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto station = run->GetCurCompeteData()->stationDataL().front();
  const auto& ids = mine ? station->selfStationSkillIDL() : station->enemyStationSkillIDL();
  // The player's card gets every skill id of the station, the rival's only the first. The rival's
  // list must therefore not be empty, and the round needs at least one station.
  Pop_TourneyStationCard::Open(
      Pop_TourneyStationCardOpenArgs{mine, mine, station, mine ? ids : std::vector<std::string>{ids.front()}});
  driver.Wait(0.5);
}

const GalleryEntry kStationCards("Pop_TourneyStationCard", [](Driver& driver) { OpenCards(driver, true); });

const GalleryEntry kRivalCard("Pop_TourneyStationCard_Rival", [](Driver& driver) { OpenCards(driver, false); });

const GalleryEntry kTourneyPrepare("Pop_TourneyPrepare", [](Driver& driver) {
  EnterCupWithGuides(driver);
  Pop_TourneyPrepare::Open();
});

const GalleryEntry kPrepared("Pop_TourneyPrepare_Picked", [](Driver& driver) {
  EnterCupWithGuides(driver);
  // The guide picked must be one that EnterCupWithGuides has given a level.
  Pop_TourneyPrepare::Open()->OnSelectTG("TG1001");
  driver.Wait(0.5);
});

const GalleryEntry kPicker("Pop_TourneyTGSelect", [](Driver& driver) {
  EnterCupWithGuides(driver);
  Pop_TourneyPrepare::Open();
  driver.Tap("Pop_TourneyPrepare/Bg/SelfTG");
  // The picker opens from the tap above, so it gets half a second before its own button is tapped.
  driver.Wait(0.5);
  driver.Tap("Pop_TourneyTGSelect/Pick");
  driver.Wait(0.5);
});

const GalleryEntry kTip("Pop_TourneyNotSkillStationTip", [](Driver& driver) {
  const auto round = EnterCupWithGuides(driver);
  Pop_TourneyNotSkillStationTip::Open(Common_GeneralArgs{OpenData(round->stationDataL())});
});

}  // namespace
