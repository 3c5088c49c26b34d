/*
 * Turns the frame's finger phase and wheel into calls on the handlers of UI nodes. Dispatch
 * refreshes the shared event in g_Pointer, finds the topmost node under the finger and passes
 * control to Press, Move, Release or TurnWheel. The nodes that took the press, the click and the
 * drag are remembered between frames, so later events reach them even when the finger is
 * elsewhere.
 */
#include "engine/input/Pointer.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"

namespace {

constexpr float kPinchPerNotch = 1.12f;

struct PointerState {
  PointerEvent event;
  Ref<Node> hovered, pressed, clickable, dragged;
  bool pressBeganOverUi = false;
  bool pinchEnabled = true;
  float pinchRatio = 1;
} g_Pointer;

// The nearest node from `start` upwards with a handler that passes the test.
template <class Handler, class Test>
Ref<Node> FindWilling(const Ref<Node>& start, Test wants) {
  for (Ref<Node> node = start; node; node = node->Parent()) {
    if (std::ranges::any_of(HandlersOn<Handler>(node), wants)) return node;
  }
  return nullptr;
}

void HoverOver(const Ref<Node>& hit) {
  const Ref<Node> target = FindHandlerNode<HoverHandler>(hit);
  // An unchanged target hears nothing more, except in the frame of a press.
  if (target == g_Pointer.hovered && !Input::FingerWentDown()) return;
  const Ref<Node> left = std::exchange(g_Pointer.hovered, target);
  if (left != target) SendPointerEvent(left, &HoverHandler::OnPointerExit, g_Pointer.event);
  SendPointerEvent(target, &HoverHandler::OnPointerEnter, g_Pointer.event);
}

void EndPress() {
  // The node is forgotten as it is told, so a second call for the same press sends nothing.
  SendPointerEvent(std::exchange(g_Pointer.pressed, nullptr), &PressHandler::OnPointerUp, g_Pointer.event);
}

void Press() {
  PointerEvent& event = g_Pointer.event;
  event.pressPosition = event.position;
  event.pressHit = event.hit;
  g_Pointer.pressBeganOverUi = static_cast<bool>(event.hit);
  g_Pointer.clickable = FindHandlerNode<ClickHandler>(event.hit);
  g_Pointer.pressed = FindHandlerNode<PressHandler>(event.hit);
  SendPointerEvent(g_Pointer.pressed, &PressHandler::OnPointerDown, event);
}

void BeginDrag() {
  PointerEvent& event = g_Pointer.event;
  event.dragging = true;
  // Counted from the press, so the distance up to the threshold is not lost: pressed at (100, 100)
  // and now at (100, 112), the drag starts with (0, 12). Move passes the same delta on to OnDrag.
  event.delta = event.position - event.pressPosition;
  g_Pointer.dragged =
      FindWilling<DragHandler>(event.pressHit, [&](auto& handler) { return handler->WantsDrag(event); });
  // When nobody wants the drag, the press and the possible click stay as they are.
  if (!g_Pointer.dragged) return;
  // A drag taken by another node costs the first one its click and ends its press early. A node
  // that is itself the one dragged keeps both.
  if (g_Pointer.clickable != g_Pointer.dragged) g_Pointer.clickable = nullptr;
  if (g_Pointer.pressed != g_Pointer.dragged) EndPress();
  SendPointerEvent(g_Pointer.dragged, &DragWatcher::OnBeginDrag, event);
}

void Move() {
  const PointerEvent& event = g_Pointer.event;
  if (!event.dragging && glm::distance(event.position, event.pressPosition) > Pointer::kDragThreshold) BeginDrag();
  if (event.delta != Vector2()) SendPointerEvent(g_Pointer.dragged, &DragHandler::OnDrag, event);
}

void Release(bool mayClick) {
  PointerEvent& event = g_Pointer.event;
  const Ref<Node> clickable = std::exchange(g_Pointer.clickable, nullptr);
  // A button shrinks under the finger, which must not cost a tap near its edge.
  const bool stillThere = !event.dragging || FindHandlerNode<ClickHandler>(event.hit) == clickable;
  EndPress();
  // The click precedes the drag's end, and `dragging` is cleared last, so both handlers can still
  // see whether the finger had dragged.
  if (mayClick && stillThere) SendPointerEvent(clickable, &ClickHandler::OnPointerClick, event);
  SendPointerEvent(std::exchange(g_Pointer.dragged, nullptr), &DragWatcher::OnEndDrag, event);
  event.dragging = false;
}

void TurnWheel() {
  const PointerEvent& event = g_Pointer.event;
  // Off the UI, two notches give 1.12 squared, about 1.25, and one notch back about 0.89.
  if (!event.hit && g_Pointer.pinchEnabled) g_Pointer.pinchRatio = std::pow(kPinchPerNotch, event.scroll);
  const Ref<Node> list = FindWilling<ScrollHandler>(event.hit, [](auto& handler) { return handler->WantsScroll(); });
  SendPointerEvent(list, &ScrollHandler::OnScroll, event);
}

}  // namespace

Vector2 PointerEvent::PositionIn(const Node& node) const {
  return node.LocalToWorld().Inverse().Apply(Camera::ScreenToWorld(position));
}

Vector2 PointerEvent::DeltaIn(const Node& node) const {
  // Only the linear part of the transform applies to a movement; the node's place does not matter.
  return (node.LocalToWorld().Inverse() * Camera::ScreenToWorldTransform()).ApplyToVector(delta);
}

std::vector<Ref<Node>> Pointer::RaycastAll(Vector2 position) {
  std::vector<Ref<Node>> nodes;
  for (const Ref<Drawable>& hit : DrawOrder().HitsAt(Camera::ScreenToWorld(position))) nodes.push_back(hit->node());
  return nodes;
}

Ref<Node> Pointer::Raycast(Vector2 position) {
  const std::vector<Ref<Node>> nodes = RaycastAll(position);
  return nodes.empty() ? nullptr : nodes.front();
}

bool Pointer::PressBeganOverUi() { return g_Pointer.pressBeganOverUi; }

float Pointer::PinchRatio() { return g_Pointer.pinchRatio; }

void Pointer::SetPinchEnabled(bool enabled) { g_Pointer.pinchEnabled = enabled; }

void Pointer::Dispatch() {
  // Reset before the early return, so that a pinch lasts for one frame only.
  g_Pointer.pinchRatio = 1;
  const FingerPhase phase = Input::Phase();
  const bool resting = phase == FingerPhase::None || phase == FingerPhase::Stationary;
  // A mouse that hovers without a press therefore causes no raycast and no hover events.
  if (resting && Input::Wheel() == 0) return;

  PointerEvent& event = g_Pointer.event;
  event.position = Input::PointerPosition();
  event.delta = Input::PointerDelta();
  event.scroll = Input::Wheel();
  event.hit = Raycast(event.position);
  if (event.scroll != 0) TurnWheel();
  if (resting) return;

  HoverOver(event.hit);
  if (phase == FingerPhase::Began) return Press();
  // Also runs in the frame of the release, so the last stretch of movement still counts and may
  // even begin a drag.
  if (phase != FingerPhase::Cancelled) Move();
  if (phase == FingerPhase::Moved) return;
  // A cancelled finger still gets its press and drag ended, but never clicks.
  Release(phase == FingerPhase::Ended);
  HoverOver(nullptr);
}
