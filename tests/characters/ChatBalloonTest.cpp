#include "characters/bubbles/ChatBalloon.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "support/LoadBundles.h"
#include "support/UiTest.h"

namespace {

// A speaker's balloon in the street, wherever the speaker stands.
class ChatBalloonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    LoadBundles({ABNames::character});
  }

  // The balloon over a speaker that stands `fromEdge` world units in from the screen's right edge (from its left edge
  // when negative).
  Ref<ChatBalloon> SpeakAt(float fromEdge, const char* lean) {
    const Rect screen = Camera::VisibleRect();
    const float x = fromEdge >= 0 ? screen.max.x - fromEdge : screen.min.x - fromEdge;
    const std::string xml = std::string(R"(<SpeechBalloon lean=")") + lean + R"("/>)";
    const Ref<Node> balloon = Template::Parse("Balloon", xml).Instantiate(speaker);
    speaker->SetPosition(Vector3(x, screen.Center().y, 0));
    balloon->SetActive(true);
    balloon->GetComponent<ChatBalloon>()->SetText("I'll come back later.");
    driver.Step();
    driver.Step();
    return balloon->GetComponent<ChatBalloon>();
  }

  static Rect BodyOf(const Ref<ChatBalloon>& balloon) {
    return balloon->node()->GetComponentInChildren<SpriteRenderer>()->Bounds();
  }

  static Ref<Node> TailOf(const Ref<ChatBalloon>& balloon) { return balloon->node()->FindDescendant("Tail"); }

  Ref<Node> speaker = Node::Create("Speaker");
};

TEST_F(ChatBalloonTest, StaysOnTheScreenWithItsTailOnTheSpeaker) {
  const std::tuple<float, const char*> cases[] = {{0.05f, "1"}, {0.05f, "0"}, {0.3f, "1"},  {-0.05f, "-1"},
                                                  {-0.3f, "0"}, {2.5f, "0"},  {2.5f, "-1"}, {-2.5f, "1"}};
  const Rect screen = Camera::VisibleRect();
  for (const auto& [fromEdge, lean] : cases) {
    const Ref<ChatBalloon> balloon = SpeakAt(fromEdge, lean);
    const Rect body = BodyOf(balloon);
    const std::string where = std::to_string(fromEdge) + " lean " + lean;
    EXPECT_GE(body.min.x, screen.min.x) << where;
    EXPECT_LE(body.max.x, screen.max.x) << where;
    // The tip stays on the speaker, and the tail's far end, one tail's length up along it, meets the body.
    const Ref<Node> tail = TailOf(balloon);
    EXPECT_NEAR(tail->Position().x, speaker->Position().x, 1e-4f) << where;
    const Vector3 base = tail->TransformPoint(Vector3(0, tail->GetComponent<SpriteRenderer>()->LocalBounds().max.y, 0));
    EXPECT_GT(base.x, body.min.x) << where;
    EXPECT_LT(base.x, body.max.x) << where;
    EXPECT_GE(base.y, body.min.y) << where;
    Destroy(balloon->node());
  }
}

TEST_F(ChatBalloonTest, AwayFromTheEdgesTheTailHangsStraightAndTheBodyLeansAsAsked) {
  const Ref<ChatBalloon> balloon = SpeakAt(2.5f, "1");
  EXPECT_EQ(TailOf(balloon)->LocalRotation(), 0);
  EXPECT_GT(BodyOf(balloon).Center().x, speaker->Position().x);
}

}  // namespace
