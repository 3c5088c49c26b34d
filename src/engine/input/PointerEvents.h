#pragma once

#include "engine/base/Logging.h"
#include "engine/scene/Component.h"

// What the finger did. Positions are in screen units.
struct PointerEvent {
  Vector2 position, pressPosition;
  Vector2 delta;     // Since the last frame; when a drag begins, since the press.
  float scroll = 0;  // Wheel notches, positive away from the player.
  bool dragging = false;
  Ref<Node> hit, pressHit;  // The topmost UI node under the finger, now and at the press.

  // The finger, and its movement, in a node's own space.
  Vector2 PositionIn(const Node& node) const;
  Vector2 DeltaIn(const Node& node) const;
};

// A component hears of the finger by deriving from these. An event goes to the nearest node, from the one that was hit
// upwards, that has an enabled handler for it, and there to every such handler.

// The release goes to whoever took the press, wherever it happens, and comes early when a drag takes the finger away.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

// A press and a release on the same handler, unless another node took the finger for a drag in between.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

// Hears the start and the end of a drag that a DragHandler on the same node takes. The end comes after the click.
class DragWatcher {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragWatcher() = default;
};

class DragHandler : public DragWatcher {
 public:
  virtual void OnDrag(const PointerEvent&) {}
  // False leaves a drag that starts this way to a handler further up, if there is one that wants it.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }

 protected:
  ~DragHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;
  virtual bool WantsScroll() const { return true; }

 protected:
  ~ScrollHandler() = default;
};

// The node's enabled components that are a `Handler`.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Node>& node) {
  std::vector<Ref<Handler>> handlers;
  if (!node) return handlers;
  for (const auto& component : node->ComponentList()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// The nearest node at or above `node` with an enabled `Handler`; empty when there is none.
template <class Handler>
Ref<Node> FindHandlerNode(Ref<Node> node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

// `SendPointerEvent(node, &DragHandler::OnDrag, event)` calls every such handler on that node.
template <class Handler>
void SendPointerEvent(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
    if (handler) Guarded("pointer event", [&] { (handler.Get()->*method)(event); });
  }
}
