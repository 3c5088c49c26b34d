#pragma once

#include "engine/base/Math.h"

class Node;

// What clips and tweens mean by the opacity and the colour of a node, whatever draws it.
//
// Opacity is that of the node's CanvasGroup. A childless node without one uses the alpha of its image, text or sprite;
// any other gets a CanvasGroup when it is first set, so that everything below it fades too.
float NodeAlpha(Node& node);
void SetNodeAlpha(Node& node, float alpha);
// Where that opacity is kept; null while the node still needs a group. It stays while the node's ShapeStamp does.
float* FindNodeAlpha(Node& node);

// The colour of the node's own image, text or sprite; white, and not settable, when it has none.
Color NodeColor(Node& node);
void SetNodeColor(Node& node, Color color);
