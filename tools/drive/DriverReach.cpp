// How the driver gets its finger to a target: by waiting, and by dragging lists.

#include "drive/Driver.h"
#include "drive/ScreenProbe.h"
#include "engine/input/Pointer.h"
#include "engine/ui/TableView.h"

namespace {

// A screen that is still opening gets this long before lists are searched for a target that is not there.
constexpr double kSearchAfterSeconds = 2;
constexpr int kMostDrags = 200;
constexpr int kMostSettleFrames = 120;
constexpr float kLongestDragPerView = 0.7f;
constexpr float kShortestDrag = 4 * Pointer::kDragThreshold;

struct Attempt {
  std::optional<Vector2> point;
  bool ready = false;  // It would react, too.
  std::string obstacle = "is not there";
};

Attempt TryToReach(const std::vector<Ref<Node>>& nodes) {
  Attempt attempt;
  if (nodes.empty()) return attempt;
  const ScreenProbe probe;
  for (const Ref<Node>& node : nodes) {
    const ScreenProbe::Reach reach = probe.FindReach(node);
    if (node == nodes.front()) attempt.obstacle = reach.obstacle;
    if (reach.point && ScreenProbe::IsInteractable(node)) return {reach.point, true};
    if (!attempt.point) attempt.point = reach.point;
  }
  return attempt;
}

}  // namespace

bool Driver::TryTap(const TapTarget& target) {
  const Attempt attempt = target.Point() ? Attempt{target.Point(), true} : TryToReach(target.Find());
  if (attempt.ready) PressAt(*attempt.point, kTapSeconds);
  return attempt.ready;
}

// A control that never becomes interactable is tapped all the same, as a player may.
Vector2 Driver::Reach(const TapTarget& target) {
  if (target.Point()) return *target.Point();
  bool searched = false;
  int drags = 0;
  for (double waited = 0;;) {
    const std::vector<Ref<Node>> nodes = target.Find();
    const Attempt attempt = TryToReach(nodes);
    if (attempt.ready || (attempt.point && waited >= kPatienceSeconds)) return *attempt.point;
    if (waited >= kPatienceSeconds) throw DriveFailure(target.Name() + " " + attempt.obstacle);

    const auto scrollTowards = [&](const Ref<Node>& node) { return node && ScrollTowards(node); };
    if (!attempt.point && drags < kMostDrags && std::ranges::any_of(nodes, scrollTowards)) {
      ++drags;
    } else if (nodes.empty() && waited >= kSearchAfterSeconds && !std::exchange(searched, true)) {
      SearchTables(target);
    } else {
      constexpr int kFramesBetweenTries = 3;
      Step(kFramesBetweenTries);
      waited += kFramesBetweenTries * Frame::kVirtualSeconds;
    }
  }
}

Vector2 Driver::Locate(const TapTarget& target) {
  if (target.Point()) return *target.Point();
  for (double waited = 0; waited < kPatienceSeconds; waited += Frame::kVirtualSeconds, Step()) {
    for (const Ref<Node>& node : target.Find()) {
      if (const Rect place = ScreenProbe().VisibleRect(node); !place.IsEmpty()) return place.Center();
    }
  }
  throw DriveFailure(target.Name() + " is not in sight");
}

// Drags the first list around the node that keeps its middle out of sight.
bool Driver::ScrollTowards(const Ref<Node>& node) {
  const Vector2 middle = ScreenProbe::OnScreen(node->WorldRect()).Center();
  for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
    const auto list = above->GetComponent<ScrollView>();
    if (!list) continue;
    const Rect view = ScreenProbe::OnScreen(above->WorldRect());
    const Axis axis = list->ScrollAxis();
    if (middle[axis] > view.min[axis] && middle[axis] < view.max[axis]) continue;
    const float away = (middle - view.Center())[axis];
    if (DragList(list, axis == kAxisY ? -away : away)) return true;
  }
  return false;
}

// A table has no cells for what is out of sight, so each is leafed through: to its end, then back to its start.
void Driver::SearchTables(const TapTarget& target) {
  for (const Ref<TableView>& table : Node::SceneRoot().GetComponentsInChildren<TableView>()) {
    for (const float distance : {Host::kScreenHeight, -Host::kScreenHeight}) {
      for (int drags = 0; drags < kMostDrags && table && DragList(table, distance); ++drags) {
        if (!target.Find().empty()) return;
      }
    }
  }
}

// Scrolls on by up to that distance. False when the list is covered or goes no further.
bool Driver::DragList(const Ref<ScrollView>& list, float distance) {
  const float before = list->Offset();
  const bool atEnd = distance > 0 ? before >= list->MaxOffset() - 1 : before <= 1;
  if (!list->IsActiveAndEnabled() || (atEnd && list->movement != ScrollMovement::Free)) return false;

  const Rect view = ScreenProbe().VisibleRect(list->node());
  const Axis axis = list->ScrollAxis();
  const float length = std::min(std::max(std::abs(distance), kShortestDrag), view.Size()[axis] * kLongestDragPerView);
  Vector2 half;
  half[axis] = std::copysign(length, axis == kAxisY ? distance : -distance) / 2;
  const Ref<Node> touched = Pointer::Raycast(view.Center() - half);
  if (length < kShortestDrag || !touched || !touched->IsChildOf(list->node())) return false;

  Drag(view.Center() - half, view.Center() + half);
  for (int frames = 0; frames < kMostSettleFrames && list && list->IsMoving(); ++frames) Step();
  return list && list->Offset() != before;
}
