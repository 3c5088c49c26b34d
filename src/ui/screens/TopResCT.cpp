/*
 * Lifts the bar by letting its own Canvas override the sorting, and drops it back when a UI change
 * arrives and UIMgr has no popup left. LiftAbovePopups reaches the bar through m_Ins and does
 * nothing while that is empty.
 */
#include "ui/screens/TopResCT.h"

#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "engine/ui/Canvas.h"
#include "ui/UIEvents.h"
#include "ui/UIMgr.h"

REGISTER(TopResCT)

void TopResCT::LiftAbovePopups() {
  if (m_Ins) m_Ins->ChangeTopGroupOrder(kAbovePopups);
}

bool TopResCT::IsLifted() { return canvas()->overrideSorting; }

void TopResCT::ChangeTopGroupOrder(int order) {
  const Ref<Canvas> own = canvas();
  own->overrideSorting = true;
  own->sortingLayer = SortingLayer::UI;
  own->sortingOrder = order;
}

void TopResCT::RecoverTopGroupOrder() { canvas()->overrideSorting = false; }

void TopResCT::OnEnabled() {
  m_Ins = this;
  MEventCentre::AddListener(MEventType::OnUIChangedArgs, Bind(this, &TopResCT::OnUIChanged));
}

void TopResCT::OnDisabled() {
  MEventCentre::RemoveListener(MEventType::OnUIChangedArgs, Bind(this, &TopResCT::OnUIChanged));
  // If another bar was enabled before this one is disabled, m_Ins already points to that one and
  // must stay.
  if (m_Ins == this) m_Ins = nullptr;
}

Ref<Canvas> TopResCT::canvas() { return node()->GetOrAddComponent<Canvas>(); }

void TopResCT::OnUIChanged(const OnUIChangedArgs&) {
  if (!UIMgr::Instance()->HaveAnyPop()) RecoverTopGroupOrder();
}
