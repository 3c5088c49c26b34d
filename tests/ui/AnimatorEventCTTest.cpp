/*
 * Plays a two-second looping state on a small animator and counts how often a callback tied to a
 * point in that state is called, whether the point is reached by playing or the event is fired by
 * hand.
 */
#include "ui/AnimatorEventCT.h"

#include "support/TestSupport.h"

namespace {

class AnimatorEventCTTest : public testing::Test {
 protected:
  Ref<Animator> NewHost() {
    const auto host = Node::Create("Host")->AddComponent<Animator>();
    host->controller = controller;
    return host;
  }

  AnimatorController controller = AnimatorController::Parse(
      "Test", R"(<Animator><State name="Idle"/><State name="Pay" length="2" loop="true"/></Animator>)");
  int calls = 0;
  Action<> count = [this] { ++calls; };
};

TEST_F(AnimatorEventCTTest, CallsBackOnceForItsOwnHost) {
  const auto host = NewHost();
  EXPECT_FALSE(AnimatorEventCT::NewCT(host, "Dance"));
  // A second host playing the same state must not set off the callback armed on the first.
  NewHost()->Play("Pay", 0.4f);
  AnimatorEventCT::NewCT(host, "Pay")->SetAnimEvent(count, 0.5f)->Play();
  // Half of a 2-second state is reached at 1 second, so 0.95 falls just short and 0.1 more passes
  // it.
  Frame::RunFor(0.95);
  EXPECT_EQ(calls, 0);
  Frame::RunFor(0.1);
  EXPECT_EQ(calls, 1);
  Frame::RunFor(5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(host->GetComponent<AnimatorEventCT>());
}

TEST_F(AnimatorEventCTTest, OneLeftArmedCanBeFiredByHandOrDropped) {
  const auto host = NewHost();
  const auto fired = AnimatorEventCT::NewCT(host, "Pay")->SetAnimEvent(count);
  AnimatorEventCT::NewCT(host, "Pay")->SetAnimEvent(count);
  fired->OnAnimEvent();
  fired->OnAnimEvent();
  AnimatorEventCT::DropPending(host);
  host->Play("Pay");
  Frame::RunFor(5);
  EXPECT_EQ(calls, 1);
}

}  // namespace
