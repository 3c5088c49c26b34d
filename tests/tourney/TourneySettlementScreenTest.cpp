#include <algorithm>

#include "data/GameDataMgr.h"
#include "drive/TourneySkillSetUp.h"
#include "support/GameTest.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneySchedule.h"
#include "tourney/screens/Pop_TourneySettlement.h"
#include "ui/widgets/KVImage.h"

namespace {

// Once a won round's end has played out, its disc is green, the round that comes next is lit up, and the
// rest stay grey.
using TourneySettlementScreenTest = GameTest;

TEST_F(TourneySettlementScreenTest, AWonRoundTurnsGreenAndLightsUpTheNext) {
  OpenTourneyMatchOnPlayersMove(driver);
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto played = run->GetCurCompeteData(), next = run->GetNextCompeteData();
  ASSERT_TRUE(played && next);
  played->SetResult(ETourneyRoundResult::Won);
  const auto pop = Pop_TourneySettlement::Open();
  driver.Wait(4);

  int seen = 0;
  for (const auto& cell : pop->node()->GetComponentsInChildren<Sol_TourneyScheduleCell>()) {
    if (cell->isFinalRound) continue;  // The final's cup stands on a disc of its own.
    const auto images = cell->node()->GetComponentsInChildren<KVImage>();
    const auto disc =
        std::ranges::find(images, "Ui_Disc_Cream", [](const auto& image) { return image->sprite.Name(); });
    ASSERT_NE(disc, images.end());
    SCOPED_TRACE(cell->roundData->cfgID());
    const bool won = cell->roundData == played;
    EXPECT_EQ((*disc)->color, won                       ? cell->m_WinColor
                              : cell->roundData == next ? cell->m_NextColor
                                                        : cell->m_NormalColor);
    ++seen;
  }
  EXPECT_GE(seen, 2);
}

}  // namespace
