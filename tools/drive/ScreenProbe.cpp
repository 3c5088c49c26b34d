/*
 * Works out from one draw order which nodes show, where a tap would get through to them and what
 * stands in the way. Clipped cuts a world rectangle down to its shown part in screen units; the
 * visibility checks and the places to try are built on it. FindReach samples points in those
 * places and asks ObstacleAt about each, and Tappables and Describe repeat that search over the
 * draw order. The order is read together with live nodes and the camera, so the answers hold only
 * while these still agree with it.
 */
#include "drive/ScreenProbe.h"

#include "engine/input/PointerEvents.h"
#include "engine/input/TapSelector.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

namespace {

// Serves both for the alpha of a draw entry and, in Describe, for the colour of the text itself.
constexpr float kFaintestAlpha = 0.01f;
// Where a rectangle is tried on each axis, the middle first.
constexpr float kSamples[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

bool IsScreen(const Node& node) {
  return node.Name().starts_with("Window_") || node.Name().starts_with("Pop_") ||
         node.Name().starts_with("Notification_");
}

bool AreRelated(const Ref<Node>& a, const Ref<Node>& b) { return a->IsChildOf(b) || b->IsChildOf(a); }

// Short enough to read, and usable as a target: its screen or else its parent, its table cell, and itself.
std::string ShortName(const Ref<Node>& node) {
  // Built from the inside out, with each cell or screen on the way up put in front. A node Buy in
  // the cell Row with index 3 of Window_Shop becomes "Window_Shop/Row[3]/Buy"; the nodes between
  // are left out.
  std::string name;
  for (Ref<Node> each = node; each; each = each->Parent()) {
    const auto cell = each->GetComponent<TableViewCell>();
    if (each != node && !cell && !IsScreen(*each)) continue;
    name = each->Name() + (cell ? fmt::format("[{}]", cell->Index()) : "") + (name.empty() ? "" : "/") + name;
    if (IsScreen(*each)) return name;
  }
  // Reached only when there is no screen above. If no cell was found either, the name is still the
  // bare node name and the parent is added to tell it from others.
  return name == node->Name() && node->Parent() ? node->Parent()->Name() + "/" + name : name;
}

std::string Quoted(const Text& text) {
  std::string plain = text.PlainText();
  std::ranges::replace(plain, '\n', ' ');
  return '"' + plain + '"';
}

std::string LabelOf(const Ref<Node>& node) {
  for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) {
    if (!text->text.empty()) return " " + Quoted(*text);
  }
  return "";
}

}  // namespace

Rect ScreenProbe::OnScreen(const Rect& world) { return Camera::ScreenToWorldTransform().Inverse().Bounds(world); }

Rect ScreenProbe::Clipped(const Ref<Node>& node, const Rect& world) const {
  const DrawOrder::Entry* entry = m_Order.EntryOf(node);
  // A node without an entry in the draw order is treated like one that is too faint: nothing of it
  // shows.
  if (!entry || entry->alpha < kFaintestAlpha) return {};
  const Rect shown = world.Intersection(entry->clip).Intersection(Camera::VisibleRect());
  return shown.IsEmpty() ? Rect() : OnScreen(shown);
}

Rect ScreenProbe::VisibleRect(const Ref<Node>& node) const {
  if (!node->LocalRect().IsEmpty()) return Clipped(node, node->WorldRect());
  if (const auto area = node->GetComponent<TouchArea>()) return Clipped(node, area->WorldBounds());
  // A scene object has no rectangle; a speck at its position stands for it.
  const Vector2 speck(0.01f);
  // The speck needs some extent, since an empty box would be taken for invisible.
  return Clipped(node, node->LocalToWorld().Bounds({-speck, speck}));
}

bool ScreenProbe::IsVisible(const Ref<Node>& node) const {
  if (!node->ActiveInHierarchy()) return false;
  if (!VisibleRect(node).IsEmpty()) return true;
  // A node without a rectangle of its own shows if a child does. One whose rectangle is clipped
  // away does not, even if a child sticks out into view.
  return node->LocalRect().IsEmpty() &&
         std::ranges::any_of(node->Children(), [&](const Ref<Node>& child) { return IsVisible(child); });
}

std::vector<Rect> ScreenProbe::PlacesToTry(const Ref<Node>& node) const {
  std::vector<Rect> places;
  // The order matters, because FindReach settles for the first place that works: the node's own
  // rectangle, then touch areas, then graphics below it.
  if (!node->LocalRect().IsEmpty()) places.push_back(VisibleRect(node));
  // A part of a scene object is touched through the areas of the whole object, so they are
  // collected from the selectable above it if there is one.
  const auto selectable = node->GetComponentInParent<SceneSelectable>();
  for (const auto& area : (selectable ? selectable->node() : node)->GetComponentsInChildren<TouchArea>()) {
    places.push_back(Clipped(area->node(), area->WorldBounds()));
  }
  // Limits only the graphics, each of which may cost 25 sample points. Touch areas are added
  // regardless, and empty places still count here because they are erased afterwards.
  constexpr size_t kMostPlaces = 8;
  for (const auto& graphic : node->GetComponentsInChildren<Graphic>()) {
    if (places.size() >= kMostPlaces) break;
    if (graphic->raycastTarget && graphic->node() != node) places.push_back(VisibleRect(graphic->node()));
  }
  std::erase_if(places, [](const Rect& place) { return place.IsEmpty(); });
  return places;
}

std::string ScreenProbe::ObstacleAt(const Ref<Node>& node, Vector2 point) const {
  // Scene objects are asked first: a pick related to the node settles the matter before any
  // drawable is looked at.
  const Ref<SceneSelectable> picked = TapSelector::Pick(point, m_Order);
  if (picked && AreRelated(picked->node(), node)) return "";
  const std::vector<Ref<Drawable>> hits = m_Order.HitsAt(Camera::ScreenToWorld(point));
  if (hits.empty()) {
    if (picked) return "is covered by " + picked->node()->Path();
    const Ref<SceneSelectable> only = TapSelector::Target();
    return only ? "cannot be touched while only " + only->node()->Path() + " can" : "takes no touches";
  }
  const Ref<Node> hit = hits.front()->node();
  const Ref<Node> wanted = FindHandlerNode<ClickHandler>(node), reached = FindHandlerNode<ClickHandler>(hit);
  // A node that handles clicks itself must be the handler that the hit leads to, so a child with
  // its own handler is an obstacle. For other nodes a related hit is enough, and a text also
  // counts when the hit leads to the same handler, as with a label beside the image of one button.
  const bool ours = wanted == node
                        ? reached == node
                        : AreRelated(hit, node) || (wanted && reached == wanted && node->GetComponent<Text>());
  // A scene object can only be reached through the pick above, so for it a drawable that is hit
  // here is always in the way.
  return ours && !node->GetComponent<SceneSelectable>() ? "" : "is covered by " + hit->Path();
}

ScreenProbe::Reach ScreenProbe::FindReach(const Ref<Node>& node) const {
  std::string firstObstacle;
  // For a place at 100 200 that is 40 wide and 20 high, the first point is 120 210 and the next
  // 110 210. The obstacle reported is the one met first, at the middle of the first place.
  for (const Rect& place : PlacesToTry(node)) {
    for (const float y : kSamples) {
      for (const float x : kSamples) {
        const Vector2 point = place.min + place.Size() * Vector2(x, y);
        std::string obstacle = ObstacleAt(node, point);
        if (obstacle.empty()) return {point};
        if (firstObstacle.empty()) firstObstacle = std::move(obstacle);
      }
    }
  }
  // Every failed point leaves an obstacle, so this is empty only if there was no place to try.
  if (firstObstacle.empty()) firstObstacle = IsVisible(node) ? "takes no touches" : "is out of sight";
  return {std::nullopt, firstObstacle};
}

bool ScreenProbe::IsInteractable(const Ref<Node>& node) {
  const Ref<Node> handler = FindHandlerNode<ClickHandler>(node);
  const Ref<Selectable> control = handler ? handler->GetComponent<Selectable>() : nullptr;
  // Without a handler, or without a Selectable on it, nothing can be disabled, so the answer is
  // yes.
  return !control || control->IsInteractable();
}

std::vector<Ref<Node>> ScreenProbe::OpenScreens() const {
  std::vector<Ref<Node>> screens;
  for (const DrawOrder::Entry& entry : m_Order.Entries()) {
    // A node may have several entries in a row, one for each thing it draws; comparing with the
    // last screen keeps it from being listed again.
    if (IsScreen(*entry.node) && (screens.empty() || screens.back() != entry.node)) screens.emplace_back(entry.node);
  }
  return screens;
}

std::vector<Ref<Node>> ScreenProbe::Tappables() const {
  std::vector<Ref<Node>> nodes;
  const Node* previous = nullptr;
  for (const DrawOrder::Entry& entry : m_Order.Entries()) {
    if (std::exchange(previous, entry.node) == entry.node) continue;
    const Ref<Node> node = entry.node;
    if (HandlersOn<ClickHandler>(node).empty() && HandlersOn<SceneSelectable>(node).empty()) continue;
    if (IsInteractable(node) && FindReach(node).point) nodes.push_back(node);
  }
  return nodes;
}

std::string ScreenProbe::Describe() const {
  std::vector<std::string> screens, texts;
  for (const Ref<Node>& screen : OpenScreens()) screens.push_back(screen->Name());
  for (const DrawOrder::Entry& entry : m_Order.Entries()) {
    const auto* text = dynamic_cast<const Text*>(entry.drawable);
    if (text && !text->text.empty() && text->color.a >= kFaintestAlpha && IsVisible(entry.node)) {
      texts.push_back(Quoted(*text));
    }
  }
  std::string report =
      fmt::format("screens: {}\ntexts: {}\ntappable:\n", fmt::join(screens, ", "), fmt::join(texts, " "));
  for (const Ref<Node>& node : Tappables()) {
    // Tappables kept only nodes with a point, and the same search on the same snapshot finds it
    // again, so there is a value to dereference.
    const Vector2 point = *FindReach(node).point;
    report += fmt::format("  {}{} at {:.0f} {:.0f}\n", ShortName(node), LabelOf(node), point.x, point.y);
  }
  return report;
}
