/*
 * Tests the HUD's counters, fly-ins, gain plates, locks and jumps in a small window of their own.
 * Markup is parsed as a template, placed under the UI's window content and stepped once, so its
 * components are live before a test looks them up. The top bar added during set-up provides the
 * button singletons. Tests then change player data or launch an effect, and wait for the text, bar
 * or callback that should follow.
 */
#include "core/JsonUtil.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "engine/ui/Slider.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallJumpTypes.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "hud/FBtn_Money.h"
#include "hud/Window_Main.h"
#include "progression/hud/FBtn_TravelLv.h"
#include "store/model/StoreJumpTypes.h"
#include "support/UiTest.h"
#include "tourguides/model/TGUserData.h"
#include "ui/UIMgr.h"
#include "ui/hud/ResourceCollect.h"
#include "ui/jumps/JumpHelper.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

class HudTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window = Add("<TopBar/>");
  }

  Ref<Node> Add(const std::string& xml) {
    const auto added = Template::Parse("Sample", "<Node anchor='fill'>" + xml + "</Node>")
                           .Instantiate(UIMgr::Instance()->m_WindowContent);
    driver.Step();
    return added;
  }
  // Each action holds its own share of the count, so a callback that fires late still has a valid
  // number to raise.
  Action<> CountCall() {
    return [calls = calls] { ++*calls; };
  }

  Ref<Node> window;
  Shared<int> calls = MakeShared<int>(0);
};

TEST_F(HudTest, ACounterEndsOnTheLatestAmount) {
  const int64_t start = Bag::Money()->Count();
  BagSetUp::Add(Bag::Money(), 1000);
  // The two changes cancel out before the counter has had time to run, so it must settle on the
  // starting amount and not on the 1000 more it was first heading for.
  BagSetUp::Release(Bag::Money(), 1000);
  BagSetUp::Add(Bag::Diamond(), 7);
  driver.Wait(0.6);
  driver.Expect(fmt::format("text FBtn_Money == {} and text FBtn_Diamond == {}", start, Bag::Diamond()->Count()));
}

TEST_F(HudTest, AFlyInLandsAndLeavesNothingBehind) {
  for (int i = 0; i < 2; ++i) {
    FBtn_Money::Instance()->FlyMoneyToUI(250, {}, kResourceCollectClip, CountCall());
    driver.Wait(0.4);
  }
  driver.Expect("visible \"+250\"");
  driver.Wait(0.6);
  // The fly-ins are now 1.4 and 1.0 seconds old and neither has called back. By 3.1 seconds after
  // the first launch both have, once each.
  EXPECT_EQ(*calls, 0);
  driver.Wait(1.7);
  EXPECT_EQ(*calls, 2);
  EXPECT_FALSE(Scene::FindComponent<ResourceCollect>());
  // Two overlapping landings must leave the target at its normal size.
  EXPECT_EQ(FBtn_Money::Instance()->GetMoveTarget()->LocalScale(), Vector3(1));
}

TEST_F(HudTest, AFlyInCallsBackOnceWhenItsWindowCloses) {
  // Both moments lie before the callback is due, so closing the window is what has to trigger it.
  for (const double secondsIn : {0.5, 1.2}) {
    FBtn_Money::Instance()->FlyMoneyToUI(1, {}, kResourceCollectClip, CountCall());
    driver.Wait(secondsIn);
    // The new bar is added before the old one is destroyed, so for a moment two exist. The old
    // one's end must not clear the singleton that now belongs to the new one, which the last check
    // of the loop confirms.
    const Ref<Node> closing = std::exchange(window, Add("<TopBar/>"));
    DestroyImmediate(closing);
    driver.Wait(2);
    // Reads the count and sets it back to zero for the next round; 1 means the call was neither
    // lost nor doubled.
    EXPECT_EQ(std::exchange(*calls, 0), 1);
    EXPECT_FALSE(Scene::FindComponent<ResourceCollect>());
    EXPECT_TRUE(FBtn_Money::Instance());
  }
}

TEST_F(HudTest, AFlyInWithoutItsTemplateStillCallsBack) {
  const ExpectedError missing("Missing_FX"), noEffect("template is missing");
  FBtn_Money::Instance()->FlyCollectFx(1, {}, "Missing_FX", kResourceCollectClip, CountCall());
  // There is no step before this check, so the callback has to run within the failed call itself.
  // Otherwise whoever waits for the landing would wait for good.
  EXPECT_EQ(*calls, 1);
}

TEST_F(HudTest, ARefusedTapSaysWhy) {
  Window_Main::CloseAllBtnTouch();
  driver.Tap("FBtn_Money");
  // The same button is refused for two different reasons: first because all touches are closed,
  // then, with touches open again, for one whose text contains a 3.
  driver.Until("text UIFloatText contains leaflet", 1);
  Window_Main::OpenAllBtnTouch();
  driver.Tap("FBtn_Money");
  driver.Until("text UIFloatText contains 3", 1);
}

TEST_F(HudTest, APadlockGoesWhenTheFeatureUnlocks) {
  Add(R"(<HudTile name="Tile" component="SystemUnlockSwitchForBtn" unlockId="FBtn_Mission" style="padlocked" icon="📋"/>)");
  driver.Expect("visible Tile/Lock");
  GameDataMgr::_TALvUserData()->SetLv(2);
  driver.Expect("hidden Tile/Lock");
}

TEST_F(HudTest, AScorePointFillsItsBarAndShowsTheGains) {
  const auto button = FBtn_TravelLv::Instance();
  const auto bar = button->GetComponentInChildren<Slider>();
  // The score is set to exactly what level 2 asks for, so the bar has to end at 1. It is still
  // short of that after half a second, which shows that it fills gradually.
  GameDataMgr::_AffectUserData()->SetMainTAScore(GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(2)->MainTAScore);
  // The gain of 0 in the middle must not hold up the plate for 22.
  for (const int gain : {11, 0, 22}) FBtn_TravelLv::AddAScoreChange(FBtn_TravelLv::kAgencyScore, gain);
  button->FlyScorePoint(FBtn_TravelLv::kAgencyScore, {});
  driver.Wait(0.5);
  EXPECT_LT(bar->Fraction(), 1);
  driver.Wait(0.3);
  driver.Expect("visible \"Agency score +11\" and hidden \"Agency score +22\"");

  // Gains queue one after another, a point that lands meanwhile included: two plates never show at once.
  FBtn_TravelLv::AddAScoreChange(FBtn_TravelLv::kAgencyScore, 33);
  button->FlyScorePoint(FBtn_TravelLv::kAgencyScore, {});
  for (const int gain : {22, 33}) {
    const std::string shown = fmt::format("visible \"Agency score +{}\"", gain);
    driver.Until(shown, 2);
    // Counting the plates as soon as the next one shows makes sure that the one before it is
    // already gone.
    driver.Expect(shown + " and count Gain == 1");
  }
  driver.Until("count Gain == 0", 2);
  EXPECT_EQ(bar->Fraction(), 1);

  GameDataMgr::_TALvUserData()->SetLv(2);
  // Reaching the level empties the bar at once, with no step between.
  EXPECT_EQ(bar->Fraction(), 0);
  driver.Expect("visible \"Lv. 2\"");
}

TEST_F(HudTest, SigningARouteFoundInAnEarlierRunAndTrainingAGuideShowTheirGains) {
  const auto route = GameDataMgr::TAStoreCfgs()->datas.back()->TravelRouteCfgs.back();
  const auto worldMap = GameDataMgr::_RouteUserData();
  // Doubled braces are literal ones to fmt, and {0} puts the route's id in twice. For an id of R1
  // the result is {"m_RouteDataD": {"R1": {"m_RouteId": "R1", "m_Status": 1}}}, a saved entry with
  // nothing but id and status.
  const auto saved = fmt::format(R"({{"m_RouteDataD": {{"{0}": {{"m_RouteId": "{0}", "m_Status": 1}}}}}})", route->ID);
  JsonUtil::Read(saved, ValueOf(*worldMap));
  worldMap->OnSignRoute(route->ID);

  const auto guides = GameDataMgr::_TGUserData();
  const std::string guideId = guides->GetGuideIds().at(0);
  // Read before the level changes, because the plate shows the difference and not the new total.
  const int64_t scoreBefore = guides->GetTGScore(guideId);
  guides->SetTGLv(guideId, 2);

  // A single point is launched, yet both the sights gain and the guide gain must get their plates.
  FBtn_TravelLv::Instance()->FlyScorePoint(FBtn_TravelLv::kSpotScore, {});
  driver.Until(fmt::format("visible \"Sights score +{}\"", route->GetTargetLvItem(0)->AwardSpotScore));
  driver.Until(fmt::format("visible \"Guide score +{}\"", guides->GetTGScore(guideId) - scoreBefore));
}

namespace {

std::string jumpedTo;

// The request is taken by value, so the routine keeps its own copy across the wait, when the
// button that made it may be gone. Targets are appended, so a second jump that got through would
// show up as "deskdoor".
Routine NoteTarget(DefaultJump request) {
  co_await WaitSeconds(0.5f);
  jumpedTo += request.GetMainJumpValue();
}

}  // namespace

TEST_F(HudTest, AJumpOutlivesItsButtonButNotARestart) {
  const JumpAction action(EJumpType::JumpToHall, &NoteTarget);
  const auto button =
      Add(R"(<Button name="Go" component="JumpBtn" m_UIBtn="." m_JumpType="JumpToHall" m_JumpArgs="desk"/>)");
  driver.Tap("Go");
  // The button goes while the routine is still in its half-second wait; the jump must finish all
  // the same.
  DestroyImmediate(button);
  driver.Wait(1);
  JumpHelper::Jump(DefaultJump(EJumpType::JumpToHall, {"door"}));
  // Clearing comes before the half second is over, so the jump to "door" is dropped while it
  // waits.
  JumpHelper::Clear();
  driver.Wait(1);
  EXPECT_EQ(jumpedTo, "desk");
}

TEST_F(HudTest, LockedAndUnknownJumpsAreRefused) {
  // An empty type and an unknown one share a general refusal, while the two known but locked
  // targets each give a reason of their own.
  const std::pair<const char*, const char*> kRefusals[] = {{"", "there yet"},
                                                           {"JumpToMoon", "there yet"},
                                                           {"JumpToSignSpot", "world map"},
                                                           {"JumpToOutsideLotteryMachine", "lottery"}};
  for (const auto& [type, reason] : kRefusals) {
    EXPECT_FALSE(JumpHelper::CheckCanJump(DefaultJump(type), true));
    driver.Until(fmt::format("text UIFloatText contains \"{}\"", reason), 1);
  }
  EXPECT_TRUE(DefaultJump(EJumpType::JumpToStore).CheckCanJump());
}
