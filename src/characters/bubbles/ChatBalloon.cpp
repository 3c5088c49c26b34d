#include "characters/bubbles/ChatBalloon.h"

#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

REGISTER(ChatBalloon)

namespace {

// In UI units.
constexpr float kNarrowestText = 40, kWidestText = 250;
// In world units.
constexpr Vector2 kPadding{0.18f, 0.12f};
constexpr float kTailHeight = 0.12f;
constexpr float kTailInset = 0.34f;  // The nearest that the tail comes to a side.
constexpr float kTouchMargin = 0.12f;
constexpr float kScreenMargin = 0.08f;

}  // namespace

void ChatBalloon::SetText(const std::string& text) {
  m_Text->SetText(text);
  const float width = std::clamp(std::ceil(m_Text->Text::PreferredWidth()) + 1, kNarrowestText, kWidestText);
  const Vector2 textSize = Vector2(width, m_Text->Text::PreferredHeight(width)) / kUnitsPerWorldUnit;
  const Vector2 size = textSize + 2.0f * kPadding;
  m_Text->node()->SetSize(textSize);
  m_Body->SetSize(size);
  m_Body->SetLocalPosition(Vector2(0, kTailHeight + size.y / 2));
  if (m_Badge) m_Badge->SetLocalPosition(size / 2.0f - kTouchMargin / 2);
  if (m_TouchArea) m_TouchArea->box = size + 2 * kTouchMargin;
}

// The body leans as asked, but never past the screen's edges: by a speaker at the edge it slides past its tail's
// usual reach, and the tail leans over to keep pointing from the body down at the speaker.
void ChatBalloon::LateFrameTick() {
  const float halfWidth = m_Body->Size().x / 2;
  const float reach = std::max(0.0f, halfWidth - kTailInset);
  // By the parent's scale, since the balloon's own grows from nothing.
  const float scale = node()->Parent()->WorldScale().x;
  const float tailX = node()->Position().x;
  const Rect screen = Camera::VisibleRect();
  const float leftmost = (screen.min.x + kScreenMargin - tailX) / scale + halfWidth;
  const float rightmost = (screen.max.x - kScreenMargin - tailX) / scale - halfWidth;
  float x = std::clamp(lean * reach, -reach, reach);
  // A body wider than the screen keeps to the left edge; a speaker well beyond an edge takes the balloon along.
  if (leftmost <= rightmost) x = std::min(std::max(x, leftmost), rightmost);
  x = std::clamp(x, -reach - kTailInset, reach + kTailInset);
  m_Body->SetLocalPosition(Vector2(x, m_Body->LocalPosition().y));
  if (m_Tail) {
    const float beyond = x - std::clamp(x, -reach, reach);
    m_Tail->SetLocalRotation(-glm::degrees(std::atan2(beyond, kTailHeight)));
    m_Tail->SetLocalScale(Vector3(1, std::hypot(beyond, kTailHeight) / kTailHeight, 1));
  }
}
