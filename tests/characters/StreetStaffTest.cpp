/*
 * Hires the staff who work in the street and follows them by the animation they play, their
 * position and their state. The factory's record leads to the assistant's node, and it is gone
 * once the assistant has left for good. Levels and effects are changed while the assistant is at
 * work, so the tests also cover how a running behaviour takes up new values.
 */
#include "characters/factories/AssistantFactory.h"
#include "hall/crowd/assistants/AssistantBehaviour_WorkSecurity.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"
#include "support/StreetTest.h"

namespace {

class StreetStaff : public StreetTest {
 protected:
  static Shared<AssistantArgs> Record(const std::string& id) {
    return GameFactoryMgr::AssistantFactory->GetAssistantNodeByCfgID(id);
  }

  // A few steps pass before the node is read from the record, so that the assistant has appeared
  // in the scene.
  Ref<AssistantNode> Hire(const std::string& id) {
    GameDataMgr::_AssistantUserData()->UpLvAssistant(id, 1);
    driver.Step(3);
    return Record(id)->ins;
  }

  void UntilPlaying(const Ref<AssistantNode>& assistant, const std::string& clip, double limit) {
    driver.Until([=] { return assistant->animator()->IsInState(clip); }, limit);
  }
};

TEST_F(StreetStaff, PublicityBringsCustomersAtEveryIntervalAndStrollsInBetween) {
  const auto promoter = Hire("Ass_Publicity");
  // The reduction is the full interval less 8, which leaves 8 seconds between two solicitations.
  GameDataMgr::_AffectUserData()->SetSubPublicityIntv(Tuning<HallTuning>()->PubSolicitIntv - 8);
  UntilPlaying(promoter, "Animation_Work", 10);
  const Vector3 firstSpot = promoter->node()->Position();
  driver.Wait(1);
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(InStreet().size(), 1u);
  EXPECT_EQ(InStreet()[0]->customerArgs->m_Source, ECusSource::Publicity);

  GameDataMgr::_AssistantUserData()->UpLvAssistant("Ass_Publicity", 2);
  // A higher level must improve the same assistant and not add a second one.
  EXPECT_EQ(GameFactoryMgr::AssistantFactory->allAssistantGroupD.size(), 1u);
  driver.Wait(2);
  UntilPlaying(promoter, "Animation_Work", 6);
  EXPECT_NE(promoter->node()->Position(), firstSpot);
}

TEST_F(StreetStaff, GoingOffWorkEndsAtTheDoorUnlessCalledBack) {
  const auto promoter = Hire("Ass_Publicity");
  UntilPlaying(promoter, "WalkAndRun", 2);
  driver.Wait(1);
  promoter->assistantFsmSystem->SetState(EAssistantFSMID::GetOffWorkEntryTravelBuild);
  driver.Step(3);
  // The new level arrives while the assistant is still on the way to the door, and must call it
  // back to work.
  GameDataMgr::_AssistantUserData()->UpLvAssistant("Ass_Publicity", 2);
  UntilPlaying(promoter, "Animation_Work", 10);

  promoter->assistantFsmSystem->SetState(EAssistantFSMID::GetOffWorkEntryTravelBuild);
  // The lambda holds a copy of the reference, which turns false along with the original when the
  // node is destroyed.
  driver.Until([=] { return !promoter; }, 15);
  EXPECT_FALSE(Record("Ass_Publicity"));
}

TEST_F(StreetStaff, TheGuardNapsAtItsPostUntilTappedAndThenAsItsLevelAllows) {
  const auto guard = Hire("Ass_Security");
  const auto state = guard->GetBehaviour<AssistantBehaviour_WorkSecurity>();
  const auto isResting = [=] { return state->curStatus() == ESecurityStatus::Rest; };
  UntilPlaying(guard, "Animation_Sleep", 9);
  EXPECT_EQ(guard->curView, EGameView::View_Main);
  driver.Tap("AssistantNode.m_TapArea");
  EXPECT_FALSE(isResting());

  GameDataMgr::_AffectUserData()->SetSubSGSleepPCT(0);
  // Sleep is drawn once per interval. Two seconds before the end the guard must still be awake,
  // and with no reduction of the chance it must doze off within the 4 seconds that follow.
  driver.Wait(Tuning<HallTuning>()->SGSleepPCTIntv - 2);
  EXPECT_FALSE(isResting());
  UntilPlaying(guard, "Animation_Sleep", 4);

  GameDataMgr::_AffectUserData()->SetSubSGSleepPCT(100);
  UntilPlaying(guard, "Animation_Awake", 11);
  // With the chance reduced by 100, a whole interval and 3 seconds more must pass without a nap.
  driver.Wait(Tuning<HallTuning>()->SGSleepPCTIntv + 3);
  EXPECT_FALSE(isResting());
}

TEST_F(StreetStaff, TheGuardDrivesOffTroublemakersInStreetAndHallAndReturnsToItsPost) {
  const auto guard = Hire("Ass_Security");
  UntilPlaying(guard, "Animation_Awake", 11);
  // Rules out naps, which could otherwise use up the time limits below.
  GameDataMgr::_AffectUserData()->SetSubSGSleepPCT(100);
  GameDataMgr::_AffectUserData()->SetSecurityGuardAtk(1000);

  for (const auto& [visitor, view] :
       {std::pair{"SpeCus_2", EGameView::View_Main}, {"SpeCus_6", EGameView::View_Hall}}) {
    SCOPED_TRACE(visitor);
    GameFactoryMgr::CustomerFactory->SpawnSpecCus(visitor);
    UntilPlaying(guard, "Animation_Attack", 40);
    EXPECT_EQ(guard->curView, view);
    // The high attack set above lets the visitor fall within 2 seconds of the first blow.
    driver.Until([] { return !SpecialCustomerObserver::Instance()->GetACanBeingHitTarget(); }, 2);
    // The guard must be back within 0.1 of its post before the next visitor is sent.
    driver.Until(
        [=] { return glm::distance(guard->node()->Position(), Spawner()->securityPoint()->Position()) < 0.1f; });
  }
}

}  // namespace
