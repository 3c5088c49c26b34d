#pragma once

#include "characters/bubbles/Assistant_Bubbles.h"
#include "characters/nodes/CharacterNode.h"

class AssistantNode;

// The factory's record of one assistant in the scene.
struct AssistantArgs : Object {
  std::string insId = HashText();
  std::string cfgId;
  Vector3 targetPos;
  Ref<AssistantNode> ins;
};

// A member of staff.
class AssistantNode : public CharacterNode {
  COMPONENT(AssistantNode, CharacterNode, m_DoubleFX, m_BubblesNode)

 public:
  void OnCreate(const std::string& insId, const Ref<Node>& roleIns) override;
  EEquipUserType equipUserType() const override { return EEquipUserType::Assistant; }
  void Dispose() override;

  const Ref<Node>& doubleFX() const { return m_DoubleFX; }
  const Ref<Assistant_Bubbles>& bubblesNode() const { return m_BubblesNode; }

  // Named factors on the speed; 0 for a key that is not there.
  float GetTargetMoveSpeedBuffer(const std::string& key) const;
  void AddMoveSpeedBuffer(const std::string& key, float value);
  void RemoveMoveSpeedBuffer(const std::string& key);

  Shared<AssistantFSMSystem> assistantFsmSystem;
  Shared<AssistantArgs> assistantArgs;

 private:
  Vector3& TargetPos() const override { return assistantArgs->targetPos; }
  float SpeedBufferFactor() const override;
  void SetBubbleNodePos() override;

  Ref<Node> m_DoubleFX;
  Ref<Assistant_Bubbles> m_BubblesNode;
  std::map<std::string, float> m_MoveSpeedBufferDic;
};
