#include "platform/ads/LocalAdService.h"
#include "store/model/AdsPlayMgr.h"
#include "support/GameTest.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "tourney/screens/Pop_TourneyStationCard.h"
#include "tourney/screens/TourneyOpenArgs.h"

namespace {

class TourneyStationCardTest : public GameTest {
 protected:
  Ref<Pop_TourneyStationCard> Open(std::vector<std::string> ids) {
    const auto pop = Pop_TourneyStationCard::Open(Pop_TourneyStationCardOpenArgs{true, true, nullptr, std::move(ids)});
    pop->SetOnSelectCall([this](std::vector<Ref<Sol_TourneyStationCard>> cards) {
      std::vector<std::string> ids;
      for (const auto& card : cards) ids.push_back(card->skillID);
      choices.push_back(ids);
    });
    return pop;
  }

  std::vector<std::vector<std::string>> choices;
};

// A station gives one choice per opening: a second tap, or an ad's grant that comes after a tap, queues nothing more.
TEST_F(TourneyStationCardTest, OneChoicePerOpening) {
  const auto pop = Open({"Tourney_Skill_2001", "Tourney_Skill_2002", "Tourney_Skill_2003"});
  pop->OnUIBtn_ADGetAllCardClick();
  pop->OnSelectCard(pop->stationCardL[1]);
  pop->OnSelectCard(pop->stationCardL[2]);
  driver.Wait(LocalAdCard::kSeconds + 1);
  EXPECT_EQ(choices, (std::vector<std::vector<std::string>>{{"Tourney_Skill_2002"}}));
  EXPECT_FALSE(pop->m_CanShowADGetAllBtn);
  driver.Expect("hidden Pop_TourneyStationCard/ADGetAllCard");
}

TEST_F(TourneyStationCardTest, AnAdTakesEveryCardInOrder) {
  const auto pop = Open({"Tourney_Skill_2001", "Tourney_Skill_2002", "Tourney_Skill_2003"});
  pop->OnUIBtn_ADGetAllCardClick();
  driver.Wait(LocalAdCard::kSeconds + 1);
  EXPECT_EQ(
      choices,
      (std::vector<std::vector<std::string>>{{"Tourney_Skill_2001", "Tourney_Skill_2002", "Tourney_Skill_2003"}}));
  pop->OnSelectCard(pop->stationCardL[0]);
  EXPECT_EQ(choices.size(), 1u);
}

// A card without a row of its own becomes another station card; the rival's card is not the player's to tap.
TEST_F(TourneyStationCardTest, AnUnknownCardIsReplacedByAStationCard) {
  const auto pop = Open({"No_Such_Card"});
  const auto card = pop->stationCardL.at(0);
  ASSERT_NE(card->skillCfg, nullptr);
  EXPECT_EQ(card->skillID, card->skillCfg->ID);
  EXPECT_EQ(card->skillCfg->SkillReleaseType, "StationCard");
  EXPECT_FALSE(card->isSelect);
}

}  // namespace
