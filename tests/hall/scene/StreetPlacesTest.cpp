/*
 * Runs the street view on the driver's clock and checks its visitors, its buildings, its sound and
 * its frame pace. A test changes player data or broadcasts an event, lets time pass, and then
 * reads the spawner, the scene nodes or the audio sources. Several tests switch the focus between
 * the street and the hall, because the station's building, the train's sound and the resting frame
 * pace depend on which view is in front.
 */
#include "core/Collections.h"
#include "core/MEventCentre.h"
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Frame.h"
#include "engine/input/Input.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallRules.h"
#include "hall/scene/street/OutsideTrainAudioPlayer.h"
#include "hall/scene/street/View_Main.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/MailboxCfgs.h"
#include "progression/model/ProgressionEvents.h"
#include "support/StreetTest.h"
#include "tutorials/model/GuideUserData.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonWarning.h"

namespace {

using Street = StreetTest;

TEST_F(Street, StrollersAndCustomersComeOnTheirClocks) {
  // The spawner starts out paused, so 20 seconds pass without a visitor; after the pause is
  // lifted, strollers and customers are each given their own time to turn up.
  driver.Wait(20);
  EXPECT_TRUE(InStreet().empty()) << "while paused";
  Spawner()->SetPause(false);
  driver.Until([] { return CountInStreet(ECustomerFSMID::OutSideWander) > 0; }, 10);
  driver.Until([] { return CountInStreet(ECustomerFSMID::EnterTravelBuild) > 0; }, 20);
}

TEST_F(Street, BeforeTheFirstTutorialEndsOnlyStrollersComeEvenWhilePaused) {
  GameDataMgr::_GuideUserData()->model()->FindGuideData("Guide01")->IsComplete = false;
  driver.Until([] { return InStreet().size() >= 3; }, 12);
  // With the pause lifted, the unfinished tutorial is what keeps customers away for these 18
  // seconds.
  Spawner()->SetPause(false);
  driver.Wait(18);
  EXPECT_EQ(CountInStreet(ECustomerFSMID::EnterTravelBuild), 0);

  CompleteTutorials({GuideGroupType::Guide01});
  // The first customer is due within 1.5 seconds of the tutorial's end, not after the long wait
  // that the ordinary clock is allowed.
  driver.Until([] { return CountInStreet(ECustomerFSMID::EnterTravelBuild) == 1; }, 1.5);
}

TEST_F(Street, OneStoryCustomerComesAtATime) {
  const auto stories = GameDataMgr::_StoryChatUserData();
  const auto rows = GameDataMgr::StoryChatCfgs()->datas;
  // Both stories are announced back to back with no step between. The spawner must hold on to the
  // first, and take the second as soon as the first ends.
  for (const auto& row : {rows.at(0), rows.at(1)}) {
    stories->AddWaiteStoryChat(row->ID);
    MEventCentre::Broadcast(MEventType::OnNewStoryArgs, OnCommonStringArgs{row->ID});
  }
  EXPECT_EQ(Spawner()->storyChatData()->m_ID, rows.at(0)->ID);
  driver.Wait(2);
  // The story's customer may not have appeared yet, so none is accepted as well as one.
  EXPECT_LE(InStreet().size(), 1u);

  stories->OnStoryChatEnd(rows.at(0), std::nullopt);
  EXPECT_EQ(Spawner()->storyChatData()->m_ID, rows.at(1)->ID);
}

TEST_F(Street, TheStationAndItsBusAppearOnceThePlayerIsLooking) {
  const auto station = Place<Slot_ViewMain_Ins>(ESlotViewMain::Station);
  const auto bus = Place<Slot_ViewMain_Ins>(ESlotViewMain::Vehicle);
  EXPECT_TRUE(station->node()->FindDescendant("LockBoard")->ActiveSelf());
  EXPECT_FALSE(bus->node()->Find("VehicleLoadInfo")->ActiveSelf());

  driver.Tap("EntryTravelHallSelect");
  Deliver("Outside_Station");
  driver.Wait(3.1);
  // The board already says unlocked, but the station itself is not put up while the player is
  // elsewhere. Focusing the street brings it, and the bus with it.
  EXPECT_TRUE(station->inses().empty());
  EXPECT_TRUE(station->node()->FindDescendant("UnLockBoard")->ActiveSelf());

  BaseSceneNode::FocusView(EGameView::View_Main);
  driver.Wait(0.7);
  EXPECT_EQ(station->inses().size(), 1u);
  EXPECT_EQ(bus->inses().size(), 1u);

  const int64_t seats = GameDataMgr::_AffectUserData()->vehicleCusNumLimit();
  // One short of the limit, the text reads for example 19/20 and the full sign stays off; one more
  // passenger turns it on.
  GameDataMgr::_BusTourGroupUserData()->SetInBusCusNum(seats - 1);
  driver.Expect(fmt::format("Slot_ViewMain_Vehicle.m_VehicleLoadProgreessTxt.text == \"{}/{}\"", seats - 1, seats));
  driver.Expect("Slot_ViewMain_Vehicle.m_VehicleFullLoadTran.active == false");
  GameDataMgr::_BusTourGroupUserData()->AddInBusCusNum(1);
  driver.Expect("Slot_ViewMain_Vehicle.m_VehicleFullLoadTran.active == true");
}

TEST_F(Street, TheMailboxShowsAnEnvelopeForUnreadMail) {
  driver.Expect("hidden NewMailTip");
  const auto mail = GameDataMgr::_MailBoxUserData();
  mail->SendMail(GameDataMgr::MailboxCfgs()->datas.at(0)->ID);
  // The mail is marked as sent by hand, and the broadcast then tells the scene about it.
  mail->mailL().back()->m_IsSend = true;
  MEventCentre::Broadcast(MEventType::OnNewMailArgs, OnCommonStringArgs{});
  driver.Expect("visible NewMailTip");
}

TEST_F(Street, TheLotteryGaugeFollowsTheTickets) {
  // Twice the tickets needed must read as 200.0%, so the gauge does not stop at 100. With a need
  // of 50, 100 tickets give 100 / 50. The exact text relies on a bag that starts without tickets.
  BagSetUp::Add(Bag::Ticket(), LongAt(Tuning()->LotteryNeedTickets, 0) * 2);
  driver.Step(2);
  driver.Expect("text Lottery == \"200.0%\"");
  driver.Expect("visible Lottery/Rays");
}

TEST_F(Street, TheFlagsFlyDuringDoubleIncomeAndAreLoweredAfterwards) {
  DoubleIncome()->AddDoubleGiftKeepTime(4);
  driver.Until("visible DoubleFlagL and visible DoubleFlagR", 2);
  driver.Until("View_Main.m_DoubleFlagL.active == false", 7);
}

TEST_F(Street, TheTrainIsHeardOnlyInTheStreetAndResumesWhereItIs) {
  // Gives the source that is playing the train's clip, or an empty reference, so it serves both as
  // a yes or no and as access to the play time.
  const auto playing = [] {
    return FindFirst(Node::SceneRoot().GetComponentsInChildren<AudioSource>(), [](const Ref<AudioSource>& source) {
      return source->IsPlaying() && source->clip.Name() == "SoundEffect_Train";
    });
  };
  ViewMgr::Instance()->Find<View_Main>()->GetComponentInChildren<OutsideTrainAudioPlayer>()->SetPlaySoundFlag();
  EXPECT_TRUE(playing());
  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Wait(2);
  EXPECT_FALSE(playing());
  BaseSceneNode::FocusView(EGameView::View_Main);
  // The train goes on while unheard: after 2 seconds in the hall the clip resumes near second 2,
  // not at its start.
  EXPECT_NEAR(playing()->PlayTime(), 2, 0.1);

  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Wait(10);
  BaseSceneNode::FocusView(EGameView::View_Main);
  // After a further 10 seconds away the train has gone by, and coming back must not start the clip
  // again.
  EXPECT_FALSE(playing());
}

// Left alone with nothing over it, the street lets a window step half the display's frames, from a few seconds after
// the last touch; a touch, a popup or another view brings the display's pace back.
TEST_F(Street, TheStreetLeftAloneIsSteppedAtHalfTheFrames) {
  // Each expected value is a millisecond under its frame time: about 15.7 ms for 60 frames a
  // second and 32.3 ms for 30.
  constexpr double kDisplay = 1.0 / 60 - 1e-3, kResting = 1.0 / 30 - 1e-3;
  const auto shortest = [] { return Frame::ShortestFrameSeconds(Input::QuietSeconds()); };
  driver.Wait(Frame::kRestingAfterSeconds);
  EXPECT_NEAR(shortest(), kResting, 1e-9) << "left alone";

  Input::FeedPress({100, 230});
  driver.Step();
  EXPECT_NEAR(shortest(), kDisplay, 1e-9) << "touched";
  // A finger that stays down sends nothing new, yet it must not count as quiet however long it is
  // held.
  driver.Wait(Frame::kRestingAfterSeconds);
  EXPECT_NEAR(shortest(), kDisplay, 1e-9) << "held down";
  Input::FeedCancel();
  // Quiet time runs from the release. Half a second short of the limit the pace is still the
  // display's; the next second carries it past.
  driver.Wait(Frame::kRestingAfterSeconds - 0.5);
  EXPECT_NEAR(shortest(), kDisplay, 1e-9) << "soon after the touch";
  driver.Wait(1);
  // A newcomer may have been introduced meanwhile.
  PopMgr::Instance()->CloseAll();
  // A popup still on its way out would keep the pace up, so the wait lasts until none is left.
  driver.Until([] { return !UIMgr::Instance()->HaveAnyPop(); }, 2);
  driver.Step();
  EXPECT_NEAR(shortest(), kResting, 1e-9) << "long after the touch";

  const Ref<Pop_CommonWarning> warning = Pop_CommonWarning::Open();
  driver.Step();
  EXPECT_NEAR(shortest(), kDisplay, 1e-9) << "under a popup";
  warning->Close();
  // No touch was fed, so quiet time kept running under the popup and rest returns without a new
  // waiting period. The same holds for the trip to the hall below.
  driver.Step(2);
  EXPECT_NEAR(shortest(), kResting, 1e-9) << "the popup closed";

  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Step();
  EXPECT_NEAR(shortest(), kDisplay, 1e-9) << "in the hall";
  BaseSceneNode::FocusView(EGameView::View_Main);
  driver.Step();
  EXPECT_NEAR(shortest(), kResting, 1e-9) << "back in the street";
}

}  // namespace
