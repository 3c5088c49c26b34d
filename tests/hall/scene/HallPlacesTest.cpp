/*
 * Runs the built hall with its real characters and checks who occupies which place, where money
 * lies and how litter comes and goes. Set-up stops the normal arrivals and empties the hall, so
 * that a test decides who is there through Admit, Hire or DrinkShopWith. Tests then let game time
 * run until a condition holds and compare places, saved data and counters. Because walking takes
 * varying time, most steps wait for a state and not for a fixed moment.
 */
#include "core/Collections.h"
#include "core/MEventCentre.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/crowd/assistants/AssistantBehaviour_WorkSignDesk.h"
#include "hall/crowd/customers/CustomerBehaviour_GoToHallDesk.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRules.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/observers/ViewEquipDeliverObServer.h"
#include "hall/scene/hall/Slot_ViewHall_Consume.h"
#include "hall/scene/hall/Slot_ViewHall_Counter.h"
#include "hall/scene/hall/Slot_ViewHall_Desk.h"
#include "hall/scene/hall/Slot_ViewHall_Garbage.h"
#include "hall/screens/Pop_CusMap.h"
#include "progression/model/ActionCondDataHelper.h"
#include "support/HallTest.h"
#include "tutorials/GuideManager.h"
#include "ui/hud/ResourceCollect.h"
#include "ui/screens/PopMgr.h"

namespace {

using enum ESlotViewHall;

class HallPlacesTest : public HallTest {
 protected:
  // Only those whom a test admits come in.
  void SetUp() override {
    HallTest::SetUp();
    // Both sources of customers are paused first. The wait lets those already on their way turn
    // up, so that the loop below catches them too.
    Slot<Slot_Base>(Entry)->SetPause(true);
    ViewMgr::Instance()->FindSlot_Main(ESlotViewMain::SpawnCharacter)->SetPause(true);
    driver.Wait(5);
    // Walks a copy, because disposing of customers may change the factory's own collection during
    // the loop.
    for (const auto& early : _ToList(GameFactoryMgr::CustomerFactory->allCusGroupD)) early->m_Ins->Dispose();
    driver.Step(3);
  }

  static Ref<Slot_ViewHall_Desk> Desk(ESlotViewHall type) { return Slot<Slot_ViewHall_Desk>(type); }
  // A drink shop, and that many customers of one face sent into the hall, where it is the only shop.
  Ref<Slot_ViewHall_Consume> DrinkShopWith(int customers) {
    Build("Hall_DrinkShop");
    driver.Wait(1);
    for (int i = 0; i < customers; ++i) {
      GameFactoryMgr::CustomerFactory->SpawnCustomer_Hall(GameDataMgr::CustomerCfgs()->datas.at(0)->ID);
    }
    return Slot<Slot_ViewHall_Consume>(DrinkShop);
  }
  // Asks the place for the queue that belongs to this character's kind of user, so it works for
  // customers and staff at the same desk. Someone still walking there doesn't count.
  static bool IsAt(const Ref<CharacterNode>& who, ESlotViewHall place) {
    const auto deal = Slot<Slot_Base>(place).As<IUsableSlot>()->DealFor(who->equipUserType());
    return std::ranges::count(deal->GetInUseUser(), Ref<IEquipUsr>(who)) > 0;
  }
  static int64_t PiecesOnFloor() {
    int64_t pieces = 0;
    for (const auto& point : Slot<Slot_ViewHall_Garbage>(Garbage)->points()) pieces += std::ssize(point->garbageL());
    return pieces;
  }
};

TEST_F(HallPlacesTest, TheQueueWaitsUntilANewDeskHasBeenDelivered) {
  const auto first = Admit(), second = Admit();
  const auto facilities = GameDataMgr::_ViewEquipUserData();
  // Has to be set before the upgrade that starts the delivery. After 29 of the 30 seconds the desk
  // must still be missing and the second customer still at the counter.
  GameDataMgr::ViewEquipCfgs()->GetConfig("Hall_Desk2")->GetTargetLvCfg(1)->DeliverSecond = 30;
  facilities->UpLvEquip("Hall_Desk2", 1, true);
  driver.Wait(29);
  // Either of the two may have got the only desk, so the one left over is picked by where they
  // are.
  const auto waiting = IsAt(first, Desk1) ? second : first;
  EXPECT_TRUE(IsAt(waiting, Counter));
  EXPECT_FALSE(Desk(Desk2)->insPre);

  driver.Until("visible Notification_Normal", 3);
  EXPECT_TRUE(GameObserverMgr::Instance()->Get<ViewEquipDeliverObServer>()->equipIDL.empty());
  driver.Until([&] { return IsAt(waiting, Desk2); });
  EXPECT_EQ(Desk(Desk2)->inses().size(), 1u);
}

TEST_F(HallPlacesTest, DeliveriesFromAnEarlierRunAreTakenUp) {
  const auto facilities = GameDataMgr::_ViewEquipUserData();
  // The running observer is stopped before anything is built, so that both deliveries are left for
  // the next one to find.
  GameObserverMgr::Instance()->Get<ViewEquipDeliverObServer>()->Shutdown();
  Build("Hall_Plant");
  Build("Hall_Trash");
  facilities->SetEquipDeliverTime("Hall_Trash", TimeHelper::GetServerTime() + 5);
  // Confirms that the plant is still marked as in delivery, so that its later use can only come
  // from the new observer.
  ASSERT_TRUE(facilities->CheckIsInDeliver("Hall_Plant"));

  // Creating the observer is enough: the plant, already due, is usable at once, while the trash
  // bin stays listed for its remaining five seconds.
  const auto nextRun = MakeShared<ViewEquipDeliverObServer>();
  EXPECT_TRUE(facilities->IsUsed("Hall_Plant"));
  EXPECT_EQ(nextRun->equipIDL, std::vector<std::string>{"Hall_Trash"});
  driver.Until([&] { return facilities->IsUsed("Hall_Trash"); }, 7);
}

TEST_F(HallPlacesTest, ANewLookWaitsUntilThePlayerCanSeeIt) {
  const auto plant = Slot<Slot_ViewHall_Ins>(Plant);
  // The popup covers the hall, so the finished plant may not appear yet. Once it is closed, one
  // instance per content is expected.
  const auto popup = Pop_Mask::Open();
  Build("Hall_Plant");
  driver.Wait(2);
  EXPECT_TRUE(plant->inses().empty());
  popup->Close();
  driver.Wait(1);
  EXPECT_EQ(plant->inses().size(), plant->contents().size());
}

TEST_F(HallPlacesTest, CustomersWhoVanishBlockNeitherCounterNorDesk) {
  const auto seated = Admit();
  driver.Until([&] { return IsAt(seated, Desk1); });
  const auto head = Admit();
  // Gives the second customer time to queue up, so that the third stands behind.
  driver.Wait(15);
  const auto last = Admit();
  driver.Until([&] { return IsAt(last, Counter); });

  // The waiting customer goes first and the seated one after, neither by walking out. The last one
  // gets the desk only if both the queue and the desk let go of characters that were disposed of.
  head->Dispose();
  seated->Dispose();
  driver.Until([&] { return IsAt(last, Desk1); });
}

TEST_F(HallPlacesTest, MoneyStaysOnADeskUntilTappedAndIsDoubledInDoubleTime) {
  const int64_t before = Money();
  // The first payment counts 8 and the second, in double time, 16, which makes the 24 collected
  // below. The label shows only the extra 8, and the money isn't in the bag before the tap.
  Desk(Desk1)->TakePayment(8);
  DoubleIncome()->AddDoubleGiftKeepTime(60);
  Desk(Desk1)->TakePayment(8);
  driver.Until("text Desk1/DoubleGain contains \"+8\"", 1);
  EXPECT_EQ(Money(), before);

  driver.Tap("Desk1/Coins");
  driver.Until("hidden Desk1/Coins", 1);
  EXPECT_EQ(Money(), before + 24);
}

TEST_F(HallPlacesTest, CollectedCoinsFlyToTheCounterOnlyWhileTheHallIsInSight) {
  Desk(Desk1)->TakePayment(8);
  driver.Tap("Desk1/Coins");
  EXPECT_TRUE(Scene::FindComponent<ResourceCollect>());
  driver.Until([] { return !Scene::FindComponent<ResourceCollect>(); }, 5);

  // Staff go on collecting behind a popup.
  const int64_t before = Money();
  Desk(Desk1)->TakePayment(8);
  Pop_CusMap::Open();
  driver.Step();
  // Collects directly, as staff would, since the popup covers the coins. The money is paid in full
  // but no flying coins are created.
  Desk(Desk1)->GetAward();
  EXPECT_EQ(Money(), before + 8);
  EXPECT_FALSE(Scene::FindComponent<ResourceCollect>());
}

TEST_F(HallPlacesTest, ASalesmanChangesDesksForACustomerAndCollectsThePayment) {
  Build("Hall_Desk2");
  const auto salesman = Hire("Ass_Sales1");
  driver.Until([&] { return IsAt(salesman, Desk1) || IsAt(salesman, Desk2); });
  // Which desk he chose first is left open; the test only needs the one he isn't at.
  const ESlotViewHall other = IsAt(salesman, Desk1) ? Desk2 : Desk1;
  const int64_t before = Money();

  const auto first = Admit(), second = Admit();
  driver.Until([&] { return IsAt(salesman, other); }, 90);
  driver.Until([&] { return !Desk(Desk1)->customerDeal()->HasUser() && !Desk(Desk2)->customerDeal()->HasUser(); }, 90);
  EXPECT_GT(Money(), before);
  // Both desks are free of customers and hold no money, so he has collected what they paid without
  // a tap from the player.
  EXPECT_EQ(Desk(Desk1)->GetAwardNum() + Desk(Desk2)->GetAwardNum(), 0);
}

TEST_F(HallPlacesTest, ASalesmanWithoutADeskGoesHome) {
  const auto first = Hire("Ass_Sales1");
  // Lets the first claim the only desk before the second is hired. The second then has to turn to
  // leave within a second, without waiting for a place.
  driver.Step(2);
  const auto second = Hire("Ass_Sales2");
  driver.Until(
      [&] {
        return second->GetBehaviour<AssistantBehaviour_WorkSignDesk>()->curState() ==
               AssistantBehaviour_WorkSignDesk::EState::LeaveTravelHall;
      },
      1);
  driver.Until([&] { return IsAt(first, Desk1); });
}

TEST_F(HallPlacesTest, ASalesmanCalledBackOnHisWayOutWalksToTheNewDeskBeforeHeSits) {
  using enum AssistantBehaviour_WorkSignDesk::EState;
  const auto first = Hire("Ass_Sales1");
  driver.Until([&] { return IsAt(first, Desk1); });
  const auto second = Hire("Ass_Sales2");
  // Puts him beside the occupied desk, away from where the new one will stand, so that he has a
  // way to walk once he is called back.
  second->navAgent()->Teleport(Desk(Desk1)->GetClaimPoint()->Position());
  driver.Until([&] { return second->assistantFsmSystem->NowStateIsName("ExitTravelHall"); }, 1);

  Build("Hall_Desk2");
  driver.Until([&] { return Desk(Desk2)->IsBuilt(); }, 2);
  // The level change is the signal that makes him look for work again while he is leaving.
  MEventCentre::Broadcast(MEventType::OnAssistantLvChangeArgs, OnCommonStringArgs{"Ass_Sales2"});
  driver.Step(3);
  const auto work = second->GetBehaviour<AssistantBehaviour_WorkSignDesk>();
  // He must be walking first and may take up the waiting state only on arrival. Going straight to
  // it would seat him wherever he happened to be.
  EXPECT_EQ(work->curState(), GoSignDesk);
  driver.Until([&] { return IsAt(second, Desk2); });
  EXPECT_EQ(work->curState(), WaiteCus);
}

TEST_F(HallPlacesTest, AShopGoesOnWhenTheCustomerItServesVanishes) {
  const auto queue = DrinkShopWith(2)->customerDeal();
  // Needs one customer being served and another waiting, otherwise removing the first would prove
  // nothing about the second.
  driver.Until([&] { return queue->nowUseUser() && queue->HasInUseUser(); });
  queue->nowUseUser().As<CustomerNode>()->Dispose();
  // Exactly one sale: the customer who vanished isn't counted, and the one behind is served.
  driver.Until([] { return ActionCondDataHelper::totalDrinkShopSaleCount.Get() == 1; });
}

// Look-alikes waiting at one shop stand apart rather than in one another, while the fan in front of it has room.
TEST_F(HallPlacesTest, CustomersWaitingAtAShopKeepRoomFromEachOther) {
  const auto queue = DrinkShopWith(5)->customerDeal();
  // With nobody left on the way, the positions compared below are final ones and not those of
  // passers-by.
  driver.Until([&] { return std::ssize(queue->GetInUseUser()) >= 3 && queue->GetOnTheWayUser().empty(); });
  std::vector<Ref<IEquipUsr>> waiting = queue->GetInUseUser();
  // The customer being served is kept apart from those waiting, so it is added by hand to be
  // compared as well.
  waiting.push_back(queue->nowUseUser());
  for (size_t i = 0; i < waiting.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a customer with itself.
    for (size_t j = i + 1; j < waiting.size(); ++j) {
      const float apart =
          glm::distance(Vector2(waiting[i]->GetTran()->Position()), Vector2(waiting[j]->GetTran()->Position()));
      EXPECT_GE(apart, 0.25f) << "customers " << i << " and " << j;
    }
  }
}

TEST_F(HallPlacesTest, ABeginnerIsPointedAtAWaitingCustomerOnceTheHandIsFree) {
  Admit(), Admit();
  const auto guide = GuideManager::Instance();
  // Occupies the hand with another tip, so that the beginner's hint has to hold back for the whole
  // wait.
  guide->ShowHandTip(Desk(Desk6)->node(), {}, 1000);
  driver.Wait(30);
  ASSERT_TRUE(guide->IsHandTipShowing());  // Not cut short by the hint, which taps only twice.
  guide->HideHandTipClick();
  driver.Step(3);
  // The first tip was hidden just before, so a hand showing now belongs to the hint that was
  // waiting.
  EXPECT_TRUE(guide->IsHandTipShowing());
}

TEST_F(HallPlacesTest, AShopServesOneAtATimeAndTheCashierFetchesTheMoney) {
  const auto shop = DrinkShopWith(2);
  driver.Until([&] { return shop->customerDeal()->nowUseUser() && shop->customerDeal()->HasInUseUser(); });
  driver.Until([&] { return ActionCondDataHelper::totalDrinkShopSaleCount.Get() == 2; });

  // Taken after both sales and before the cashier is hired, so the sum is settled: money in the
  // bag plus all that lies in the shop. The check below it makes sure there is something to fetch.
  const int64_t expected = Money() + shop->GetAwardNum();
  ASSERT_GT(shop->GetAwardNum(), 0);
  Hire("Ass_Cashier");
  driver.Until([&] { return Money() == expected; });
}

TEST_F(HallPlacesTest, LitterFollowsTheSavedCountAndIsClearedByTapAndCleaner) {
  Build("Hall_Trash");
  const auto hall = GameDataMgr::_ViewHallUserData();
  hall->AddGarbage(3);
  EXPECT_EQ(PiecesOnFloor(), 3);

  // Taps the point at which a piece can be reached, so exactly one of the three goes. The cleaner
  // removes the other two, and the total of 3 shows that both ways are counted.
  const Vector2 piece = driver.Reach("Hall_Garbage");
  driver.Tap(fmt::format("at {} {}", piece.x, piece.y));
  driver.Step(2);
  EXPECT_EQ(hall->garbageNum(), 2);
  Hire("Ass_Cleaner");
  driver.Until([&] { return hall->garbageNum() == 0; }, 60);
  EXPECT_EQ(PiecesOnFloor(), 0);
  EXPECT_EQ(ActionCondDataHelper::totalCleanGarbageCount.Get(), 3);
}

TEST_F(HallPlacesTest, CustomersDropLitterUnlessTheRangeIsBroken) {
  Build("Hall_Trash");
  const auto garbage = Slot<Slot_ViewHall_Garbage>(Garbage);
  // Equal bounds take the chance out: a piece falls after every second customer. Five customers
  // therefore leave two pieces, at the second and the fourth.
  Tuned().PerCusGarbageRange = {"2", "2"};
  garbage->ResetSpawnGarbageNeedCusCount();
  for (int i = 0; i < 5; ++i) garbage->AddNeedCusSpawnGarbageCount(1);
  EXPECT_EQ(PiecesOnFloor(), 2);

  Tuned().PerCusGarbageRange = {"2"};
  // Must exist before the reset that reports the bad range. With only one bound given, even ten
  // more customers drop nothing.
  const ExpectedError error("PerCusGarbageRange");
  garbage->ResetSpawnGarbageNeedCusCount();
  garbage->AddNeedCusSpawnGarbageCount(10);
  EXPECT_EQ(PiecesOnFloor(), 2);
}

TEST_F(HallPlacesTest, AFewOnlineOrdersArePaidAtOnceAndManyComeWithAnOffer) {
  // One order a second, up to 200. The few that have gathered by the first tap are paid without a
  // popup.
  GameDataMgr::_AffectUserData()->SetPerMinOnlineOrder(60);
  GameDataMgr::_AffectUserData()->SetOnlineOrderLimit(200);
  const int64_t before = Money();
  driver.Until("visible OnlineOrder/Orders");
  driver.Tap("OnlineOrder/Orders");
  driver.Until("hidden OnlineOrder/Orders", 1);
  EXPECT_GT(Money(), before);
  driver.Expect("hidden Pop_GetOnlineOrder");

  PopMgr::Instance()->CloseAll();
  const int64_t afterFirst = Money();
  // 250 s are more than the limit of 200 needs, so the amount is exactly 200 however long the
  // steps before took.
  driver.Away(250);
  driver.Tap("OnlineOrder/Orders");
  driver.Tap("Pop_GetOnlineOrder.m_UIBtn_Get");
  driver.Until("hidden OnlineOrder/Orders", 1);
  EXPECT_EQ(Money(), afterFirst + 200);
}

// Built on GameTest itself, so the set-up that pauses arrivals and empties the hall doesn't run
// here.
TEST_F(GameTest, NewcomersAreAllAddedToTheAlbumOnceNoPopupIsOpen) {
  const auto& rows = GameDataMgr::CustomerCfgs()->datas;
  const auto album = GameDataMgr::_CustomerUserData();
  const int64_t known = album->GetUnlockCusAmount();
  const auto counter = ViewMgr::Instance()->FindSlot_Hall<Slot_ViewHall_Counter>(Counter);
  const auto popup = Pop_Mask::Open();
  // Row 3 is reported twice but may be added only once, hence two new entries from three calls.
  // While the popup is open they are held back, and none may be lost.
  for (const int row : {3, 4, 3}) counter->CheckNeedOpenNewCusCome(rows.at(row)->ID, ECusType::NormalCus);
  driver.Wait(3);
  EXPECT_EQ(album->GetUnlockCusAmount(), known);
  popup->Close();
  driver.Wait(1);
  EXPECT_EQ(album->GetUnlockCusAmount(), known + 2);
}

}  // namespace
