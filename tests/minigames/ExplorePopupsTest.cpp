/*
 * Checks the popups around an explore: choosing a guide and paying, the bag during it, and the
 * result with what follows on the map. Guides, goods and routes are set directly in the game data,
 * then a popup is opened and stepped so that its cells can be read. Some tests call the popup's
 * methods and others tap through the driver, depending on whether the rule or the way through the
 * screens matters. Amounts are set outright before they are compared, so they do not rest on what
 * a new player holds.
 */
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Pop_ExploreGameBag.h"
#include "minigames/explore/screens/Pop_ExploreGameResult.h"
#include "minigames/explore/screens/Pop_ExploreTGSelect.h"
#include "progression/model/ActionCondDataHelper.h"
#include "support/GameTest.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/hud/WorldMapButtons.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using ExplorePopupsTest = GameTest;
using testing::ElementsAre;
using testing::Pair;

constexpr const char* kStore = "TAStore_1001";
constexpr const char* kGuide = "TG2001";

// Reduces goods to pairs of ID and count in their given order, so that a test can compare both in
// one go.
std::vector<std::pair<std::string, int64_t>> GoodsCounts(const std::vector<GoodsItem>& goods) {
  std::vector<std::pair<std::string, int64_t>> counts;
  for (const GoodsItem& each : goods) counts.emplace_back(each.GoodsID, each.Count());
  return counts;
}

void SetHeld(const std::string& goodsId, int64_t amount) { BagSetUp::SetAmount(goodsId, amount); }

// Gives null when the first row has not been built or has no cells. In these tests the first cell
// belongs to kGuide.
Ref<Sol_ExploreTGCell> FirstListCell(const Ref<Pop_ExploreTGSelect>& popup) {
  const auto row = popup->m_TV_Content->CellAt<Sol_ExploreTGSelectHorLayout>(0);
  return row && !row->m_SolL.empty() ? row->m_SolL.front() : nullptr;
}

TEST(ExploreGoodsTest, PickUpsOfOneGoodsAddUpInTheOrderTheyFirstCame) {
  EXPECT_THAT(GoodsCounts(MergeExploreGoods({})), ElementsAre());
  // Money comes first and again third. The 7 is added to the 5 in the first place, giving 12, and
  // the diamond stays second.
  EXPECT_THAT(GoodsCounts(MergeExploreGoods({{"goods_money", 5}, {"goods_diamond", 1}, {"goods_money", 7}})),
              ElementsAre(Pair("goods_money", 12), Pair("goods_diamond", 1)));
  EXPECT_THAT(GoodsCounts(MergeExploreGoods({{"goods_timber", 2}, {"goods_timber", 3}, {"goods_timber", 4}})),
              ElementsAre(Pair("goods_timber", 9)));
}

// The power is there but the money is not: the explore does not start and nothing is taken.
TEST_F(ExplorePopupsTest, AnExploreThatCannotBePaidInFullTakesNothing) {
  const auto world = GameDataMgr::_RouteUserData();
  const int64_t power = world->GetCurExplorePowerConsume();
  const int64_t price = GameDataMgr::TAStoreCfgs()->GetConfig(kStore)->GetExplorePrice();
  // A free explore would make the next amount negative and leave nothing to refuse.
  ASSERT_GT(price, 0);
  // Exactly enough power and one coin too few, so that money is the only thing in the way. The
  // power must still be there after the refusal, which means that both are checked before either
  // is taken.
  SetHeld(GoodsID::ID_ExplorePower, power);
  SetHeld(GoodsID::ID_Money, price - 1);

  const auto popup = Pop_ExploreTGSelect::Open(kStore);
  driver.Step();
  popup->OnSelectCell(*FirstListCell(popup));
  // A guide has to be chosen here, or the refusal below could come from the missing guide and not
  // from the money.
  ASSERT_TRUE(popup->selectTG());
  EXPECT_FALSE(popup->GoExploreGame());
  EXPECT_EQ(Bag::ExplorePower()->Count(), power);
  EXPECT_EQ(Bag::Money()->Count(), price - 1);
  EXPECT_EQ(GameDataMgr::_TGUserData()->GetTGUserData(kGuide)->GetTGNowStatus(), ETGStatus::None);

  // With the one missing coin added, the same popup and the same choice go through. Both amounts
  // end at exactly 0, so each was taken once.
  SetHeld(GoodsID::ID_Money, price);
  const int before = ActionCondDataHelper::exploreGameCount.Get();
  EXPECT_TRUE(popup->GoExploreGame());
  EXPECT_EQ(Bag::ExplorePower()->Count(), 0);
  EXPECT_EQ(Bag::Money()->Count(), 0);
  const auto guide = GameDataMgr::_TGUserData()->GetTGUserData(kGuide);
  EXPECT_EQ(guide->GetTGNowStatus(), ETGStatus::InExploreCD);
  EXPECT_EQ(guide->totalExploreCDTime(), GameDataMgr::TAStoreCfgs()->GetConfig(kStore)->TGExploreCD);
  // The count of explores is read only after a wait, as it need not rise at the moment the explore
  // is started.
  driver.Wait(2);
  EXPECT_EQ(ActionCondDataHelper::exploreGameCount.Get(), before + 1);
}

// Eleven recruited guides fill rows of five, five and one, best score first.
TEST_F(ExplorePopupsTest, GuidesAreListedInRowsOfFive) {
  // Counts the guides who are recruited from the start, then recruits others up to eleven. Those
  // already recruited are skipped, since they are in the count and setting their level to 1 could
  // lower it.
  int recruited = GameDataMgr::_TGUserData()->GetRecruitTGNum();
  for (const auto& guide : GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::CanRecruit)) {
    if (recruited == 11) break;
    if (GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID)) continue;
    GameDataMgr::_TGUserData()->SetTGLv(guide->ID, 1);
    ++recruited;
  }
  ASSERT_EQ(recruited, 11);
  const auto popup = Pop_ExploreTGSelect::Open(kStore);
  driver.Step();
  std::vector<int> shown;
  // Starts at the largest number so that the first score passes. Equal scores may follow each
  // other, but a higher one may not come after a lower one, also across rows.
  int64_t last = std::numeric_limits<int64_t>::max();
  for (int row = 0; row < popup->m_TV_Content->CellCount(); ++row) {
    // The list is moved to each row and stepped before the row is read, since a row out of view
    // may have no cell yet.
    popup->m_TV_Content->JumpTo(row);
    driver.Step();
    const auto cells = popup->m_TV_Content->CellAt<Sol_ExploreTGSelectHorLayout>(row)->m_SolL;
    // A row can hold more cells than it shows, as in the last one with a single guide, so only
    // active cells are counted.
    shown.push_back(
        static_cast<int>(std::ranges::count_if(cells, [](const auto& cell) { return cell->ActiveSelf(); })));
    for (const auto& cell : cells) {
      if (!cell->ActiveSelf()) continue;
      const int64_t score = GameDataMgr::_TGUserData()->GetTGScore(cell->tgCfgsItem->ID);
      EXPECT_LE(score, last);
      last = score;
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{5, 5, 1}));
}

// A resting guide cannot be chosen; freed, the guide loses the grey mask and can be.
TEST_F(ExplorePopupsTest, AGuideAtRestIsChosenOnlyOnceFreed) {
  const auto guide = GameDataMgr::_TGUserData()->GetTGUserData(kGuide);
  // The rest needs both its length and its end: 600 seconds in all, ending 600 seconds from the
  // server's present time, so it has just begun.
  guide->SetExploreCDTotalDur(600);
  guide->SetExploreCDEndTime(TimeHelper::GetServerTime() + 600);
  const auto popup = Pop_ExploreTGSelect::Open(kStore);
  driver.Step();
  const auto cell = FirstListCell(popup);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(driver.Holds("visible Pop_ExploreTGSelect/Cells/Sol_ExploreTGCell/GreyMask"));
  popup->OnSelectCell(*cell);
  EXPECT_FALSE(popup->selectTG());

  cell->SetGuideFree();
  EXPECT_EQ(guide->GetTGNowStatus(), ETGStatus::None);
  // The guide's status changes at once, but the mask is looked at only after a step, when the cell
  // has had time to redraw.
  driver.Step();
  EXPECT_TRUE(driver.Holds("hidden Pop_ExploreTGSelect/Cells/Sol_ExploreTGCell/GreyMask"));
  popup->OnSelectCell(*cell);
  EXPECT_EQ(popup->selectTG()->ID, kGuide);
}

// Eight places, filled from the first: a ninth kind of goods is left out, and a find without goods leaves all empty.
TEST_F(ExplorePopupsTest, TheBagShowsEightPlacesForGoods) {
  std::vector<GoodsItem> picked;
  // Nine different kinds, one of each. The last, goods_explore, is the one with no place left.
  for (const char* kind : {"goods_money", "goods_diamond", "goods_guide_EXP", "goods_timber", "goods_paint",
                           "goods_leaflet", "goods_contract", "goods_ticket", "goods_explore"}) {
    picked.emplace_back(kind, 1);
  }
  const auto route = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById("Route_1002");
  struct Case {
    Pop_ExploreGameBagOpenArgs args;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases{
      {{picked, {}, {}},
       {"goods_money", "goods_diamond", "goods_guide_EXP", "goods_timber", "goods_paint", "goods_leaflet",
        "goods_contract", "goods_ticket"}},
      {{{}, {}, {route}}, {"", "", "", "", "", "", "", ""}},
  };
  for (const Case& each : cases) {
    const auto bag = Pop_ExploreGameBag::Open(each.args);
    driver.Step();
    std::vector<std::string> shown;
    for (const auto& place : bag->node()->GetComponentsInChildren<Sol_ExploreGameBagGood>()) {
      shown.push_back(place->m_GoodsItem ? place->m_GoodsItem->GoodsID : "");
    }
    EXPECT_EQ(shown, each.shown);
    // Each case opens its own bag, so the last one is closed and given two steps to go before the
    // next is opened.
    bag->Close();
    driver.Step(2);
  }
}

// Doubled, each pick-up counts twice; then the award tip shows what came, and the player is back on the world map.
TEST_F(ExplorePopupsTest, TakingTheResultTwiceForAnAdGrantsEachPickUpTwice) {
  SetHeld(GoodsID::ID_Money, 0);
  // The two pick-ups of 5 and 7 make 12, and the ad doubles that to 24. Money starts at 0, so the
  // final amount is the grant itself.
  Pop_ExploreGameResult::Open(Pop_ExploreGameResultOpenArgs{
      kStore, 0, 100, false, "", {{GoodsID::ID_Money, 5}, {GoodsID::ID_Money, 7}}, {}, {}});
  driver.Tap("Pop_ExploreGameResult.m_UIBtn_DoubleGet");
  // The card must be seen to come and then to go. Waiting only for it to be hidden could pass
  // before it had appeared.
  driver.Until("visible LocalAdCard", 2);
  driver.Until("hidden LocalAdCard", 5);
  driver.Until("visible Pop_AwardGetTip", 3);
  EXPECT_EQ(Bag::Money()->Count(), 24);
  EXPECT_TRUE(driver.Holds("hidden Pop_ExploreGameResult and visible Window_WordMap"));
}

// After the result, on the map: a route that still needs opening up is offered for it; one signed at once gets a short
// effect over its store, after which the input mask goes, and so does a found service over its pin; nothing found
// leads nowhere.
TEST_F(ExplorePopupsTest, TheResultLeadsOnByWhatWasFound) {
  const auto world = GameDataMgr::_RouteUserData();
  // Goes to the map first, as the effects and offers checked below appear there once the result
  // has closed.
  FBtn_Spot::ClickInvoke();
  driver.Step();
  struct Case {
    std::string route, service;
    std::string meanwhile, then;
  };
  // Also asks for the input mask to be gone, since a mask left behind would keep the player from
  // tapping the map.
  const std::string quiet = "hidden Pop_NewSpotGoOpenUp and hidden Pop_Mask";
  for (const Case& each : std::vector<Case>{
           {"", "", quiet, quiet},
           {"Route_1003", "", "visible Pop_NewSpotGoOpenUp", "visible Pop_NewSpotGoOpenUp"},
           {"Route_1002", "", "visible FX_ExploreSignNewSpot", quiet},
           {"", "SpotService_Food_101", "visible FX_ExploreSignNewService", "hidden FX_ExploreSignNewService"}}) {
    Pop_ExploreGameResultOpenArgs args{kStore, 0, 100, false, "", {}, {}, {}};
    if (!each.route.empty()) {
      // The route is marked as found in the game data as well as passed to the popup, which by
      // itself only shows the result.
      world->OnFindRoute(each.route);
      args.m_TravelRouteL.push_back(GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(each.route));
    }
    if (!each.service.empty()) args.m_SpotServiceL.push_back(GameDataMgr::SpotServiceCfgs()->GetConfig(each.service));
    Pop_ExploreGameResult::Open(args);
    // No goods were picked up, so there is nothing to take and the player goes on with the other
    // button.
    EXPECT_TRUE(driver.Holds("hidden Pop_ExploreGameResult.m_UIBtn_Get")) << each.route;
    driver.Tap("Pop_ExploreGameResult.m_UIBtn_Continue");
    driver.Until("hidden Pop_ExploreGameResult and visible Window_WordMap", 3);
    // The curtain has to be gone before the clock starts, or the one second would run partly while
    // the map is still covered.
    driver.Until("hidden UITransitions/Curtain", 3);
    driver.Wait(1);
    EXPECT_TRUE(driver.Holds(each.meanwhile)) << each.route << each.service;
    driver.Wait(2);
    EXPECT_TRUE(driver.Holds(each.then)) << each.route << each.service;
    // The offer to open up a route is still on screen after its case and would spoil the next one.
    PopMgr::Instance()->CloseAll();
    driver.Step();
  }
}

}  // namespace
