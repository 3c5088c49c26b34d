#pragma once

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/scene/Node.h"

// The length that a node would like on one axis, and the least it can do with.
struct Extent {
  float least = 0, preferred = 0;

  // Its length where there is only so much room.
  float FitInto(float room) const { return std::max(least, std::min(preferred, room)); }
  Extent Plus(float length) const { return {least + length, preferred + length}; }
  Extent Max(const Extent& o) const { return {std::max(least, o.least), std::max(preferred, o.preferred)}; }
};

// Indexes a Vector2.
enum Axis { kAxisX, kAxisY };

class LayoutPass;

// A component that sizes its node from its children, and places them.
class LayoutContainer {
 public:
  virtual Extent MeasureWidth(LayoutPass& pass) = 0;
  virtual Extent MeasureHeight(LayoutPass& pass, float width) = 0;
  // The node has its final size by now.
  virtual void Arrange(LayoutPass& pass) = 0;
  virtual bool Places(const Node& child) const;

 protected:
  ~LayoutContainer() = default;
};

// One run of the layout. Widths are settled before heights, since a wrapping text's height follows from its width.
class LayoutPass {
 public:
  // With the node's hints applied.
  Extent Width(Node& node);
  Extent Height(Node& node, float width);

  // `offset` leads from the parent's top left corner to the child's, y down.
  static void Place(Node& child, Vector2 offset, Vector2 size);
  // Sizes a node that no container places, and lays out everything below it.
  void Run(Node& root);

  static LayoutContainer* ContainerOf(const Node& node);
  // Whether a change of this node can change its parent's size or its siblings' places.
  static bool AffectsParent(const Node& node);
  static bool Stretches(const Node& node, Axis axis) { return node.AnchorMin()[axis] != node.AnchorMax()[axis]; }
  static bool IsFixed(const Node& node, Axis axis);
  // The length of a node that is asked to fill `room`: a fixed size and the limits of its hints still hold.
  static float Fill(const Node& node, Axis axis, const Extent& extent, float room);

 private:
  struct Measured {
    std::optional<Extent> width;
    std::optional<float> heightIsFor;
    Extent height;
  };

  Extent ContentWidth(Node& node);
  Extent ContentHeight(Node& node, float width);
  void SizeByContent(Node& node);
  void Descend(Node& node);

  std::unordered_map<const Node*, Measured> m_Measured;
};
