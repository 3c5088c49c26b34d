/*
 * Follows customers from their first visit to the cap of their likability, and the random draws
 * that pick who comes next and which route is asked for. SetUpTables swaps in tiny tables, so the
 * expected names and levels can be worked out by hand. The tests then change the saved user data
 * or the tuning values and look at what the draws bring up. Random results are gathered over many
 * draws into a set, and changes that are announced are counted with an EventLog, which has to
 * exist before the change.
 */
#include "data/conditions/ConditionHelper.h"
#include "data/daily/DailyUserData.h"
#include "hall/model/CostumeCfgs.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/model/HallEvents.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/model/TALvUserData.h"
#include "support/EventLog.h"
#include "support/GameDataTest.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using testing::ElementsAre;

class CustomerTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    ReplaceTable("SystemUnlockCfgs", "[]");
    // Each LikeabilityEnd is the first value past its level, so Ann is at level 1 below 100, level
    // 2 below 300 and level 3 below 600, her cap. Levels 1 and 2 carry an award, level 3 none. Bob
    // may first come when the agency is at level 2 exactly.
    ReplaceTable("CustomerCfgs", R"([
      {"ID": "ann", "ComeWeight": 1, "CusRelationCfgs": [
        {"Lv": 1, "LikeabilityEnd": 100, "UnlockType": "NewStory", "UnlockArgs": ["chat"]},
        {"Lv": 2, "LikeabilityEnd": 300, "UnlockType": "GoodsAward", "UnlockArgs": ["goods_money", "5"]},
        {"Lv": 3, "LikeabilityEnd": 600}]},
      {"ID": "bob", "ComeWeight": 1, "CusRelationCfgs": [{"Lv": 1, "LikeabilityEnd": 100}],
       "ComeCond": [{"Type": "TravelAgencyLvRange", "Value": ["2", "2"]}]}])");
    // The thief's heavy weight would dominate the draws if the customer type were not respected.
    ReplaceTable("SpecCustomerCfgs", R"([
      {"ID": "a", "CusType": "Buff", "ComeWeight": 1, "DailyLimit": 1},
      {"ID": "b", "CusType": "Buff", "ComeWeight": 3, "DailyLimit": 0},
      {"ID": "thief", "CusType": "Debuff", "ComeWeight": 99, "DailyLimit": 9}])");
  }

  static Shared<CustomerCfgs> Table() { return GameDataMgr::CustomerCfgs(); }
  static Shared<CustomerUserData> Met() { return GameDataMgr::_CustomerUserData(); }

  // Everybody that many draws bring up; "none" for an empty draw.
  static std::set<std::string> Drawn(auto draw) {
    // A set, so expected names are listed alphabetically and not as drawn. With weights 1 and 3,
    // sixty draws miss the rarer customer about three times in a hundred million.
    std::set<std::string> ids;
    for (int i = 0; i < 60; ++i) {
      const auto row = draw();
      ids.insert(row ? row->ID : "none");
    }
    return ids;
  }
};

TEST_F(CustomerTest, LikabilityClimbsThroughItsBandsToTheCap) {
  const auto ann = Table()->GetConfig("ann");
  for (const auto& [likability, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {599, 3}}) {
    EXPECT_EQ(ann->GetCfgByLikeability(likability)->Lv, level);
  }
  // The cap itself belongs to no band, so callers get nothing back at 600.
  EXPECT_FALSE(ann->GetCfgByLikeability(600));

  EventLog levelUps(MEventType::OnCusRelationLvChangedArgs);
  // The sums run 99, 100, 500 and then stop at 600. Reaching 100 and passing 300 are the two level
  // changes; hitting the cap is not announced as another.
  for (const auto& [gain, expectedLevelUps] : {std::pair{99, 0u}, {1, 1u}, {400, 2u}, {9999, 2u}}) {
    Met()->AddCusLikability("ann", gain);
    EXPECT_EQ(levelUps.heard.size(), expectedLevelUps) << gain;
  }
  SaveAndReload();
  EXPECT_EQ(Met()->GetCusLikability("ann"), 600);
  EXPECT_EQ(Met()->newestCus(), "ann");
  // Although no band holds 600, the condition still counts a customer at the cap as level 3.
  EXPECT_TRUE(ConditionHelper::IsMeetCondition(DefaultConditioin("CusRelationLv", "", TextList{"ann", "3", "3"})));
}

TEST_F(CustomerTest, RelationAwardsArePointedOutInOrderUntilClaimedOrWatched) {
  Shared<CusRelationCfgsItem> unclaimed;
  // False with no row means that there is nothing to claim yet, so a caller has to look at both
  // the result and the row.
  EXPECT_FALSE(Met()->CheckRelationLvAwardIsGet("ann", unclaimed));
  EXPECT_FALSE(unclaimed);

  // 100 is already level 2, which opens both awards at once; the lower level must be named first.
  Met()->SetCusLikability("ann", 100);
  for (const int level : {1, 2}) {
    EXPECT_FALSE(Met()->CheckRelationLvAwardIsGet("ann", unclaimed));
    EXPECT_EQ(unclaimed->Lv, level);
    Met()->OnGetTargetRelationLvAward("ann", level);
  }
  EXPECT_TRUE(Met()->CheckRelationLvAwardIsGet("ann", unclaimed));
}

TEST_F(CustomerTest, TheStreetDrawFollowsConditionsAndRelationWeights) {
  const auto draw = [] { return Table()->RandomGetAMeetComeCondCusByRelationLv(); };
  // Entries read as level:weight. The malformed one is passed over, and of the two for level 2 the
  // first counts, which is why Ann disappears at level 2 below.
  Tune(R"({"CusRelationComeWeight": ["x", "1:10", "2:0", "2:99"]})");
  EXPECT_THAT(Drawn(draw), ElementsAre("ann"));

  // Level 3 lies outside Bob's range of 2 to 2, but he met it in the round before.
  for (const int agencyLevel : {2, 3}) {
    GameDataMgr::_TALvUserData()->SetLv(agencyLevel);
    EXPECT_THAT(Drawn(draw), ElementsAre("ann", "bob")) << "who could come once keeps coming";
  }
  Met()->SetCusLikability("ann", 100);
  // Alone, Bob is drawn again and again: the rule against repeats gives way when there is nobody
  // else.
  EXPECT_THAT(Drawn(draw), ElementsAre("bob"));
  Met()->SetCusLikability("ann", 0);
  for (int i = 0; i < 20; ++i) EXPECT_NE(draw()->ID, draw()->ID) << "the same face twice in a row";

  // Bob has a single band, so 100 is already his cap.
  Met()->SetCusLikability("ann", 600);
  Met()->SetCusLikability("bob", 100);
  EXPECT_THAT(Drawn(draw), ElementsAre("none")) << "customers at the cap stay away";
}

TEST_F(CustomerTest, EveryThirdRequestIsForTheNextRouteToSign) {
  // On every third request the chance is 100 percent, which takes the luck out of the test.
  Tune(R"({"ReqNotSignSpotIntv": 3, "ReqNotSignSpotPCT": 100})");
  const auto& stores = GameDataMgr::TAStoreCfgs()->datas;
  const auto& routes = stores.at(0)->TravelRouteCfgs;
  const auto sign = [](const auto& route) { GameDataMgr::_RouteUserData()->OnSignRoute(route->ID); };
  const auto threeRequests = [] {
    // A braced list evaluates its entries from left to right, so the third entry really is the
    // third request.
    return TextList{Table()->GetALikeRouteID(), Table()->GetALikeRouteID(), Table()->GetALikeRouteID()};
  };
  const std::string first = routes.at(0)->ID;
  sign(routes[0]);

  // An empty ID means no liked route was found among the signed ones. The third request ignores
  // likes and takes the first route not yet signed.
  EXPECT_THAT(threeRequests(), ElementsAre("", "", routes.at(1)->ID)) << "nobody likes a signed route";
  // The second liked route stays unsigned and so must never be asked for as a favourite.
  Table()->GetConfig("ann")->LikePlaceIDs = {first, stores.back()->TravelRouteCfgs.back()->ID};
  // With the whole first store signed, the next route to sign is the first one of the second
  // store.
  for (const auto& route : routes) sign(route);
  EXPECT_THAT(threeRequests(), ElementsAre(first, first, stores.at(1)->TravelRouteCfgs.at(0)->ID));

  // An interval of 0 turns the rule off, so the third request is an ordinary one too.
  Tune(R"({"ReqNotSignSpotIntv": 0})");
  EXPECT_THAT(threeRequests(), testing::Each(first));
}

TEST_F(CustomerTest, OnlyKnownCustomersAreUnlocked) {
  EventLog unlocks(MEventType::OnCusUnlock_NoArgs);
  // Being met is not being unlocked: Bob is missing from the count and from the draw below.
  Met()->AddNewCus("bob");
  for (const char* id : {"ann", "thief", "unknown"}) {
    Met()->SetCusUnlock(id);
    Met()->SetSpecCusUnlock(id);
  }
  // Each ID is tried as both kinds, yet only Ann as a regular and the thief as a special customer
  // match their tables.
  EXPECT_EQ(unlocks.heard.size(), 2u);
  EXPECT_EQ(Met()->GetUnlockCusAmount(), 1);
  EXPECT_EQ(Met()->GetUnlockSpecCusAmount(), 1);
  EXPECT_THAT(Drawn([] { return Met()->RandomGetAUnlockCus(); }), ElementsAre("ann"));
}

TEST_F(CustomerTest, SpecialCustomersTakeTurnsUntilPastTheirDailyLimit) {
  const auto today = GameDataMgr::_DailyUserData()->Get<DailySpCusUserDataArgs>();
  const auto after = [](std::string last) {
    return Drawn([&] { return GameDataMgr::SpecCustomerCfgs()->RandomGetAMeetCondCus(ESpCusType::Buff, last); });
  };
  Tune(R"({"SpCusBuffComeIntv": ["600", "1200", "3600"], "SpCusDebuffComeIntv": []})");
  // A limit of 0 still lets b come once, as a customer is turned away only when the count is above
  // the limit.
  EXPECT_THAT(after("a"), ElementsAre("b"));
  EXPECT_EQ(today->GetABuffSPComeIntv(), 600);
  // An empty list of intervals gives a wait so long that nobody comes.
  EXPECT_EQ(today->GetADebuffSPComeIntv(), 99999);

  today->AddSpCusComeCount("a", 1);
  today->AddSpCusComeCount("b", 1);
  // b has now passed its limit, while a stands at 1 of 1 and may return even straight after
  // itself. The second visit of a puts it past the limit as well.
  EXPECT_THAT(after("a"), ElementsAre("a"));
  today->AddSpCusComeCount("a", 1);
  EXPECT_THAT(after(""), ElementsAre("none"));
  EXPECT_EQ(today->GetABuffSPComeIntv(), 3600);

  today->EnqueueBuffSpCusId("a");
  today->OnPassDay();
  EXPECT_THAT(after(""), ElementsAre("a", "b"));
  // A new day resets the counts but keeps the customers already waiting in the queue.
  EXPECT_THAT(today->waiteBuffSpCusIdL(), ElementsAre("a"));
}

TEST_F(CustomerTest, LooksAreComparedAndDressedByCostume) {
  ReplaceTable("RoleCfgs", R"([{"ID": "ab", "CostumeIDs": ["a", "b"]}, {"ID": "ba", "CostumeIDs": ["b", "a"]},
                          {"ID": "aa", "CostumeIDs": ["a", "a"]}, {"ID": "a", "CostumeIDs": ["a"]}])");
  const auto roles = GameDataMgr::RoleCfgs();
  EXPECT_TRUE(roles->CheckRoleConsumeIsSame("ab", "ba"));
  // The comparison is not symmetric: the lists must be equally long and each costume of the first
  // must occur in the second. Both entries of aa are found in ab, but b is not found in aa.
  EXPECT_TRUE(roles->CheckRoleConsumeIsSame("aa", "ab"));
  EXPECT_FALSE(roles->CheckRoleConsumeIsSame("ab", "aa"));
  EXPECT_FALSE(roles->CheckRoleConsumeIsSame("a", "ab"));

  ReplaceTable("CostumeCfgs", R"([{"ID": "a", "CostumeInfo": [{"Type": "Hair", "Res": "bun"}]},
                             {"ID": "b", "CostumeInfo": [{"Type": "Body", "Res": "coat"}]}])");
  // The changes follow the order of the IDs asked for, and an unknown ID is skipped.
  const auto changes = GameDataMgr::CostumeCfgs()->GetChangeSkinInfo(TextList{"b", "missing", "a"});
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].resName, "coat");
  EXPECT_EQ(changes[1].type, "Hair");
}

}  // namespace
