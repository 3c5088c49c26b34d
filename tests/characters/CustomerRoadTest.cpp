/*
 * Sends single customers along their way through the street and the hall of a running game and
 * checks the money, tickets, tags and counters they leave behind. A test tunes the live
 * configuration, spawns somebody through the factory, and then lets the driver run the game until
 * a desk status, a state of the customer's state machine or the customer's removal is reached. The
 * fixture's two references follow the newest customer, and nearly all helpers work through them,
 * so a spawn has to come first. Several checks come straight after a call with no step between,
 * which demands that the game reacts within that call.
 */
#include "app/GameMgr.h"
#include "characters/EmptyAgencyTest.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "data/GameSettings.h"
#include "data/RunTimeDataMapMgr.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/unlocks/SystemUnlockCfgs.h"
#include "drive/BagSetUp.h"
#include "hall/crowd/customers/CustomerBehaviour_EnterTravelBuild.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/crowd/customers/CustomerBehaviour_OutSideWander.h"
#include "hall/crowd/customers/CustomerBehaviour_TraveHallConsume.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallSysIDs.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/scene/hall/Slot_ViewHall_Consume.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/views/ViewMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

using Status = ECusGoToHallDeskSignStatus;

constexpr const char* kCustomer = "Cus_1";
// The tests rely on this route being signed from the start; the next one leads to NotSignSpot
// until OnSignRoute is called for it.
constexpr const char* kSignedRoute = "Route_1001";
constexpr const char* kUnsignedRoute = "Route_1002";
constexpr Vector3 kLurePoint{41, -2, 0};

class CustomerRoadTest : public EmptyAgencyTest {
 protected:
  void SetUp() override {
    EmptyAgencyTest::SetUp();
    // Keeps customers who have signed from going shopping, so that the road leads from the desk to
    // the exit. The shopping test sets 10000 to get the opposite.
    Tune<HallTuning>().SignSucCusConsumePCT = 0;
  }

  // Hands out the shared configuration item itself, so a test that writes to it, as the double
  // income test does with SignTime, changes what the game reads.
  static Shared<RouteLVItem> Level(const std::string& route) {
    return GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(route)->GetTargetLvItem(0);
  }
  static int64_t MoneyAt(const std::string& facility) {
    return GameDataMgr::_ViewEquipUserData()->GetEquipData(facility)->moneyAmount();
  }

  // Removes three obstacles to a question: the unlock conditions, the chance and the waiting time.
  // Call it again before every further customer, because a question that has ended leaves a new
  // time behind.
  void AlwaysAskQuestions() {
    GameDataMgr::SystemUnlockCfgs()->GetConfig(SysID::RECOMMSpotFunc)->Unlock.clear();
    Tune().SignQuesProb = 100;
    RunTimeDataMapMgr::Instance()->SetNextRECOMMTime(0);
  }

  // Must follow a spawn directly: it takes the last entry of the factory's list, and back() on an
  // empty list is undefined. The former customer is forgotten, so a test that still needs it keeps
  // its own reference.
  void TakeNewest() {
    customer = Factory().allCusGroupD.back().second->m_Ins;
    desk = customer->GetBehaviour<CustomerBehaviour_GoToHallDesk>();
  }

  void SendStroller() {
    Factory().SpawnWanderCus_Main(kCustomer, {}, ECusSource::None, true);
    TakeNewest();
    driver.Wait(2);
  }

  // The route is written before the game takes another step, so it is in place when the customer
  // gets to the desk. The expected status tells how far to wait: for the tap, the refusal, the
  // preparation, the question or the signing itself.
  void SeatCustomer(const std::string& route, Status expected) {
    Factory().SpawnTravelCus_Hall(kCustomer, {}, ECusSource::None, true);
    TakeNewest();
    customer->customerArgs->SetBehavData(CustomerArgs::m_SignRouteID, route);
    UntilStatus(expected);
  }

  void UntilStatus(Status status) {
    driver.Until([&] { return desk->goSignStatus == status; });
  }
  void UntilState(ECustomerFSMID state) {
    driver.Until([&] { return customer->cusFsmSystem->curState == state; });
  }
  // The reference turns false when its node is destroyed. The explicit limit of 60 leaves room for
  // the whole walk out.
  void UntilGone() {
    driver.Until([&] { return !customer; }, 60);
  }

  // Invokes the handler of whichever bubble is showing instead of sending a touch through the
  // driver, so no test here has to bring the hall into view first.
  void TapBubble() {
    const Ref<Cus_Bubbles> bubbles = customer->bubblesNode();
    bubbles->GetTargetBubbleNode(bubbles->curBubbleType())->GetComponent<SceneSelectable>()->onTap.Invoke();
  }

  // From the start of the signing until the money lies on the desk, or has been taken from it.
  double SecondsToSign() {
    // If the signing has already begun, this returns without a wait and the clock starts now. Call
    // it right after the tap, or the time measured comes out too short.
    UntilStatus(Status::Sign);
    const double start = Time::Now();
    driver.Until([&] { return customer->customerArgs->GetBehavData(CustomerArgs::m_SignResult) == "1"; });
    return Time::Now() - start;
  }

  // State is the behaviour the customer is in at that moment. The target depends on the view the
  // customer stands in, and the callback disposes of the node on arrival, which is what UntilGone
  // then sees.
  template <class State>
  void Lure() {
    customer->GetBehaviour<State>()->LeaveTheEquipGoToTarget(
        customer->curView == EGameView::View_Hall ? kLurePoint : Vector3(3, -2, 0), {},
        [](const Ref<CustomerNode>& lured) { lured->Dispose(); });
  }

  Ref<CustomerNode> customer;
  Ref<CustomerBehaviour_GoToHallDesk> desk;
};

TEST_F(CustomerRoadTest, ALeafletIsSpentOnlyOnSomebodyWhoAccepts) {
  const auto leaflets = Bag::GetGoods(GoodsID::ID_Leaflet);
  const int64_t before = leaflets->Count();

  // A chance of zero makes the refusal certain, so the leaflet count must not move.
  Tune<HallTuning>().WanderCusAccProb = 0;
  SendStroller();
  driver.Tap("TapArea");
  const Vector3 stopped = customer->node()->Position();
  driver.Wait(0.5);
  EXPECT_EQ(customer->node()->Position(), stopped);
  driver.Until("visible RefuseChatBubble");
  driver.Expect("hidden TapArea");
  UntilGone();
  EXPECT_EQ(leaflets->Count(), before);

  // Both the general chance and this customer's own are raised, which makes acceptance certain;
  // zero in the general one alone was enough for the refusal above.
  Tune<HallTuning>().WanderCusAccProb = GameDataMgr::CustomerCfgs()->GetConfig(kCustomer)->WanderAccProb = 100;
  SendStroller();
  driver.Tap("TapArea");
  EXPECT_EQ(leaflets->Count(), before - 1);
  UntilStatus(Status::WaiteSign);
  EXPECT_EQ(customer->curView, EGameView::View_Hall);
  EXPECT_EQ(ActionCondDataHelper::totalReceptionCusCount.Get(), 1);

  // With no leaflet left, a tap must not use the stroller up: it can still be solicited
  // afterwards.
  BagSetUp::Release(leaflets, leaflets->Count());
  SendStroller();
  driver.Tap("TapArea");
  EXPECT_TRUE(customer->GetBehaviour<CustomerBehaviour_OutSideWander>()->isCanSolicit());
}

// Two walkers of the newest face, whose gift waits, share the street's one NEW tag; it passes on once its bearer
// is gone.
TEST_F(CustomerRoadTest, TheNewestFaceCarriesOneNewTagAtATime) {
  GameDataMgr::_CustomerUserData()->AddNewCus(kCustomer)->SetGetAward(false);
  // Returns the walker as a reference of its own, since the next call overwrites the fixture's
  // one.
  const auto walk = [this] {
    Factory().SpawnWanderCus_Main(kCustomer, {}, ECusSource::None, true);
    TakeNewest();
    driver.Wait(1);
    return customer;
  };
  const auto tagged = [](const Ref<CustomerNode>& walker) {
    return walker && walker->bubblesNode()->curBubbleType() == ECus_BubblesType::NewBubble;
  };
  const Ref<CustomerNode> first = walk();
  const Ref<CustomerNode> second = walk();
  EXPECT_TRUE(tagged(first));
  EXPECT_FALSE(tagged(second));

  // The bearer is removed at once, and the walker who comes next must get the tag.
  first->Dispose();
  EXPECT_TRUE(tagged(walk()));
}

TEST_F(CustomerRoadTest, ACustomerWaitsForTheTapThenSignsPaysAndTakesTheBus) {
  Build("Outside_Station");
  // Without extra passengers the bus gains exactly one for this customer, as checked at the end.
  GameDataMgr::_AffectUserData()->SetAddCusInBusPCT(0);
  GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(0);
  SeatCustomer(kSignedRoute, Status::WaiteSign);
  // Twenty seconds without a tap show that the customer neither signs alone nor gives up.
  driver.Wait(20);
  EXPECT_EQ(desk->goSignStatus, Status::WaiteSign);

  TapBubble();
  EXPECT_NEAR(SecondsToSign(), std::stod(Level(kSignedRoute)->SignTime), 0.1);
  EXPECT_EQ(MoneyAt("Hall_Desk1"), Level(kSignedRoute)->GetCurSignPrice());
  EXPECT_EQ(GameDataMgr::_CustomerUserData()->GetCusLikability(kCustomer),
            GameDataMgr::CustomerCfgs()->GetConfig(kCustomer)->SignLikeability);

  // Both counts are taken after the signing, so the differences below cover only the walk to the
  // station and the boarding.
  const int64_t tickets = Bag::Ticket()->Count(), passengers = GameDataMgr::_BusTourGroupUserData()->inBusCusNum();
  UntilState(ECustomerFSMID::GoToStation);
  UntilGone();
  EXPECT_EQ(Bag::Ticket()->Count(), tickets + Tune<HallTuning>().CusTicketNum);
  EXPECT_EQ(GameDataMgr::_BusTourGroupUserData()->inBusCusNum(), passengers + 1);
}

TEST_F(CustomerRoadTest, DoubleIncomeSignsFasterUpToItsCapAndPaysTwice) {
  GameDataMgr::_DailyUserData()->Get<TravelHallDailyUserDataArgs>()->AddDoubleGiftKeepTime(600);
  Level(kSignedRoute)->SignTime = "10";
  Tune<HallTuning>().ADDoubleGiftSignSpeedBuffer = "3";
  // The sped-up time is 10 / 3 = 3.33 seconds, but never less than the minimum. With a minimum of
  // 5 the signing takes 5 seconds; with 2 it takes the full 3.33.
  for (const auto& [aim, seconds] : {std::pair{"5", 5.0}, {"2", 10 / 3.0}}) {
    Tune<HallTuning>().AdDoubleSignMinTime = aim;
    SeatCustomer(kSignedRoute, Status::WaiteSign);
    TapBubble();
    EXPECT_NEAR(SecondsToSign(), seconds, 0.1);
  }
  // Two customers have signed and each left a double price: 2 * 2 = 4.
  EXPECT_EQ(MoneyAt("Hall_Desk1"), 4 * Level(kSignedRoute)->GetCurSignPrice());
}

TEST_F(CustomerRoadTest, ASalesmanPreparesAndShortensTheSigning) {
  GameDataMgr::_AssistantUserData()->UpLvAssistant("Ass_Sales1", 1);
  SeatCustomer(kSignedRoute, Status::PreparSign);
  EXPECT_EQ(customer->CurCusBubbleType(), ECus_BubblesType::SignPreparBubble);
  // The tap cuts the preparation short and the signing starts within the call. The two seconds are
  // then taken off a signing that is already running.
  TapBubble();
  EXPECT_EQ(desk->goSignStatus, Status::Sign);
  desk->SetSubSignDur(2);
  EXPECT_NEAR(SecondsToSign(), std::stod(Level(kSignedRoute)->SignTime) - 2, 0.1);
}

TEST_F(CustomerRoadTest, AnUnsignedRouteIsRefusedUnlessItIsSignedMeanwhile) {
  SeatCustomer(kUnsignedRoute, Status::NotSignSpot);
  TapBubble();
  EXPECT_EQ(customer->CurCusBubbleType(), ECus_BubblesType::RefuseChatBubble);
  UntilState(ECustomerFSMID::ExitTravelHall);
  UntilGone();
  EXPECT_EQ(MoneyAt("Hall_Desk1"), 0);

  SeatCustomer(kUnsignedRoute, Status::NotSignSpot);
  // The customer is already waiting with an unsigned route; signing it now must change the bubble
  // at once, without a tap or a step.
  GameDataMgr::_RouteUserData()->OnSignRoute(kUnsignedRoute);
  EXPECT_EQ(customer->CurCusBubbleType(), ECus_BubblesType::SignBubble);
}

TEST_F(CustomerRoadTest, AQuestionBlocksOthersUntilItEndsInAnyWay) {
  // A next time of -1 stands for a question in progress, which keeps others from being asked.
  const auto isBlocked = [] { return RunTimeDataMapMgr::Instance()->GetNextRECOMMTime() == -1; };
  // The actions capture by reference, so each one acts on the customer seated in its own round. A
  // wrong answer and a lure end the visit, while a right answer leads on to the signing; hence the
  // desk holds a single price after all three rounds.
  const std::vector<std::pair<std::function<void()>, Status>> endings{
      {[&] { desk->OnSelectFault(true); }, Status::End},
      {[&] { Lure<CustomerBehaviour_GoToHallDesk>(); }, Status::End},
      {[&] { desk->OnSelectCorrect(); }, Status::Sign}};
  for (const auto& [end, status] : endings) {
    AlwaysAskQuestions();
    SeatCustomer(kSignedRoute, Status::WaiteRecommend);
    EXPECT_TRUE(isBlocked());
    end();
    EXPECT_EQ(desk->goSignStatus, status);
    EXPECT_FALSE(isBlocked());
    UntilGone();
  }
  EXPECT_EQ(MoneyAt("Hall_Desk1"), Level(kSignedRoute)->GetCurSignPrice());
}

TEST_F(CustomerRoadTest, AQuestionDrawnDuringThePreparationIsClosedByTheSigning) {
  GameDataMgr::_AssistantUserData()->UpLvAssistant("Ass_Sales1", 1);
  AlwaysAskQuestions();
  SeatCustomer(kUnsignedRoute, Status::PreparSign);
  GameDataMgr::_RouteUserData()->OnSignRoute(kUnsignedRoute);
  EXPECT_EQ(desk->goSignStatus, Status::WaiteRecommend);
  // Nobody answers the question. The signing begins regardless and has to lift the block, so the
  // next time is a real one again and not -1.
  UntilStatus(Status::Sign);
  EXPECT_GT(RunTimeDataMapMgr::Instance()->GetNextRECOMMTime(), 0);

  desk->OnSelectFault(true);  // A quiz that was still open comes too late to send the customer away.
  EXPECT_EQ(desk->goSignStatus, Status::Sign);
}

TEST_F(CustomerRoadTest, ShoppersPayAtEachStandingShopOnce) {
  Build("Hall_DrinkShop");
  Build("Hall_FoodShop");
  Tune<HallTuning>().SignSucCusConsumePCT = 10000;
  // Only the third weight is above zero, so the draw has one possible result; the checks below
  // expect it to lead through both shops.
  Tune<HallTuning>().SignConsuPointWeight = {"0", "0", "1"};
  SeatCustomer(kSignedRoute, Status::WaiteSign);
  TapBubble();
  UntilState(ECustomerFSMID::TraveHallConsume);
  driver.Until([&] { return customer->cusFsmSystem->curState == ECustomerFSMID::GoToStation; }, 60);
  // The amount equals a single award, so a second purchase at the same shop would fail here.
  EXPECT_EQ(MoneyAt("Hall_DrinkShop"), GameDataMgr::_AffectUserData()->consumDrinkAward());
  EXPECT_EQ(MoneyAt("Hall_FoodShop"), GameDataMgr::_AffectUserData()->consumFoodAward());
  EXPECT_EQ(ActionCondDataHelper::totalDrinkShopSaleCount.Get(), 1);
  EXPECT_EQ(ActionCondDataHelper::totalReceptionCusCount.Get(), 1);
}

TEST_F(CustomerRoadTest, LuredCustomersPayNothingAndFreeTheirPlace) {
  Build("Hall_DrinkShop");
  Factory().SpawnCustomer_Hall(kCustomer, {}, true);
  TakeNewest();
  // The progress bubble shows that the purchase is under way, so the lure interrupts it before the
  // money is laid down.
  driver.Until([&] { return customer->CurCusBubbleType() == ECus_BubblesType::ProgressBubble; });
  Lure<CustomerBehaviour_TraveHallConsume>();
  UntilGone();
  EXPECT_EQ(MoneyAt("Hall_DrinkShop"), 0);

  Factory().SpawnTravelCus_Main(kCustomer, {}, ECusSource::None, true);
  TakeNewest();
  driver.Wait(1);
  Lure<CustomerBehaviour_EnterTravelBuild>();
  UntilGone();
  // The customer was on the way in when lured; a place left in the door's queue would hold up
  // those behind.
  EXPECT_EQ(Slot_ViewMain_TravelDoor::Find()->customerDeal()->GetQueueUserCount(), 0);
  EXPECT_EQ(ActionCondDataHelper::totalReceptionCusCount.Get(), 1);
}

TEST_F(CustomerRoadTest, ARestartInTheMiddleOfAVisitLeavesNothingBehind) {
  GameDataMgr::_AssistantUserData()->UpLvAssistant("Ass_Sales1", 1);
  // No tap is needed here: with the salesman at work the preparation runs on into the signing, and
  // the restart falls in the middle of it.
  SeatCustomer(kSignedRoute, Status::Sign);
  GameMgr::Instance()->ReStart();
  driver.Wait(1);
  EXPECT_TRUE(Node::SceneRoot().GetComponentsInChildren<CharacterNode>(true).empty());
  ContinueGame(driver);
}

TEST_F(CustomerRoadTest, WithoutAHallAnEnteringCustomerIsRemoved) {
  SendStroller();
  ViewMgr::Instance()->Close("View_Hall");
  // Has to exist before the state changes, since the error is raised while the customer looks for
  // the hall.
  const ExpectedError missing("The hall, its entry or its counter is missing");
  customer->cusFsmSystem->SetState(ECustomerFSMID::GoToHallCounter);
  driver.Step(3);
  EXPECT_FALSE(customer);
}

}  // namespace
