#pragma once

#include "engine/scene/Node.h"

// Sizes follow content. On each axis a node is as large as its stretching anchors make it, or else as its fixed size
// (LayoutHints; setting a size from code fixes it too), or else as its content: what its Row, Column, Grid or Stack
// holds, or what its text or image asks for. Layout runs once a frame, where something changed.

// A component with a natural size, such as a text or an image. Call MarkLayoutDirty when an answer changes.
class LayoutSource {
 public:
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;
  // Asked instead of PreferredWidth when only the height is fixed, so that a picture can keep its shape.
  virtual float PreferredWidthForHeight(float /*height*/) const { return PreferredWidth(); }
  // True when it can make do with less than its preferred width, by wrapping or by a smaller font.
  virtual bool CanShrink() const { return false; }

 protected:
  ~LayoutSource() = default;
};

// Changes of activity, children, hints and rectangles are noticed without this.
void MarkLayoutDirty(const Ref<Node>& node);

// Brings sizes and positions up to date now, also when the node is hidden.
void RebuildLayout(const Ref<Node>& node);
