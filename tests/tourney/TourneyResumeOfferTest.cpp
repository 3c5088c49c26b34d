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

constexpr char kResumeOffer[] = "\"Continue\" in Pop_CommonTip";

// What comes between the offer and its answer.
enum class ResumeMeanwhile { MatchOpened, RunReplaced };

struct ResumeCase {
  const char* name;
  ResumeMeanwhile meanwhile;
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

  const ResumeCase cases[] = {
      {"the match opened, then given up", ResumeMeanwhile::MatchOpened, "Pop_CommonTip.m_UIBtn_Cancel"},
      {"the match opened, then taken up", ResumeMeanwhile::MatchOpened, kResumeOffer},
      {"another run entered, then given up", ResumeMeanwhile::RunReplaced, "Pop_CommonTip.m_UIBtn_Cancel"},
      {"another run entered, then taken up", ResumeMeanwhile::RunReplaced, kResumeOffer},
  };
  for (const ResumeCase& row : cases) {
    SCOPED_TRACE(row.name);
    fs::remove_all(data);
    fs::copy(saved.Path(), data, fs::copy_options::recursive);
    InChildProcess([&] {
      driver.LoadScene();
      driver.Until("visible Window_Start/StartPrompt");
      driver.Tap("Window_Start/Start");
      driver.Until("visible " + std::string(kResumeOffer));
      const auto tourney = GameDataMgr::_TourneyUserData();
      if (row.meanwhile == ResumeMeanwhile::MatchOpened) {
        TourneyObserver::OpenRace(false);
        driver.Until("visible Pop_TourneyWaiteStart", 10);
        driver.Tap("Pop_TourneyWaiteStart/Start");
      } else {
        tourney->DeleteInRaceData();
        tourney->ReportTourney("Tourney_1001");
        tourney->SpawnTourneySchedule();
      }
      const auto played = tourney->inRaceData();
      ASSERT_TRUE(played);
      driver.Tap(std::string(row.answer));
      driver.Until("hidden Pop_CommonTip");
      // The enemy moves too, and its board refills from the round.
      driver.Wait(20);
      EXPECT_EQ(tourney->inRaceData(), played);
      EXPECT_EQ(static_cast<bool>(WindowMgr::Instance()->Find<Window_Tourney>()),
                row.meanwhile == ResumeMeanwhile::MatchOpened);
      driver.Quit();
    });
  }
}

}  // namespace
