/*
 * Follows tour groups through their data alone: a store offers a group, a guide takes it on tour,
 * the tour is completed and the award collected. Small replacement tables leave one rarity and
 * fixed amounts, so the expected counts can be worked out by hand. All groups live in the one
 * record behind Groups(), and after SaveAndReload a test fetches its group from there again.
 */
#include "core/Collections.h"
#include "core/JsonUtil.h"
#include "core/MEventCentre.h"
#include "data/daily/DailyUserData.h"
#include "hall/model/AffectUserData.h"
#include "support/SmallWorldTest.h"
#include "tourguides/model/DailyDispatchUserDataArgs.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideEvents.h"
#include "worldmap/model/RouteUserData.h"

using testing::ElementsAre;

class TourGroupTest : public SmallWorldTest {
 protected:
  void SetUpTables() override {
    SmallWorldTest::SetUpTables();
    Tune(R"({"TGTourMissionTime": 300, "TGTourMissionLimit": 2})");
    ReplaceTable("TravelAgencyLvCfgs", R"([{"ID": "1", "Lv": 1, "TGroupRW": [{"TGroupRID": "Small", "Weight": 1}]}])");
    ReplaceTable("TGroupCfgs", R"([{"ID": "Hikers", "SecondAreaID": "A", "TGroupRID": "Small"},
                                   {"ID": "Divers", "SecondAreaID": "B", "TGroupRID": "Small"}])");
    UseRarity(R"(["3", "3"])");
  }

  // The range is pasted in as JSON text, so that tests can pass broken ones. Equal bounds fix the
  // popularity count, which stands second in the award list, between the contract and the
  // souvenirs.
  static void UseRarity(const std::string& popularityRange) {
    ReplaceTable("TGroupRCfgs", R"([{"ID": "Small", "TGroupDur": 100, "PopuCountRange": )" + popularityRange + R"(,
      "MainAward": [{"GoodsID": "goods_contract", "GoodsCount": 1, "Weight": 1}],
      "OtherAward": [{"GoodsID": "goods_souvenir_1", "GoodsCount": 10, "Weight": 1}]}])");
  }

  static Shared<DailyTGroupUserDataArgs> Groups() { return GameDataMgr::_TGroupDispatchUserData(); }

  // Gives null when the store offers nothing. While a group is already waiting there, a further
  // call returns that same group.
  static Shared<TGroupUserDataArgs> Offer(const std::string& storeId) {
    Groups()->GenTGroupMission(storeId);
    return Groups()->GetDataByTAStoreID(storeId, ETGroupStatus::Waiting);
  }

  static std::vector<int64_t> Counts(const std::vector<GoodsItem>& goods) {
    return _Select(goods, [](const GoodsItem& item) { return item.Count(); });
  }
};

TEST_F(TourGroupTest, AGroupIsOfferedDispatchedAndPaidOnce) {
  std::vector<ETGroupStatus> announced;
  Object listener;
  MEventCentre::AddListener<OnGeneralArgs>(MEventType::OnTGroupStatusChanged_Args,
                                           Bind(&listener, [&](const OnGeneralArgs& args) {
                                             announced.push_back(args.As<Shared<TGroupUserDataArgs>>()->status());
                                           }));
  GameDataMgr::_AffectUserData()->SetDispatchTGExpExtraPCT(7);
  GameDataMgr::_AffectUserData()->SetSubTourGroupDur(40);

  auto group = Offer("S1");
  // Both bonuses are set by now, yet the offer shows the plain counts: they are applied on
  // dispatch.
  EXPECT_THAT(Counts(group->awardL()), ElementsAre(1, 3, 10));
  ASSERT_TRUE(group->DispatchTG("TG1"));
  EXPECT_THAT(announced, ElementsAre(ETGroupStatus::Waiting, ETGroupStatus::OnTour));
  // The percentages are added before rounding: 10 x 1.57 = 15.7 gives 16, while 10 x 1.5 x 1.07 =
  // 16.05 would give 17. Likewise 1.5 becomes 2 and 4.5 becomes 5.
  EXPECT_THAT(Counts(group->awardL()), ElementsAre(2, 5, 16)) << "half more, and 7% more souvenirs, rounded up";

  SaveAndReload();
  group = Groups()->GetTargetMissionIDTGroupData(group->missionID());
  // The duration of 100 less the 40 taken off, which also has to survive the reload.
  EXPECT_EQ(group->GetRemainTGroupTime(), 60);
  EXPECT_EQ(GameDataMgr::_TGUserData()->GetTGUserData("TG1")->GetTGNowStatus(), ETGStatus::InTourGp);
  group->CompleteTGroupMission();
  EXPECT_EQ(GameDataMgr::_TGUserData()->GetTGUserData("TG1")->GetTGNowStatus(), ETGStatus::None);

  // Passing true doubles 2, 5 and 16. The second call pays nothing, so the bag holds 10 popularity
  // and not 20.
  EXPECT_THAT(Counts(group->GetAward(true)), ElementsAre(4, 10, 32));
  EXPECT_THAT(group->GetAward(true), testing::IsEmpty());
  EXPECT_EQ(Goods("goods_Popularity"), 10);
}

TEST_F(TourGroupTest, SavesExactlyItsKeys) {
  // A row without awards keeps m_AwardL empty and the expected text short.
  ReplaceTable("TGroupRCfgs", R"([{"ID": "Small"}])");
  const std::string id = Offer("S1")->missionID();
  EXPECT_THAT(RecordJson("TGroupDispatchUserData"),
              testing::EndsWith(fmt::format(
                  R"("m_TGroupUserDataArgsL":[{{"m_MissionID":"{}","m_Status":0,"m_TotalDur":0,"m_EndTime":0,)"
                  R"("m_NotDispatchEndTime":{},"m_TGID":"","m_TGroupCfgID":"Hikers","taStoreID":"S1","m_AwardL":[]}}],)"
                  R"("lastGenTime":{}}})",
                  id, Now() + 300, Now())));
}

TEST_F(TourGroupTest, OnlyBuiltStoresOfferAndOneGroupWaitsUntilItsDeadline) {
  EXPECT_FALSE(Offer("S2"));
  const auto group = Offer("S1");
  Host::SkipTime(299);
  Groups()->ClearNotDispatchData();
  EXPECT_EQ(Offer("S1"), group);
  EXPECT_EQ(Groups()->lastGenTime, Now() - 299);
  EXPECT_EQ(Groups()->GetNowCanGenMaxCount(), 1);

  // The 300th second is the deadline itself, and a group that has just reached it is cleared.
  Host::SkipTime(1);
  Groups()->ClearNotDispatchData();
  EXPECT_THAT(Groups()->missions(), testing::IsEmpty());
}

TEST_F(TourGroupTest, ANewGroupNeverTakesTheIdOfASavedOne) {
  // Groups from an earlier run, holding the hash codes that this run is about to hand out.
  const auto saved =
      std::vector{MakeShared<TGroupUserDataArgs>(), MakeShared<TGroupUserDataArgs>(), MakeShared<TGroupUserDataArgs>()};
  // The saved groups are made before this number is taken, so making them cannot use up the codes
  // after it. If it is 40, they get the IDs 41, 42 and 43.
  int id = Object().GetHashCode();
  for (const auto& group : saved) {
    JsonUtil::Read(fmt::format(R"({{"m_MissionID": "{}"}})", ++id), ValueOf(*group));
    Groups()->AddANewTGroupMission(group);
  }

  const auto fresh = MakeShared<TGroupUserDataArgs>("Hikers", "S1");
  EXPECT_FALSE(Groups()->GetTargetMissionIDTGroupData(fresh->missionID()));
}

TEST_F(TourGroupTest, SurvivesBadRangesGuidesAndLostRows) {
  UseRarity(R"(["9", "7"])");
  const auto travelling = Offer("S1");
  EXPECT_THAT(travelling->awardL().at(1).Count(), testing::AllOf(testing::Ge(7), testing::Le(9)));
  {
    ExpectedError refused("cannot set off");
    EXPECT_FALSE(travelling->DispatchTG("Gone"));
    EXPECT_EQ(travelling->status(), ETGroupStatus::Waiting);
  }
  // Sending the first group off frees the store; otherwise the next Offer would return the same
  // group with its old awards.
  travelling->DispatchTG("TG2");
  UseRarity(R"(["9"])");
  EXPECT_THAT(Counts(Offer("S1")->awardL()), ElementsAre(1, 10));

  ReplaceTable("TGroupCfgs", "[]");
  SaveAndReload();
  // Two groups were saved. The three awards checked below show that the travelling one was kept,
  // as the waiting one had only two.
  ASSERT_EQ(Groups()->missions().size(), 1);
  const auto survivor = Groups()->missions().front();
  survivor->SetPath();
  survivor->CompleteTGroupMission();
  EXPECT_EQ(survivor->GetAward(false).size(), 3);
}

TEST_F(TourGroupTest, WalksBetweenTheStoreAndItsServices) {
  ReplaceTable("SpotServiceCfgs", R"([{"ID": "Inn", "Coord": ["200", "0"]}])");
  const auto group = Offer("S1");
  group->DispatchTG("TG1");

  group->SetEndTime(Now() + 23);
  group->SetPath();
  ASSERT_EQ(group->pathL().size(), 6);
  // With 23 seconds left a leg is walked that ends after 13, ten before the tour does. With 22
  // left, below, no leg is begun and the path ends with the tour.
  EXPECT_EQ(group->pathEndTime(), Now() + 13);

  const Vector2 arrival = group->pathL().back();
  group->SetEndTime(Now() + 22);
  group->SetPath();
  EXPECT_EQ(group->pathL().front(), arrival);
  EXPECT_EQ(group->pathEndTime(), Now() + 22) << "too little is left for another leg";
}

TEST_F(TourGroupTest, StandsStillInAnAreaWithoutServices) {
  // S2 has to be built first, since an unbuilt store offers no group.
  WorldMap()->OnTAStoreBuilded({"S2"});
  const auto group = Offer("S2");
  group->DispatchTG("TG1");
  group->SetPath();
  EXPECT_THAT(group->pathL(), ElementsAre(Vector2(5, 1)));
  EXPECT_EQ(group->pathEndTime(), group->endTime());
}

TEST_F(TourGroupTest, AdRefreshesLeftNeverFallBelowZero) {
  Tune(R"({"TGTourMissionADRefreshLimit": 2})");
  const auto today = GameDataMgr::_DailyUserData()->Get<DailyDispatchUserDataArgs>();
  // The count is read before a refresh is added, so the last round sees three used out of two and
  // still expects 0, not -1.
  for (const int left : {2, 1, 0, 0}) {
    EXPECT_EQ(today->GetRemainADRefreshCount(), left);
    today->AddADRefreshCount(1);
  }
  today->OnPassDay();
  EXPECT_EQ(today->GetRemainADRefreshCount(), 2);
}
