/*
 * Drives customers and assistants through the factories that make them, with no map or scene
 * around them. Requests such as walks, animations and chats are mostly carried out in later
 * frames, so the tests make a request, let virtual time run and then compare a shared string to
 * which the callbacks append. The order of its letters shows which callbacks ran, and a missing
 * letter shows one that was dropped.
 */
#include "characters/factories/AssistantFactory.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/nodes/QueuePosCalculate.h"
#include "core/GameAccel.h"
#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "hall/crowd/assistants/AssistantBehaviour_Base.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "support/GameDataTest.h"
#include "support/LoadBundles.h"

namespace {

// Characters on an empty stage.
class CharactersTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    LoadBundles({ABNames::character});
    GameFactoryMgr::Instance()->Init();
  }

  static CustomerFactory& Factory() { return *GameFactoryMgr::CustomerFactory; }

  static Ref<CustomerNode> Spawn(EGameView view = EGameView::View_Main) {
    // The final true makes the customer at once instead of queueing it, which is why it can be
    // picked up from the back of the group on the next line.
    Factory().SpawnCusNode("Cus_1", ECusType::NormalCus, view, ECusSource::None, {}, true);
    const Ref<CustomerNode> customer = Factory().allCusGroupD.back().second->m_Ins;
    customer->SetTargetStartPos({}, nullptr);
    return customer;
  }

  static void Run(double seconds) {
    // The timers are updated by hand before every frame; without that, delays and queued spawns
    // would not advance along with the frames.
    for (const double end = Time::Now() + seconds; Time::Now() < end; Frame::Run(1)) TimerMgr::Instance()->Update();
  }

  Action<> Note(const std::string& text) {
    // Captures its own copy of the shared pointer, so a callback that outlives the test body still
    // has a string to write to.
    return [notes = notes, text] { *notes += text; };
  }

  Shared<std::string> notes = MakeShared<std::string>();
};

TEST_F(CharactersTest, QueuedCustomersComeTwoASecondAndAFailureDoesNotStopThem) {
  const auto onSpawn = [notes = notes](const Ref<CustomerNode>& customer) { *notes += customer ? "+" : "-"; };
  for (const char* id : {"Cus_1", "Nobody", "Cus_1"}) {
    Factory().SpawnCusNode(id, ECusType::NormalCus, EGameView::View_Main, ECusSource::None, onSpawn, false);
  }
  // Spawns come at 0.5, 1.0 and 1.5 seconds. After 0.6 only the first is there; by 1.6 the unknown
  // id has used up its turn with a null customer and the third has followed.
  Run(0.6);
  EXPECT_EQ(*notes, "+");
  Run(1);
  EXPECT_EQ(*notes, "+-+");
  EXPECT_EQ(Factory().GetTargetViewCus(EGameView::View_Main).size(), 2u);
}

// Each view's crowd in the order its customers were made, whoever moved between views, left or lost the figure.
TEST_F(CharactersTest, AViewsCrowdIsWhoIsInItOldestFirst) {
  const Ref<CustomerNode> first = Spawn(), second = Spawn(), third = Spawn(EGameView::View_Hall), fourth = Spawn();
  const auto crowd = [](EGameView view) { return Factory().GetTargetViewCus(view); };
  using Crowd = std::vector<Ref<CustomerNode>>;
  EXPECT_EQ(crowd(EGameView::View_Main), (Crowd{first, second, fourth}));
  EXPECT_EQ(crowd(EGameView::View_Hall), (Crowd{third}));

  first->SetCurView(EGameView::View_Hall);
  second->SetCurView(EGameView::View_Main);  // Set again where it is.
  EXPECT_EQ(crowd(EGameView::View_Main), (Crowd{second, fourth}));
  // The first customer entered the hall after the third but was made earlier, so it is listed
  // before it.
  EXPECT_EQ(crowd(EGameView::View_Hall), (Crowd{first, third}));
  first->SetCurView(EGameView::View_Main);
  EXPECT_EQ(crowd(EGameView::View_Main), (Crowd{first, second, fourth}));

  // Read before the figure is destroyed, so the lookup by id below can show that the customer has
  // left the register too.
  const std::string lostId = fourth->insId();
  second->Dispose();
  DestroyImmediate(fourth->node());
  EXPECT_EQ(crowd(EGameView::View_Main), (Crowd{first}));
  EXPECT_EQ(Factory().GetCustomerNodeByInsID(lostId), nullptr);
  EXPECT_EQ(Factory().GetTargetViewCusBubbleCount(EGameView::View_Hall, ECus_BubblesType::NoBubble), 1);
}

TEST_F(CharactersTest, ADisposedCustomerHandsOnACleanFigureAndStaysDisposed) {
  const Ref<CustomerNode> first = Spawn();
  const Ref<Node> figure = first->roleIns();
  first->SetShadowVisible(false);
  first->PlayAnim("Animation_StandPay", Note("paid"));
  first->ChangeTargetPos({0.3f, 0, 0}, Note("arrived"));
  Run(0.1);
  first->Dispose();
  // A state change after Dispose must not bring the customer back to life.
  first->cusFsmSystem->SetState(ECustomerFSMID::Born);

  const Ref<CustomerNode> second = Spawn();
  // Plays the same animation on the reused figure without a callback; if the first customer's
  // "paid" were still attached, it would show up in the notes.
  second->PlayAnim("Animation_StandPay");
  Run(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(second->roleIns(), figure);
  EXPECT_TRUE(second->shadow()->ActiveInHierarchy());
  // Walking to the right mirrors the figure with an x scale of -1, so the first customer's walk
  // must be undone before the figure is handed on.
  EXPECT_EQ(figure->LocalScale(), Vector3(1));
  EXPECT_EQ(*notes, "");
}

TEST_F(CharactersTest, WalksAreQueuedReplacedAndMerged) {
  const Ref<CustomerNode> walker = Spawn();
  walker->AddDestination({1, 0, 0}, Note("a"));
  walker->AddDestination({1, 1, 0}, Note("b"));
  Run(0.2);
  EXPECT_TRUE(walker->animator()->IsInState("WalkAndRun"));
  EXPECT_EQ(walker->roleIns()->LocalScale().x, -1);
  // Only 0.005 away from the queued {1, 0, 0}, so it merges with that destination and its callback
  // never runs.
  walker->AddDestination({1.005f, 0, 0}, Note("lost"));
  Run(3);
  EXPECT_EQ(*notes, "ab");

  walker->ChangeTargetPos({5, 5, 0}, Note("dropped"));
  walker->AddDestination({0, 0, 0}, Note("d"));
  // Replaces only the current target and drops its callback. The queued walk "d" survives both
  // replacements and follows "c".
  walker->ChangeTargetPos({0, 1, 0}, Note("replaced"));
  walker->ChangeTargetPos({0, 1, 0}, Note("c"));
  Run(3);
  EXPECT_EQ(*notes, "abcd");

  walker->ChangeTargetPos({0, 0, 0}, Note("e"));
  // The walker already stands at the target, yet the callback waits for a later frame and does not
  // run inside the call.
  EXPECT_EQ(*notes, "abcd");
  Run(0.1);
  EXPECT_EQ(*notes, "abcde");
  EXPECT_TRUE(walker->animator()->IsInState("Animation_Idle"));
}

// A character that stands with nothing to do sleeps through the frames; every request must wake it.
TEST_F(CharactersTest, AStandingCharacterWakesForEveryRequest) {
  const Ref<CustomerNode> walker = Spawn();
  const std::vector<std::tuple<std::string, std::function<void()>, std::string>> requests{
      {"a walk",
       [&] {
         walker->ChangeTargetPos({1, 0, 0}, Note("1"));
       },
       "1"},
      {"a queued walk",
       [&] {
         walker->AddDestination({0, 1, 0}, Note("2"));
       },
       "12"},
      {"an animation", [&] { walker->PlayAnim("Animation_StandPay", Note("3")); }, "123"},
      {"walking switched on", [&] { walker->navAgent()->SetNavEnable(true); }, "123"},
  };
  for (const auto& [request, make, heard] : requests) {
    // Gives the character time to come to rest, so that each request meets it asleep. The notes
    // add up over the cases, and the last request has no callback, so its expected text stays
    // "123".
    Run(1);
    make();
    Run(3);
    EXPECT_EQ(*notes, heard) << request;
    EXPECT_FALSE(walker->navAgent()->isMoving) << request;
  }
}

TEST_F(CharactersTest, OnlyTheLastAnimationOfAFrameIsPlayed) {
  const Ref<CustomerNode> customer = Spawn();
  // Requests are held until the frame, so the next one replaces this one and its callback is
  // dropped.
  customer->PlayAnim("Animation_Attack", Note("dropped"));
  customer->PlayAnim("Animation_StandPay", Note("paid"));
  Run(0.2);
  EXPECT_TRUE(customer->animator()->IsInState("Animation_StandPay"));
  Run(1);
  // An unknown clip still reports its end, so a caller that waits for the callback is not left
  // hanging.
  customer->PlayAnim("NoSuchClip", Note("!"));
  Run(0.05);
  EXPECT_EQ(*notes, "paid!");
}

TEST_F(CharactersTest, SpeedFollowsTheViewsFactorTheBonusAndTheBuffers) {
  auto& staff = *GameFactoryMgr::AssistantFactory;
  // Refused while the assistant has no level; with lv set to 1 the same call succeeds.
  EXPECT_FALSE(staff.SpawnAssistantNode("Ass_Sales1", EGameView::View_Hall));
  GameDataMgr::_AssistantUserData()->GetAssistantData("Ass_Sales1")->lv = 1;
  const Ref<AssistantNode> salesman = staff.SpawnAssistantNode("Ass_Sales1", EGameView::View_Hall)->ins;
  const Ref<CustomerNode> outside = Spawn();
  Run(0.05);
  const float base = salesman->nowAnimSpeed();

  GameDataMgr::_AffectUserData()->SetAddAssMoveSpeed("Ass_Sales1", 1);
  GameAccel::SetTravelHallTimeScale(2);
  salesman->AddMoveSpeedBuffer("coffee", 1.5f);
  salesman->AddMoveSpeedBuffer("praise", 2);
  // The bonus is added before the factors are multiplied: (base + 1) * 2 for the hall * 1.5 * 2
  // for the buffers. The customer in the main view keeps speed 1, as the hall's factor does not
  // reach it.
  EXPECT_FLOAT_EQ(salesman->animator()->speed, (base + 1) * 6);
  EXPECT_EQ(outside->animator()->speed, 1);

  salesman->Dispose();
  Run(0.1);
  EXPECT_FALSE(salesman);
  EXPECT_FALSE(staff.GetAssistantNodeByCfgID("Ass_Sales1"));
  // A disposed assistant must take its listener off the event centre.
  EXPECT_EQ(MEventCentre::ListenerCount(MEventType::OnAddAssMoveSpeedChanged_Args), 0);
}

TEST_F(CharactersTest, ALaterChatRestartsTheHideTimerAndTheHideCallRunsOnce) {
  const Ref<Cus_Bubbles> bubbles = Spawn()->bubblesNode();
  bubbles->onBubbleShow.Add(Note("changed "));
  bubbles->SetOnHideCall(Note("hidden "));
  bubbles->ShowNormalChatBubble("Hello", 3);
  Run(2);
  bubbles->ShowNormalChatBubble("Anybody there?", 5);
  // Reaches 6.9 seconds, well past the 3 at which the first chat would have ended; the second,
  // begun at 2, ends at 7. A new text in the same kind of bubble does not count as a change.
  Run(4.9);
  EXPECT_EQ(*notes, "changed ");
  Run(0.2);
  EXPECT_EQ(*notes, "changed changed hidden ");

  bubbles->ShowNormalChatBubble("Hello", 1);
  // Takes the place of a chat with one second to run, whose timer must not hide the new bubble.
  bubbles->ShowNewBubble();
  Run(2);
  EXPECT_EQ(bubbles->curBubbleType(), ECus_BubblesType::NewBubble);
  bubbles->HideBubble();
  EXPECT_TRUE(notes->ends_with("changed "));
}

TEST_F(CharactersTest, CostumeSpritesGoAfterAMinuteWithoutUse) {
  const Sprite sprite = Sprite::Find("Figure_Shadow");
  Factory().SetSkinSprite("worn", sprite);
  Factory().SetSkinSprite("forgotten", sprite);
  for (int i = 0; i < 3; ++i) {
    Run(45);
    // Each look-up counts as a use, so "worn" is never idle for more than 45 seconds, while
    // "forgotten" has gone unused for 135 at the end.
    EXPECT_TRUE(Factory().GetSkinSprite("worn"));
  }
  EXPECT_FALSE(Factory().GetSkinSprite("forgotten"));
}

TEST(QueuePosCalculateTest, AColumnFillsFromItsMiddle) {
  // With an odd count the first place is the middle itself; with an even count the first two lie
  // half a step above and below it. Later places alternate outwards.
  for (const auto& heights : {std::vector<float>{0, 1, -1, 2, -2}, {0.5f, -0.5f, 1.5f, -1.5f}}) {
    const int count = static_cast<int>(heights.size());
    for (int i = 0; i < count; ++i) EXPECT_EQ(QueuePosCalculate::VerticalQueue(i, count, {}, 1).y, heights[i]);
  }
}

}  // namespace
