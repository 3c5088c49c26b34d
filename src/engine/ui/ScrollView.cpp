/*
 * Moves one content node within a view by drag, wheel and momentum, and takes part in layout as
 * its container. Positions are offsets along the scroll axis, which PutContentAt turns into
 * anchored positions. While a finger drags, OnDrag moves the content and FrameTick only samples
 * its speed; afterwards FrameTick lets Coast use up that speed, the wheel distance and the
 * overshoot. MaxOffset depends on the sizes that Arrange sets, so ScrollTo and
 * SetNormalizedPosition rebuild the layout first.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectClip.h"

REGISTER(ScrollView)

namespace {

constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kSpringRate = 14;  // How fast an overshoot, and a turn of the wheel, decay.
constexpr float kOvershootBrake = 30;
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kRestSpeed = 20;
constexpr float kRestDistance = 0.5f;
constexpr float kUnitsPerNotch = 110;
constexpr float kPullResistance = 0.55f;

// How far content follows a finger that pulls it `excess` past its end: ever less, and never out of view.
float RubberBand(float excess, float viewLength) {
  return excess * kPullResistance / (std::abs(excess) * kPullResistance / std::max(1.0f, viewLength) + 1);
}

}  // namespace

Ref<Node> ScrollView::ContentNode() {
  if (!content) content = node()->ChildCount() > 0 ? node()->GetChild(0) : Node::Create("Content", node());
  return content;
}

void ScrollView::OnCreated() {
  node()->GetOrAddComponent<RectClip>();
  node()->GetOrAddComponent<Graphic>();  // The gaps between its children can be dragged too.
  ContentNode();
}

void ScrollView::OnDisabled() {
  m_Dragging = false;
  StopMovement();
  // Disabling the component alone keeps the place; only a hidden node rewinds, and it does so
  // without onScrolled.
  if (rewind && content && !node()->ActiveInHierarchy()) PutContentAt(0);
}

float ScrollView::Offset() const {
  if (!content) return 0;
  // Scrolling on moves the content up, which is positive y, or left, which is negative x.
  return ScrollAxis() == kAxisY ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

float ScrollView::MaxOffset() const {
  const float excess = content ? (content->Size() - node()->Size())[ScrollAxis()] : 0;
  // An excess of half a unit or less counts as fitting, so a rounding error in the layout does not
  // make a view scrollable.
  return excess > kRestDistance ? excess : 0;
}

float ScrollView::NormalizedPosition() const { return MaxOffset() > 0 ? Clamp01(Offset() / MaxOffset()) : 0; }

float ScrollView::Limited(float offset) const {
  return movement == ScrollMovement::Free ? offset : std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::PutContentAt(float offset) {
  content->SetAnchoredPosition(ScrollAxis() == kAxisY ? Vector2(0, offset) : Vector2(-offset, 0));
}

void ScrollView::MoveTo(float offset) {
  if (!content || offset == Offset()) return;
  PutContentAt(offset);
  onScrolled.Invoke();
}

void ScrollView::ScrollTo(float offset) {
  RebuildLayout(ContentNode());
  StopMovement();
  MoveTo(Limited(offset));
}

void ScrollView::SetNormalizedPosition(float position) {
  // MaxOffset is read before ScrollTo is entered, so the rebuild in there would come too late for
  // it.
  RebuildLayout(ContentNode());
  ScrollTo(position * MaxOffset());
}

void ScrollView::StopMovement() { m_Velocity = m_WheelDistance = 0; }

bool ScrollView::IsMoving() const {
  // Content outside its limits counts too, or nothing would bring it back once its speed is gone.
  return m_Dragging || m_Velocity != 0 || m_WheelDistance != 0 || Limited(Offset()) != Offset();
}

void ScrollView::FrameTick() {
  const float seconds = Time::UnscaledDeltaTime();
  if (Input::FingerWentDown() && node()->WorldRect().Contains(Camera::ScreenToWorld(Input::PointerPosition()))) {
    StopMovement();
  }
  if (!m_Dragging) {
    if (IsMoving()) Coast(seconds);
  } else if (inertia && seconds > 0) {
    // Blending evens out jerky input: from rest, 10 units in 0.02 s read as a speed of 500 and
    // give 200.
    m_Velocity = glm::mix(m_Velocity, (Offset() - m_LastOffset) / seconds, kSpeedSmoothing);
  }
  m_LastOffset = Offset();
}

void ScrollView::Coast(float seconds) {
  const float kept = std::exp(-kSpringRate * seconds);
  // The last half unit is covered at once, since the decay alone would only creep towards zero and
  // IsMoving would stay true.
  const float wheeled = std::abs(m_WheelDistance) < kRestDistance ? m_WheelDistance : m_WheelDistance * (1 - kept);
  m_WheelDistance -= wheeled;
  const float offset = Offset() + wheeled + m_Velocity * seconds;

  float overshoot = offset - Limited(offset);
  m_Velocity *= overshoot == 0 ? std::pow(kSpeedKeptPerSecond, seconds) : std::exp(-kOvershootBrake * seconds);
  if (std::abs(m_Velocity) < kRestSpeed) m_Velocity = 0;
  overshoot = movement == ScrollMovement::Elastic && std::abs(overshoot) > kRestDistance ? overshoot * kept : 0;
  MoveTo(Limited(offset) + overshoot);
}

// A drag across its direction is left to an outer list, if there is one.
bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const bool horizontal = std::abs(event.delta.x) > std::abs(event.delta.y);
  const bool ours = CanScroll() && horizontal == (ScrollAxis() == kAxisX);
  return ours || !FindHandlerNode<DragHandler>(node()->Parent());
}

float ScrollView::FingerOffset(const PointerEvent& event) const {
  // Taken in the view, not in the content, which itself moves with the finger.
  const Vector2 finger = event.PositionIn(*node());
  return ScrollAxis() == kAxisY ? finger.y : -finger.x;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  m_Dragging = true;
  m_DragAnchor = Offset() - FingerOffset(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_Dragging || !CanScroll()) return;
  const float wanted = m_DragAnchor + FingerOffset(event);
  const float excess = movement == ScrollMovement::Elastic ? wanted - Limited(wanted) : 0;
  // With a maximum of 300, a view of 550 and 400 wanted, the excess of 100 becomes 50 and the
  // content goes to 350.
  MoveTo(Limited(wanted) + RubberBand(excess, node()->Size()[ScrollAxis()]));
}

void ScrollView::OnEndDrag(const PointerEvent&) { m_Dragging = false; }

// The wheel is vertical by nature, so a horizontal list leaves it to a list around it.
bool ScrollView::WantsScroll() const {
  return CanScroll() && (ScrollAxis() == kAxisY || !FindHandlerNode<ScrollHandler>(node()->Parent()));
}

void ScrollView::OnScroll(const PointerEvent& event) {
  m_Velocity = 0;
  // Notches add up, and the target is limited before the distance is taken: at 250 of 300 with
  // nothing pending, a scroll of -1 aims for 360 and leaves 50 to cover.
  m_WheelDistance = Limited(Offset() + m_WheelDistance - event.scroll * kUnitsPerNotch) - Offset();
}

Extent ScrollView::MeasureWidth(LayoutPass& pass) {
  const Extent width = content ? pass.Width(*content) : Extent();
  return ScrollAxis() == kAxisX ? Extent{0, width.preferred} : width;
}

Extent ScrollView::MeasureHeight(LayoutPass& pass, float width) {
  if (!content) return {};
  if (ScrollAxis() == kAxisY) return {0, pass.Height(*content, width).preferred};
  return pass.Height(*content, std::max(width, pass.Width(*content).preferred));
}

void ScrollView::Arrange(LayoutPass& pass) {
  if (!content) return;
  Vector2 size = node()->Size();
  if (ScrollAxis() == kAxisX) size.x = std::max(size.x, pass.Width(*content).preferred);
  if (ScrollAxis() == kAxisY) size.y = std::max(size.y, pass.Height(*content, size.x).preferred);
  // Compared before the new size is set. Limiting the offset when the size is unchanged would cut
  // a spring back short.
  const bool resized = size != content->Size();
  const Vector2 topLeft(0, 1);
  content->SetAnchors(topLeft, topLeft);
  content->SetPivot(topLeft);
  content->SetLaidOutSize(size);
  if (resized && !m_Dragging) PutContentAt(Limited(Offset()));
}
