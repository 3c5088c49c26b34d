/*
 * Decides a drag's direction once, when it begins, and treats the later events of that drag by it.
 */
#include "ui/widgets/UIDragEventPass.h"

REGISTER(UIDragEventPass)

void UIDragEventPass::OnBeginDrag(const PointerEvent& event) {
  m_BeginDragDirection =
      std::abs(event.delta.x) > std::abs(event.delta.y) ? Direction::Horizontal : Direction::Vertical;
  Pass(&DragHandler::OnBeginDrag, event);
}

void UIDragEventPass::Pass(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (m_BeginDragDirection == m_direction) return;
  const Ref<Node> receiver = FindHandlerNode<DragHandler>(parent);
  // This node can itself be the handler found; sending to it would call Pass again without end.
  if (receiver != node()) SendPointerEvent(receiver, method, event);
}
