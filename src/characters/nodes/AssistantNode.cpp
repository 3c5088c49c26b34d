/*
 * Ties an assistant to its factory record and multiplies its speed by named factors. OnCreate has
 * to run before any walk, since the target position is stored in that record. Adding or removing a
 * factor recomputes the speed at once, and that calculation calls back into SpeedBufferFactor.
 */
#include "characters/nodes/AssistantNode.h"

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/Collections.h"

REGISTER(AssistantNode)

void AssistantNode::OnCreate(const std::string& insId, const Ref<Node>& roleIns) {
  Base::OnCreate(insId, roleIns);
  assistantArgs = GameFactoryMgr::AssistantFactory->GetAssistantNodeByInsID(insId);
  assistantFsmSystem = MakeShared<AssistantFSMSystem>(this);
}

void AssistantNode::Dispose() { GameFactoryMgr::AssistantFactory->DestroyAssistant(insId()); }

float AssistantNode::GetTargetMoveSpeedBuffer(const std::string& key) const {
  return _TryGetValueSafely(m_MoveSpeedBufferDic, key);
}

void AssistantNode::AddMoveSpeedBuffer(const std::string& key, float value) {
  m_MoveSpeedBufferDic[key] = value;
  UpdateRealitySpeed();
}

void AssistantNode::RemoveMoveSpeedBuffer(const std::string& key) {
  m_MoveSpeedBufferDic.erase(key);
  UpdateRealitySpeed();
}

// Factors of 1.5 and 0.8 give 1.2; with none the product is 1 and changes nothing.
float AssistantNode::SpeedBufferFactor() const {
  float product = 1;
  for (const auto& [key, factor] : m_MoveSpeedBufferDic) product *= factor;
  return product;
}

void AssistantNode::SetBubbleNodePos() {
  Base::SetBubbleNodePos();
  PlaceBubble(m_BubblesNode, m_BubbleOffset);
}
