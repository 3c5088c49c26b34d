#include "ui/widgets/CustomerProgress.h"

#include "ui/widgets/MyLineDrawer.h"

REGISTER(CustomerProgress)

void CustomerProgress::SetValue(float newValue) {
  m_value = Clamp01(newValue);
  // Measured afresh and in this node's space, so that it also holds while the screen is being scaled or moved.
  std::vector<Vector2> path;
  float totalDis = 0;
  for (const Ref<Node>& point : points) {
    const Vector2 place(node()->InverseTransformPoint(point->Position()));
    if (!path.empty()) totalDis += glm::distance(path.back(), place);
    path.push_back(place);
  }

  std::vector<Vector2> covered;
  float remaining = totalDis * m_value;
  if (remaining > 0) covered.push_back(path.front());
  for (size_t i = 1; i < path.size() && remaining > 0; ++i) {
    covered.push_back(MoveTowards(path[i - 1], path[i], remaining));
    remaining -= glm::distance(path[i - 1], path[i]);
  }
  line->SetPointer(std::move(covered));
}
