/*
 * Builds an assistant from two templates, a common agent that carries the AssistantNode and a
 * figure chosen by the role's config, and files its record under an instance id. Lookups and
 * removal go through that one map. The agent template is loaded in the constructor alone, so after
 * Clear this object makes no more assistants.
 */
#include "characters/factories/AssistantFactory.h"

#include "core/AssetBundleMgr.h"
#include "core/Collections.h"
#include "data/GameDataMgr.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/RoleCfgs.h"

namespace {

Template LoadTemplate(const std::string& name) {
  return AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::character, name);
}

}  // namespace

AssistantFactory::AssistantFactory() : agentAssistantAStarPrefab(LoadTemplate("Agent_Assistant_AStar")) {}

void AssistantFactory::Clear() {
  // The map is emptied before the first node is destroyed, so a lookup made during the destruction
  // finds nothing.
  for (const auto& [insId, record] : std::exchange(allAssistantGroupD, {})) {
    if (record->ins) DestroyImmediate(record->ins->node());
  }
  agentAssistantAStarPrefab = {};
}

Shared<AssistantArgs> AssistantFactory::SpawnAssistantNode(const std::string& cfgId, EGameView view) {
  const auto saved = GameDataMgr::_AssistantUserData()->GetAssistantData(cfgId);
  // A saved entry is not enough: at level 0 the assistant counts as not hired.
  if (!saved || saved->lv <= 0) return nullptr;
  const auto row = GameDataMgr::AssistantCfgs()->GetConfig(cfgId);
  const auto role = row ? GameDataMgr::RoleCfgs()->GetConfig(row->RoleID) : nullptr;
  const Template figure = role ? LoadTemplate(role->PrefabRes) : Template();
  if (!figure || !agentAssistantAStarPrefab) return nullptr;

  const auto record = MakeShared<AssistantArgs>();
  record->cfgId = cfgId;
  record->ins = agentAssistantAStarPrefab.Instantiate()->GetComponent<AssistantNode>();
  record->ins->node()->SetName(fmt::format("[{}_{}_{}]", cfgId, role->ID, record->insId));
  // Filed before OnCreate, so the id can already be looked up while the node sets itself up.
  allAssistantGroupD[record->insId] = record;
  record->ins->OnCreate(record->insId, figure.Instantiate());
  record->ins->boneNode->m_CharacterSkin->ChangeSkin(role->CostumeIDs);
  record->ins->SetCurView(view);
  return record;
}

Shared<AssistantArgs> AssistantFactory::GetAssistantNodeByInsID(const std::string& insId) const {
  return _TryGetValueSafely(allAssistantGroupD, insId);
}

Shared<AssistantArgs> AssistantFactory::GetAssistantNodeByCfgID(const std::string& cfgId) const {
  for (const auto& [insId, record] : allAssistantGroupD) {
    // A record whose node is gone is passed over, so a later one with the same cfgId can still be
    // found.
    if (record->cfgId == cfgId && record->ins) return record;
  }
  return nullptr;
}

void AssistantFactory::DestroyAssistant(const std::string& insId) {
  // The node retires while its record is still filed. An unknown id changes nothing.
  DestroyTargetNode(GetAssistantNodeByInsID(insId));
  allAssistantGroupD.erase(insId);
}

void AssistantFactory::DestroyTargetNode(const Shared<AssistantArgs>& record) {
  if (!record || !record->ins) return;
  record->ins->Retire();
  record->ins->assistantFsmSystem->SetState(EAssistantFSMID::Dispose);
}
