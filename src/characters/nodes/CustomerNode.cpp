/*
 * Links a customer to its factory record, reports view changes to the factory and creates the main
 * bubble when it is first asked for. The emoji bubble and the other bubble are placed along with
 * it.
 */
#include "characters/nodes/CustomerNode.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"

REGISTER(CustomerNode)

void CustomerNode::OnCreate(const std::string& insId, const Ref<Node>& roleIns) {
  Base::OnCreate(insId, roleIns);
  customerArgs = GameFactoryMgr::CustomerFactory->GetCustomerNodeByInsID(insId);
  cusFsmSystem = MakeShared<CustomerFSMSystem>(this);
}

void CustomerNode::OnViewChanged(EGameView from) {
  // Without a record, as before OnCreate, there is nothing to move.
  if (customerArgs) GameFactoryMgr::CustomerFactory->MoveToView(customerArgs, from);
}

void CustomerNode::Dispose() { GameFactoryMgr::CustomerFactory->DestroyCusGroup(insId()); }

const Ref<Cus_Bubbles>& CustomerNode::bubblesNode() {
  if (!m_BubblesNodeIns) {
    m_BubblesNodeIns = m_BubblesNodePre.Instantiate(m_BubblesNodeContent)->GetComponent<Cus_Bubbles>();
    // SetBubbleNodePos passes over a bubble that does not exist yet, so a new one has to be placed
    // here.
    PlaceBubble(m_BubblesNodeIns, m_BubbleOffset);
  }
  return m_BubblesNodeIns;
}

ECus_BubblesType CustomerNode::CurCusBubbleType() const {
  return m_BubblesNodeIns ? m_BubblesNodeIns->curBubbleType() : ECus_BubblesType::NoBubble;
}

void CustomerNode::HideCusBubble() {
  if (m_BubblesNodeIns) m_BubblesNodeIns->HideBubble();
}

void CustomerNode::SetBubbleNodePos() {
  Base::SetBubbleNodePos();
  PlaceBubble(m_BubblesNodeIns, m_BubbleOffset);
  PlaceBubble(m_OtherBubbleNode, m_OtherBubbleOffset);
}
