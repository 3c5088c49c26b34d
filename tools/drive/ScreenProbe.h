#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawOrder.h"

// What a player could see and touch at this moment, in screen units. Like a DrawOrder it is a snapshot: drop it before
// the next frame.
class ScreenProbe {
 public:
  struct Reach {
    std::optional<Vector2> point;  // Where a tap would get to the node.
    std::string obstacle;          // Otherwise, why not: "is covered by ...".
  };

  // The part of its rectangle that is neither off the screen nor clipped.
  Rect VisibleRect(const Ref<Node>& node) const;
  // Being covered does not count.
  bool IsVisible(const Ref<Node>& node) const;
  Reach FindReach(const Ref<Node>& node) const;

  // The active nodes named Window_*, Pop_* and Notification_*, from back to front.
  std::vector<Ref<Node>> OpenScreens() const;
  // Every button, field and scene object that a tap would reach and that would react.
  std::vector<Ref<Node>> Tappables() const;
  // The open screens, the visible texts and the tappables, for a person to read.
  std::string Describe() const;

  static Rect OnScreen(const Rect& world);
  static bool IsInteractable(const Ref<Node>& node);

 private:
  Rect Clipped(const Ref<Node>& node, const Rect& world) const;
  std::vector<Rect> PlacesToTry(const Ref<Node>& node) const;
  // Empty when a tap there gets to the node.
  std::string ObstacleAt(const Ref<Node>& node, Vector2 point) const;

  DrawOrder m_Order;
};
