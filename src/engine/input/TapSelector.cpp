/*
 * Turns finger presses into selections, releases and taps on scene objects. Pick finds the object
 * whose touch area lies foremost under a screen position; Dispatch selects it, then follows the
 * press over later frames until the finger lifts or is cancelled. Both read one shared state,
 * whose target, while set, shuts out every other object.
 */
#include "engine/input/TapSelector.h"

#include "engine/input/CallReceiver.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"

REGISTER(SceneSelectable)

namespace {

// A finger that strays further than this, in screen units, is swiping.
constexpr float kTapSlop = 30;

struct SelectorState {
  Ref<SceneSelectable> target, selected;
  Vector2 pressPosition;
  bool swiped = false;
} g_Selector;

// An area lies as far in front as its node's picture, or else as the foremost picture below it.
int PlaceOfArea(const Ref<Node>& node, const DrawOrder& order) {
  if (node->GetComponent<Drawable>()) return order.PlaceOf(node);
  const auto& entries = order.Entries();
  for (int place = static_cast<int>(entries.size()) - 1; place >= 0; --place) {
    if (entries[place].drawable && entries[place].node->IsChildOf(node)) return place;
  }
  return order.PlaceOf(node);
}

}  // namespace

void TapSelector::RestrictTo(const Ref<SceneSelectable>& target) { g_Selector.target = target; }

Ref<SceneSelectable> TapSelector::Target() { return g_Selector.target; }

Ref<SceneSelectable> TapSelector::Pick(Vector2 position) {
  return TouchArea::All().empty() ? nullptr : Pick(position, DrawOrder());
}

Ref<SceneSelectable> TapSelector::Pick(Vector2 position, const DrawOrder& order) {
  const Vector2 point = Camera::ScreenToWorld(position);
  Ref<SceneSelectable> best;
  std::pair bestPlace(-1, -1);
  for (const Ref<TouchArea>& area : TouchArea::All()) {
    if (!area || !area->Contains(point)) continue;
    const auto selectable = area->GetComponentInParent<SceneSelectable>();
    if (!selectable || !selectable->IsActiveAndEnabled()) continue;
    // The target wins before the clip and cover tests below, which is how it is reached through
    // UI.
    if (selectable == g_Selector.target) return selectable;
    const DrawOrder::Entry* entry = order.EntryOf(area->node());
    if (g_Selector.target || !entry || !entry->clip.Contains(point)) continue;
    // The picture's place decides and the node's own breaks ties: (5, 2) beats (4, 9) but loses to
    // (5, 3).
    if (const std::pair place(PlaceOfArea(area->node(), order), order.PlaceOf(area->node())); place > bestPlace) {
      best = selectable;
      bestPlace = place;
    }
  }
  if (!best) return nullptr;
  // With the winning area at place 5, a picture at 7 that is not below the object's node blocks
  // the press.
  for (const Ref<Drawable>& hit : order.HitsAt(point)) {
    if (!hit->node()->IsChildOf(best->node()) && order.PlaceOf(hit->node()) > bestPlace.first) return nullptr;
  }
  return best;
}

void TapSelector::Dispatch(const Ref<SceneSelectable>& touched) {
  if (touched && touched->IsActiveAndEnabled()) {
    // Keeps the target but starts the press afresh, with swiped back at false.
    g_Selector = {g_Selector.target, touched, Input::PointerPosition()};
    touched->m_Selected = true;
    touched->onSelected.Invoke();
    return;
  }
  if (!g_Selector.selected) return;
  // Once set it stays: straying 40 units and coming back is still a swipe.
  g_Selector.swiped |= glm::distance(Input::PointerPosition(), g_Selector.pressPosition) > kTapSlop;
  if (!Input::FingerWentUp() && Input::Phase() != FingerPhase::Cancelled) return;

  const Ref<SceneSelectable> released = std::exchange(g_Selector.selected, nullptr);
  // OnDisabled clears the flag, so an object hidden during the press gets neither release nor tap.
  if (!std::exchange(released->m_Selected, false)) return;
  // Settled before the handlers run, since one may change the target.
  const bool tapped = released == g_Selector.target || (Input::FingerWentUp() && !g_Selector.swiped);
  released->onReleased.Invoke();
  if (tapped && released) released->onTap.Invoke();
  if (tapped && released) CallReceiver(released->node(), released->call);
}
