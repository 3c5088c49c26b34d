#pragma once

#include "characters/nodes/AssistantNode.h"
#include "engine/templates/Template.h"

// Makes and removes the staff.
class AssistantFactory : public Object {
 public:
  AssistantFactory();
  // The assistants vanish without leaving their states, whose records may be gone by now.
  void Clear();

  // Null for somebody who is not hired. The caller places `ins` and gives it a state.
  Shared<AssistantArgs> SpawnAssistantNode(const std::string& cfgId, EGameView view);
  // Null when there is none.
  Shared<AssistantArgs> GetAssistantNodeByInsID(const std::string& insId) const;
  Shared<AssistantArgs> GetAssistantNodeByCfgID(const std::string& cfgId) const;
  void DestroyAssistant(const std::string& insId);
  void DestroyTargetNode(const Shared<AssistantArgs>& record);

  OrderedMap<std::string, Shared<AssistantArgs>> allAssistantGroupD;

 private:
  Template agentAssistantAStarPrefab;
};
