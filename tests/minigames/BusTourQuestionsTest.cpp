#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "minigames/bustour/model/BusTourTuning.h"
#include "progression/model/TGroupAnswerCfgs.h"
#include "support/GameTest.h"
#include "worldmap/model/SpawnAreaCfgs.h"

namespace {

class BusTourQuestionsTest : public GameTest {};

// A spot stop draws one question from the place's own and the ones any stop may bring. With at least fifteen to draw
// from, two spot stops of a ride share a question one time in fifteen, and three stops hear the same one at most one
// ride in two hundred.
TEST_F(BusTourQuestionsTest, EveryStopDrawsFromEnoughQuestionsThatARideSeldomHearsOneTwice) {
  const auto places = GameDataMgr::SpawnAreaCfgs()->spawnAreaOrderPlaceD();
  ASSERT_FALSE(places.empty());
  for (const auto& [id, place] : places) {
    std::set<std::string> pool(place->TGroupAnswerCfgID.begin(), place->TGroupAnswerCfgID.end());
    pool.insert(Tuning<BusTourTuning>()->BusTourGroupAnswerCfgPools.begin(),
                Tuning<BusTourTuning>()->BusTourGroupAnswerCfgPools.end());
    EXPECT_GE(pool.size(), 15u) << id;
    for (const std::string& question : pool)
      EXPECT_TRUE(GameDataMgr::TGroupAnswerCfgs()->GetConfig(question)) << question;
  }
}

}  // namespace
