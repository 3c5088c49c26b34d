#pragma once

#include "engine/render/SortingLayer.h"

// Moves a node with all below it to another place in the draw order, and puts it back exactly as it was. A widget gets
// a canvas for that and a scene object a sorting group, unless it has one.
class SortingOrderLayerTool {
 public:
  // Moving it again keeps what was noted the first time.
  static void ForceSetOrder(const Ref<Node>& go, int order, SortingLayer layer = SortingLayer::Default);
  static void ResetOrder(const Ref<Node>& go);
  static void RemoveIfHasDestroyedObject();
  // The lowest and highest order that the node's sprites and canvases are drawn at. False for a missing node.
  static bool GetSelfSortingOrderRange(const Ref<Node>& parent, int& min, int& max);
};
