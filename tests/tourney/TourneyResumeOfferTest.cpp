// A launch offers to go on with a round left under way. The offer waits for a moment without popups and then stays
// open until it is answered; an answer that comes once that run was replaced, or once its match is open, must leave
// the run that is being played as it is.

#include "drive/Driver.h"
#include "drive/NewGame.h"
#include "drive/SharedMemory.h"
#include "drive/TempFolder.h"
#include "drive/TourneySkillSetUp.h"
#include "support/TestSupport.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/observers/TourneyObserver.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/screens/WindowMgr.h"

namespace {

namespace fs = std::filesystem;

constexpr char kOffer[] = "\"Continue\" in Pop_CommonTip";

Shared<TourneyUserData> Tourney() { return GameDataMgr::_TourneyUserData(); }

// What comes between the offer and its answer.
enum class Meanwhile { MatchOpened, RunReplaced };

struct Case {
  const char* name;
  Meanwhile meanwhile;
  const char* answer;
};

TEST(TourneyResumeOfferTest, AnAnswerThatComesTooLateLeavesTheRunBeingPlayed) {
  Driver driver;
  InChildProcess([&] {
    StartNewGame(driver);
    OpenTourneyMatchOnPlayersMove(driver);
    driver.Quit();
  });
  const fs::path data = Host::DataDir();
  const TempFolder saved;
  fs::copy(data, saved.Path(), fs::copy_options::recursive);

  const Case cases[] = {
      {"the match opened, then given up", Meanwhile::MatchOpened, "Pop_CommonTip.m_UIBtn_Cancel"},
      {"the match opened, then taken up", Meanwhile::MatchOpened, kOffer},
      {"another run entered, then given up", Meanwhile::RunReplaced, "Pop_CommonTip.m_UIBtn_Cancel"},
      {"another run entered, then taken up", Meanwhile::RunReplaced, kOffer},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove_all(data);
    fs::copy(saved.Path(), data, fs::copy_options::recursive);
    InChildProcess([&] {
      driver.LoadScene();
      driver.Until("visible Window_Start/StartPrompt");
      driver.Tap("Window_Start/Start");
      driver.Until("visible " + std::string(kOffer));
      if (row.meanwhile == Meanwhile::MatchOpened) {
        TourneyObserver::OpenRace(false);
        driver.Until("visible Pop_TourneyWaiteStart", 10);
        driver.Tap("Pop_TourneyWaiteStart/Start");
      } else {
        Tourney()->DeleteInRaceData();
        Tourney()->ReportTourney("Tourney_1001");
        Tourney()->SpawnTourneySchedule();
      }
      const auto played = Tourney()->inRaceData();
      ASSERT_TRUE(played);
      driver.Tap(std::string(row.answer));
      driver.Until("hidden Pop_CommonTip");
      // The enemy moves too, and its board refills from the round.
      driver.Wait(20);
      EXPECT_EQ(Tourney()->inRaceData(), played);
      EXPECT_EQ(static_cast<bool>(WindowMgr::Instance()->Find<Window_Tourney>()),
                row.meanwhile == Meanwhile::MatchOpened);
      driver.Quit();
    });
  }
}

}  // namespace
