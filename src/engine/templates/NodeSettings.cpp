/*
 * Reads a node's settings from template text and applies them to nodes. ReadNodeSettings parses
 * each known setting into a NodeLook, and ApplyNodeLook later turns its anchors, insets and hints
 * into calls on a node. Applying leaves the look unchanged, so one look can serve many nodes.
 */
#include "engine/templates/NodeSettings.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/reflection/Value.h"

namespace {

// "top-left", "bottom", "fill", "top-fill" (along the top edge), "fill-x", or four fractions.
struct Anchors {
  Vector2 min{0.5f}, max{0.5f};
};

bool ParseText(std::string_view text, Anchors& anchors) {
  if (const auto n = ParseNumbers(text); n && (n->size() == 2 || n->size() == 4)) {
    // Two numbers give a point, as the last pair is then also the first; four give min and max.
    anchors = {{(*n)[0], (*n)[1]}, {(*n)[n->size() - 2], n->back()}};
    return true;
  }
  anchors = {};
  bool fill = false;
  for (const std::string& word : SplitText(text, '-')) {
    if (word == "left" || word == "right") {
      anchors.min.x = anchors.max.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      anchors.min.y = anchors.max.y = word == "top";
    } else if (word == "fill") {
      fill = true;
    } else if (word != "center" && word != "x" && word != "y") {
      return false;
    }
  }
  // Fill stretches only an axis still at the middle: "top-fill" has y at 1, so just x becomes 0 to
  // 1. In "fill-x" the ending keeps y at 0.5.
  for (int axis = 0; fill && axis < 2; ++axis) {
    if (anchors.min[axis] != 0.5f || text.ends_with(axis == 0 ? "-y" : "-x")) continue;
    anchors.min[axis] = 0;
    anchors.max[axis] = 1;
  }
  return true;
}

// One number, "vertical horizontal", or "top right bottom left".
struct Margins {
  Vector2 low, high;
};

bool ParseText(std::string_view text, Margins& margins) {
  const auto numbers = ParseNumbers(text);
  if (!numbers || numbers->empty() || 4 % numbers->size() != 0) return false;
  // The index wraps around, so "8 16" gives 8 for top and bottom and 16 for right and left.
  const auto side = [&](size_t index) { return (*numbers)[index % numbers->size()]; };
  margins = {{side(3), side(2)}, {side(1), side(0)}};
  return true;
}

struct NodeSettings {
  bool active = true;
  std::optional<bool> ignoreLayout;
  Vector2 pos, scale{1};
  float z = 0, rotation = 0;
  std::optional<Anchors> anchor;
  std::optional<Vector2> pivot, size;
  Margins inset;
  LayoutHints hints;

  void ListFields(auto& list) {
    list.Add("active, ignoreLayout, pos, z, scale, rotation, anchor, pivot, size, inset", active, ignoreLayout, pos, z,
             scale, rotation, anchor, pivot, size, inset);
    list.Add("width, height, minWidth, minHeight, maxWidth, maxHeight, grow", hints.width, hints.height, hints.minWidth,
             hints.minHeight, hints.maxWidth, hints.maxHeight, hints.grow);
  }

  // Works on a copy, as it folds the insets into the position.
  void ApplyTo(Node& node) const {
    NodeSettings applied = *this;
    applied.Apply(node);
  }

 private:
  void Apply(Node& node) {
    const Anchors anchors = anchor.value_or(Anchors());
    const Vector2 origin = pivot.value_or((anchors.min + anchors.max) * 0.5f);
    Vector2 sizeDelta = glm::max(Vector2(hints.width, hints.height), 0.0f);
    for (int axis = 0; axis < 2; ++axis) {
      // On a stretched axis the insets decide the size and shift the position. Insets of 10 low
      // and 30 high with the pivot at 0.5 give a size delta of -40 and a shift of -10, which
      // leaves exactly those gaps.
      if (anchors.min[axis] == anchors.max[axis]) continue;
      sizeDelta[axis] = -(inset.low[axis] + inset.high[axis]);
      pos[axis] += glm::mix(inset.low[axis], -inset.high[axis], origin[axis]);
    }
    // Unless ignoreLayout is given, naming an anchor is enough to set the ignore hint.
    hints.ignore = ignoreLayout.value_or(anchor.has_value());
    node.SetAnchors(anchors.min, anchors.max);
    node.SetPivot(origin);
    node.SetSizeDelta(sizeDelta);
    // This sets the depth but also works out an anchored position, so the real one has to be set
    // after it.
    node.SetLocalPosition(Vector3(0, 0, z));
    node.SetAnchoredPosition(pos);
    node.SetLocalScale(Vector3(scale, 1));
    node.SetLocalRotation(rotation);
    // Comes after SetSizeDelta, which can overwrite the width and height hints with values clamped
    // at zero.
    node.SetHints(hints);
    node.SetActive(active);
  }
};

}  // namespace

struct NodeLook {
  NodeSettings values;
  bool plain = true;  // Sets nothing of the node: a node just made already looks so.
};

bool IsNodeSetting(std::string_view name) {
  static NodeSettings sample;
  static const FieldList* fields = new FieldList(ValueOf(sample).Fields());
  return static_cast<bool>(fields->Find(name));
}

Shared<const NodeLook> ReadNodeSettings(const std::vector<PlannedSetting>& settings) {
  auto look = MakeShared<NodeLook>();
  NodeSettings& values = look->values;
  const FieldList fields = ValueOf(values).Fields();
  for (const auto& [name, text, place] : settings) {
    const Value field = fields.Find(name);
    // A name that is no field here is passed over without an error.
    if (field) look->plain = false;
    const bool hugs = text == "auto" && (name == "width" || name == "height");
    if (field && !field.Parse(hugs ? fmt::to_string(LayoutHints::kAuto) : text)) {
      throw TemplateError(place, fmt::format("bad value {}=\"{}\"", name, text));
    }
    if (name == "size") {
      // Size also fills both hints, so where size and width are both given, the later one decides
      // the width.
      values.hints.width = values.size->x;
      values.hints.height = values.size->y;
    }
  }
  return look;
}

void ApplyNodeLook(const NodeLook& look, Node& node) {
  if (!look.plain) look.values.ApplyTo(node);
}
