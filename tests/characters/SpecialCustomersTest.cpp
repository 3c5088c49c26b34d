/*
 * Sends the special visitors, helpers and troublemakers, and checks what they pay, take or bring
 * and how the clocks for the next ones go on. A test usually writes a visitor's arguments into its
 * configuration row, spawns it through the observer, waits until it is at work, and then deals
 * with it or lets it leave. The observer holds the current visitor of either kind, today's counts
 * and the two timers. The other evidence comes from the bag, the door queue and the totals of
 * expulsions.
 */
#include "app/GameMgr.h"
#include "characters/EmptyAgencyTest.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/model/CharacterEvents.h"
#include "core/TimerMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "hall/crowd/special/CustomerBehaviour_Behav1.h"
#include "hall/crowd/special/CustomerBehaviour_Behav6.h"
#include "hall/crowd/special/CustomerBehaviour_Behav7.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "progression/model/ActionCondDataHelper.h"
#include "store/model/AdsPlayMgr.h"
#include "support/EventLog.h"
#include "ui/screens/PopMgr.h"
#include "ui/views/ViewMgr.h"

namespace {

constexpr const char* kInfluencer = "SpeCus_1";
constexpr const char* kScalper = "SpeCus_2";
constexpr const char* kSponsor = "SpeCus_3";
constexpr const char* kReviewer = "SpeCus_8";
constexpr const char* kHeadHunter = "SpeCus_7";
constexpr const char* kPoacher = "SpeCus_6";

class SpecialCustomersTest : public EmptyAgencyTest {
 protected:
  void SetUp() override {
    EmptyAgencyTest::SetUp();
    // Lets TakeOffer press the advertisement button and go straight on.
    AdsPlayMgr::Instance()->AdFree = true;
  }

  static SpecialCustomerObserver& Observer() { return *SpecialCustomerObserver::Instance(); }
  static SpecCustomerCfgsItem& Row(const std::string& id) { return *GameDataMgr::SpecCustomerCfgs()->GetConfig(id); }
  static int64_t QueueLength() { return Slot_ViewMain_TravelDoor::Find()->customerDeal()->GetQueueUserCount(); }

  // Given arguments replace the row's old ones entirely and stay there for later calls; with none,
  // the row is used as it stands. The timers are stopped so that no other visitor arrives
  // meanwhile, and the new one is taken from the end of the factory's list before the game moves
  // on.
  void Send(const std::string& id, const TextList& arguments = {}) {
    if (!arguments.empty()) Row(id).SpecCusAffArgs.clear();
    for (const std::string& value : arguments) Row(id).SpecCusAffArgs.push_back({id, value});
    Observer().StopSpCusTimer();
    // Any type other than "Buff" is sent as a troublemaker.
    Row(id).CusType == "Buff" ? Observer().TrySpawnBuffSpCus(id) : Observer().TrySpawnDebuffSpCus(id);
    visitor = Factory().allCusGroupD.back().second->m_Ins;
  }

  // Satisfied by a visitor of either kind, so with two of them out it returns at the first.
  void UntilAtWork() {
    driver.Until([] { return Observer().curSceneBuffSpcuCus() || Observer().curSceneDebuffSpcuCus(); });
  }
  void UntilGone() {
    driver.Until([&] { return !visitor; }, 90);
  }
  void TakeOffer() {
    driver.Until("tappable ExclamationBubble");
    driver.Tap("ExclamationBubble");
    driver.Tap("Pop_CommonSingleAD.m_UIBtn_ADGet");
    driver.Until("hidden Pop_CommonSingleAD");
  }
  // The wait gives the 20 customers time to walk up to the door.
  void FillDoorQueue() {
    Slot_ViewMain_SpawnCharacter::Find()->SpawnEntryTravelBuildCus(ECusSource::None, 20);
    driver.Wait(25);
  }

  Ref<CustomerNode> visitor;
};

TEST_F(SpecialCustomersTest, VisitorsComeByThemselvesOneOfEachKindAtATime) {
  Tune<HallTuning>().SpCusBuffComeIntv = {"3", "50"};
  Tune<HallTuning>().SpCusDebuffComeIntv = {"2"};
  Observer().StopSpCusTimer();
  driver.Step(2);
  Observer().StartSpCusTimer();
  // Seven seconds cover two rounds of the 3-second clock and three of the 2-second one. Nobody
  // meets the conditions, and the clocks must not stop over it.
  driver.Wait(7);
  EXPECT_TRUE(Factory().allCusGroupD.empty()) << "nobody may come yet, and both clocks must go round again";

  Row(kSponsor).ComeCond.clear();
  Row(kPoacher).ComeCond.clear();
  driver.Wait(15);
  // Another start while a helper is present must not bring a second one, so the total stays at
  // two, one of each kind.
  Observer().TryStartBuffSpCusTimer();
  driver.Wait(5);
  EXPECT_EQ(Factory().allCusGroupD.size(), 2);
  // The troublemaker is already counted while present, but the helper, whose offer is still open,
  // is not.
  EXPECT_EQ(Observer().Today()->debuffSpCount(), 1);
  EXPECT_EQ(Observer().Today()->buffSpCount(), 0);

  visitor = Observer().curSceneBuffSpcuCus();
  driver.Tap("ExclamationBubble");
  driver.Tap("Pop_CommonSingleAD.m_UIBtn_Close");
  UntilGone();
  driver.Wait(1);
  // After the first helper the second interval, 50, applies. One second has passed since the
  // visitor left, so about 49 remain.
  EXPECT_NEAR(TimerMgr::Instance()->GetTimerLeft(Observer().m_SpecBuffCusTimer), 49, 1.5);
}

TEST_F(SpecialCustomersTest, HitsPayByDamageAndExpelOnce) {
  const auto log =
      MakeShared<EventLog>(MEventType::OnBehav6Exclusion_NoArgs, MEventType::OnExpelDebuffSpcuCountChanged_NoArgs);
  Tune<HallTuning>().DebuffCusPerHPAddExplorePower = 3;
  BagSetUp::Release(Bag::ExplorePower(), Bag::ExplorePower()->Count());
  Send(kPoacher, {"60", "10", "4", "0.5"});
  const auto poacher = visitor->GetBehaviour<CustomerBehaviour_Behav6>();
  // A hit before the visitor is at work must have no effect; otherwise the sums below would start
  // too high.
  poacher->Hit(100);
  UntilAtWork();
  // One point is paid for every 3 damage, and the remainder carries over: 4 / 3 gives 1, 8 / 3
  // gives 2, 12 / 3 gives 4. Rounding each hit separately would give 3 at the third. The fourth
  // hit comes after the expulsion and pays nothing.
  for (const int64_t paid : {1, 2, 4, 4}) {
    poacher->Hit(4);
    poacher->Hit(4);  // Too soon after the other.
    EXPECT_EQ(Bag::ExplorePower()->Count(), paid);
    driver.Wait(0.6);
  }
  UntilGone();
  // Two kinds of event are logged and each may be heard once; a repeated expulsion would add more.
  EXPECT_EQ(log->heard.size(), 2);
  EXPECT_EQ(ActionCondDataHelper::totalExclusionBehav6Count.Get(), 1);
  // Send stopped this timer, so it runs only because the expulsion started it again.
  EXPECT_TRUE(TimerMgr::Instance()->IsRunning(Observer().m_SpecDebuffCusTimer));
}

TEST_F(SpecialCustomersTest, TheGuardDrivesOffTroublemakersInStreetAndHall) {
  GameDataMgr::_AssistantUserData()->UpLvAssistant("Ass_Security", 1);
  GameDataMgr::_AffectUserData()->SetSecurityGuardAtk(5);
  // One works in the street and the other in the hall, so the guard has to change views between
  // them.
  for (const char* id : {kScalper, kPoacher}) {
    Send(id);
    UntilGone();
  }
  EXPECT_EQ(ActionCondDataHelper::totalExclusionBehav7Count.Get(), 1);
  EXPECT_EQ(ActionCondDataHelper::totalExclusionBehav6Count.Get(), 1);
}

TEST_F(SpecialCustomersTest, TheScalperEmptiesTheQueueUntilHisCarIsFull) {
  FillDoorQueue();
  const int64_t queue = QueueLength();
  Send(kScalper, {"60", "1", "0", "10", "5", "1", "0.1", "1", "0", "2"});
  UntilAtWork();
  // Measured from the start of his work, so the way there does not count.
  const double start = Time::Now();
  UntilGone();
  EXPECT_LT(Time::Now() - start, 15);
  EXPECT_EQ(QueueLength(), queue - 2);
  // Leaving with a full car is no expulsion and must not be credited as one.
  EXPECT_EQ(ActionCondDataHelper::totalExclusionBehav7Count.Get(), 0);
  driver.Until("hidden Spcus_4050_Car", 1);
}

TEST_F(SpecialCustomersTest, ThePoacherTakesAWaitingCustomerAndLeavesWhenHisTimeIsUp) {
  Factory().SpawnTravelCus_Hall("Cus_1", {}, ECusSource::None, true);
  Send(kPoacher, {"25", "10", "1", "0.1"});
  UntilGone();
  // The counter is static and belongs to the class, not to this visitor.
  EXPECT_EQ(CustomerBehaviour_Behav6::recruitCount, 1);
  EXPECT_TRUE(Factory().allCusGroupD.empty());
}

TEST_F(SpecialCustomersTest, AShopperWhomThePoacherLuresPaysNothing) {
  Build("Hall_DrinkShop");
  // A purchase of 60 seconds keeps the shopper unpaid long enough for the poacher to interrupt it.
  GameDataMgr::_AffectUserData()->SetConsumDrinkTime(60);
  Factory().SpawnCustomer_Hall("Cus_1", {}, true);
  Send(kPoacher, {"40", "10", "1", "0.1"});
  UntilGone();
  EXPECT_EQ(CustomerBehaviour_Behav6::recruitCount, 1);
  EXPECT_TRUE(Factory().allCusGroupD.empty());
  EXPECT_EQ(GameDataMgr::_ViewEquipUserData()->GetEquipData("Hall_DrinkShop")->moneyAmount(), 0);
}

TEST_F(SpecialCustomersTest, TheSponsorsBonusHoldsALargeSumAndIsPaidOnce) {
  const auto log = MakeShared<EventLog>(MEventType::OnAgreeBuffSpcuCountChanged_NoArgs);
  // Two to the power of 34 does not fit in 32 bits, so a narrowing anywhere on the way to the bag
  // would show.
  constexpr int64_t kPurse = int64_t{1} << 34;
  GameDataMgr::_AffectUserData()->SetSponsorMoneyPCT(50);
  const int64_t before = Bag::Money()->Count();
  Send(kSponsor, {"0", std::to_string(kPurse)});
  TakeOffer();
  UntilGone();
  // The bonus of 50 percent adds half: 17179869184 + 8589934592 = 25769803776.
  EXPECT_EQ(Bag::Money()->Count() - before, kPurse + kPurse / 2);
  EXPECT_EQ(log->heard.size(), 1);
}

TEST_F(SpecialCustomersTest, TheInfluencerBringsHerQuotaButMakesNoOfferToAFullQueue) {
  Send(kInfluencer, {"3", "2", "2"});
  TakeOffer();
  driver.Tap("FBtn_GoHallScene");
  UntilGone();
  // She has left by now, so the three in the list are the customers she brought.
  EXPECT_EQ(Factory().allCusGroupD.size(), 3);

  driver.Tap("FBtn_OutSide");
  FillDoorQueue();
  // Sent with the arguments written above. The queue is full, so the tap opens no offer and she
  // leaves, and the day's count stays at the one earlier visit.
  Send(kInfluencer);
  UntilAtWork();
  driver.Tap("ExclamationBubble");
  UntilGone();
  EXPECT_EQ(Observer().Today()->buffSpCount(), 1);
}

TEST_F(SpecialCustomersTest, TheHeadHunterOffersFragmentsOnlyWhileAGuideLacksThem) {
  // Recognises the fragment offer by its count of 777, the number the callers pass in, and returns
  // its goods id, or an empty text when the first choice is something else.
  const auto fragments = [](const TextList& arguments) {
    const std::vector<GoodsItem> choices = CustomerBehaviour_Behav1::CaluteCurGoods(arguments);
    EXPECT_EQ(choices.size(), 3);
    return choices.at(0).Count() == 777 ? choices.at(0).GoodsID : "";
  };
  const TextList always{"100", "777", "777", "777", "777"};
  // The first argument is the chance: 0 rules the fragments out and 100 makes them certain.
  EXPECT_EQ(fragments({"0", "777", "777", "777", "777"}), "");
  {
    const ExpectedError error("no fragment count");
    EXPECT_EQ(fragments({"100"}), "");
  }
  const std::string best = fragments(always);
  // Stops the test here if no fragments were offered, since the next line looks the goods up by
  // this id.
  ASSERT_TRUE(best.starts_with("goods_guide_"));
  // With 5000 in the bag the guide no longer lacks these fragments, so the same ones must not be
  // offered again.
  ASSERT_TRUE(BagSetUp::Add(Bag::GetGoods(best), 5000));
  EXPECT_NE(fragments(always), best);
}

TEST_F(SpecialCustomersTest, ARowWithTooFewArgumentsIsSentAwayAndTheClockGoesOn) {
  const ExpectedError error("needs 10 arguments");
  // One argument where ten are needed: the visitor must leave, and the timer that Send stopped
  // must run again.
  Send(kScalper, {"60"});
  UntilGone();
  EXPECT_TRUE(TimerMgr::Instance()->IsRunning(Observer().m_SpecDebuffCusTimer));
}

TEST_F(SpecialCustomersTest, ARestartWithVisitorsOutBringsBackOnlyTheOffer) {
  Send(kScalper);
  // Puts the sponsor in today's queue, from which the offer can return after the restart. Nothing
  // similar is done for the scalper, and he stays away.
  Observer().Today()->EnqueueBuffSpCusId(kSponsor);
  Send(kSponsor);
  driver.Wait(10);
  driver.Tap("ExclamationBubble");
  driver.Until("visible Pop_CommonSingleAD");
  GameMgr::Instance()->ReStart();
  ContinueGame(driver);
  UntilAtWork();
  EXPECT_TRUE(Observer().curSceneBuffSpcuCus());
  EXPECT_FALSE(Observer().GetACanBeingHitTarget());
}

TEST_F(SpecialCustomersTest, TheHeadHunterWaitsOnWhenHisOfferIsClosedFromOutside) {
  Send(kHeadHunter);
  UntilAtWork();
  driver.Tap("ExclamationBubble");
  driver.Until("visible Pop_ChooseAward");
  // Closing from outside leaves the bubble in place for another tap, whereas the cancel button
  // ends the visit and is counted.
  PopMgr::Instance()->CloseAll();
  driver.Tap("ExclamationBubble");
  driver.Tap("Pop_ChooseAward.m_UIBtn_Cancel");
  driver.Until("hidden Pop_ChooseAward and hidden ExclamationBubble", 1);
  UntilGone();
  EXPECT_EQ(Observer().Today()->buffSpCount(), 1);
}

TEST_F(SpecialCustomersTest, TheReviewerAddsToTheRealScoreWhileTheDeveloperSwitchHidesIt) {
  const int64_t before = GameDataMgr::_AffectUserData()->storedMainTAScore();
  Send(kReviewer, {"0.1"});
  AffectUserData::isDevTravelLV = true;
  TakeOffer();
  // The switch is static and would outlast this test, so it is turned back before the score is
  // compared.
  AffectUserData::isDevTravelLV = false;
  EXPECT_THAT(GameDataMgr::_AffectUserData()->storedMainTAScore() - before,
              testing::AllOf(testing::Gt(0), testing::Lt(1000)));
}

}  // namespace
