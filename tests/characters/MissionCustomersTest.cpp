/*
 * Plays the visitors who bring an offer to the hall, from the bubble over their heads to the
 * answer in the pop-up. A test releases an offer through the observer or today's records, answers
 * it by button, and waits until the hall is empty. What was agreed is read from today's records
 * and the bag, while the observer's counts tell whether an offer is still open.
 */
#include "characters/EmptyAgencyTest.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/Bag.h"
#include "data/observers/GameObserverMgr.h"
#include "drive/BagSetUp.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/SpecialMissionCfgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/observers/SpecialMissionObserver.h"
#include "ui/screens/PopMgr.h"

namespace {

// The hall is in view, and visitors come only when a test releases one.
class MissionCustomersTest : public EmptyAgencyTest {
 protected:
  void SetUp() override {
    EmptyAgencyTest::SetUp();
    Observer().Clear();
    // The timing test below is built on these 10 seconds.
    Tune<ProgressionTuning>().SpMissionWaiteDur = "10";
    Entrust().UnlockCond.clear();
    // The price of 5 and the award of 3 are the amounts the first test adds and expects.
    Entrust().Consume = {{GoodsID::ID_Contract, 5}};
    Entrust().Awards = {{GoodsID::ID_Diamond, 3}};
    driver.Tap("FBtn_GoHallScene");
  }

  static SpecialMissionObserver& Observer() { return *GameObserverMgr::Instance()->Get<SpecialMissionObserver>(); }
  static SpecialMissionDailyUserDataArgs& Today() {
    return *GameDataMgr::_DailyUserData()->Get<SpecialMissionDailyUserDataArgs>();
  }
  static SpecialMissionCfgsItem& Entrust() { return *GameDataMgr::SpecialMissionCfgs()->datas.front(); }

  // With no shop standing, a shopper turns round at the door.
  void SendCustomerWithEntrust() {
    Observer().SetHaveEntrustCanGen(1);
    Factory().SpawnCustomer_Hall("Cus_1", {}, true);
  }
  // Waits for the pop-up to close before returning, so that a following answer cannot hit the old
  // one.
  void Answer(const std::string& button) {
    driver.Until("tappable ExclamationBubble");
    driver.Tap("ExclamationBubble");
    driver.Tap("MissionOfferPop." + button);
    driver.Until("hidden MissionOfferPop");
  }
  // Also checks that no offer is left waiting once its visitor has gone.
  void UntilHallIsEmpty(double seconds = 10) {
    driver.Until([] { return Factory().allCusGroupD.empty(); }, seconds);
    EXPECT_EQ(Observer().waiteDealEntrustNum() + Observer().waiteDealQTEMissionNum(), 0);
  }
};

TEST_F(MissionCustomersTest, EntrustsAreAcceptedUpToTheLimitOrMetOnTheSpot) {
  Tune<ProgressionTuning>().EntrustLimit = 1;
  // The second acceptance meets a limit of 1, so the list stays at one entry and the visitor
  // leaves all the same.
  for (int offer = 0; offer < 2; ++offer) {
    SendCustomerWithEntrust();
    Answer("m_UIBtn_Get");
    UntilHallIsEmpty();
    EXPECT_EQ(Today().excuteEntrustL().size(), 1);
  }

  const int64_t diamonds = Bag::Diamond()->Count();
  // Exactly the price is put in the bag, so completing on the spot brings the contracts to 0 and
  // adds 3 diamonds, without a new entry in the list.
  BagSetUp::Add(Bag::Contract(), 5);
  SendCustomerWithEntrust();
  Answer("m_UIBtn_Complete");
  UntilHallIsEmpty();
  EXPECT_EQ(Bag::Contract()->Count(), 0);
  EXPECT_EQ(Bag::Diamond()->Count(), diamonds + 3);
  EXPECT_EQ(Today().excuteEntrustL().size(), 1);
}

TEST_F(MissionCustomersTest, TheWaitStandsStillWhileTheOfferIsOpenAndThenRunsOut) {
  SendCustomerWithEntrust();
  driver.Until("tappable ExclamationBubble");
  // Of the 10 seconds 7 pass here. The 15 with the offer open do not count, and 1.5 more make 8.5,
  // so the bubble still shows; it must go within the next 2, by 10.5 at the latest.
  driver.Wait(7);
  driver.Tap("ExclamationBubble");
  driver.Wait(15);
  driver.Tap("Pop_SpMissionGet.m_UIBtn_Close");
  driver.Wait(1.5);
  driver.Expect("visible ExclamationBubble");
  driver.Until("hidden ExclamationBubble", 2);
  UntilHallIsEmpty();
  EXPECT_TRUE(Today().excuteEntrustL().empty());
}

TEST_F(MissionCustomersTest, AJobIsRefusedWithAGrumbleOrAccepted) {
  Today().GenExpatriates(true);
  // Kept before the answer, so that the status of this very job can be read once the visitor has
  // left.
  const auto refused = Today().GetNowWaiteDealExpatriates();
  Answer("m_UIBtn_Refuse");
  driver.Expect("Customers[0].bubble == NormalChatBubble");
  UntilHallIsEmpty();
  EXPECT_EQ(refused->m_Status, EExpatriatesStatus::Refuse);

  Today().GenExpatriates(true);
  const auto accepted = Today().GetNowWaiteDealExpatriates();
  Answer("m_UIBtn_Get");
  UntilHallIsEmpty();
  EXPECT_EQ(accepted->m_Status, EExpatriatesStatus::Excute);
}

TEST_F(MissionCustomersTest, AVisitorWithAGameComesWhenOneIsDueAndCanBePutOff) {
  GameDataMgr::QTEMissionCfgs()->datas.front()->UnlockCond.clear();
  Observer().SetHaveQTEMissionCanGen(1);
  // Closing only puts the game off: it still counts as waiting and the bubble can be tapped again.
  // The refusal then settles it.
  Answer("m_UIBtn_Close");
  EXPECT_EQ(Observer().waiteDealQTEMissionNum(), 1);
  Answer("m_UIBtn_Refuse");
  UntilHallIsEmpty();
}

TEST_F(MissionCustomersTest, AnOfferClosedFromOutsideIsOnlyPutOff) {
  SendCustomerWithEntrust();
  driver.Until("tappable ExclamationBubble");
  driver.Tap("ExclamationBubble");
  driver.Until("visible MissionOfferPop");
  // Closing from outside must count neither as refusal nor as acceptance, or the second answer
  // would find no bubble to tap.
  PopMgr::Instance()->CloseAll();
  Answer("m_UIBtn_Get");
  UntilHallIsEmpty();
}

}  // namespace
