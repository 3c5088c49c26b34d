/*
 * Extends the common character with a customer's record, state machine and further bubbles. The
 * base class calls the private overrides for the target position, bubble placement and view
 * changes, so they work on the record and bubbles held here.
 */
#pragma once

#include "characters/bubbles/Cus_Bubbles.h"
#include "characters/bubbles/Other_Bubbles.h"
#include "characters/nodes/CharacterNode.h"
#include "characters/nodes/CustomerArgs.h"
#include "engine/templates/Template.h"

// Anybody in the street or the hall who is not staff.
class CustomerNode : public CharacterNode {
  COMPONENT(CustomerNode, CharacterNode, m_BubblesNodeContent, m_BubblesNodePre, m_OtherBubbleNode, m_OtherBubbleOffset)

 public:
  void OnCreate(const std::string& insId, const Ref<Node>& roleIns) override;
  EEquipUserType equipUserType() const override { return EEquipUserType::Customer; }
  void Dispose() override;

  // Made on first use.
  const Ref<Cus_Bubbles>& bubblesNode();
  // These two do not make it.
  ECus_BubblesType CurCusBubbleType() const;
  void HideCusBubble();
  const Ref<Other_Bubbles>& otherBubbleNode() const { return m_OtherBubbleNode; }

  Shared<CustomerFSMSystem> cusFsmSystem;
  Shared<CustomerArgs> customerArgs;

 private:
  // Reads through the record, so OnCreate has to have found one before the character is placed or
  // sent anywhere.
  Vector3& TargetPos() const override { return customerArgs->m_TargetPos; }
  void SetBubbleNodePos() override;
  void OnViewChanged(EGameView from) override;

  Ref<Node> m_BubblesNodeContent;
  Template m_BubblesNodePre;
  // Null until bubblesNode() is first called; until then the bubble type reads as NoBubble.
  Ref<Cus_Bubbles> m_BubblesNodeIns;
  Ref<Other_Bubbles> m_OtherBubbleNode;
  Vector3 m_OtherBubbleOffset;
};
