/*
 * Turns spawn requests into customers: a request waits for a coroutine that takes one every half
 * second, or is served on the spot, and its callback gets the node or an empty Ref. A customer is
 * an agent instance joined to a figure from a pool or a template. Records are found by instance id
 * in allCusGroupD and by view in m_ByView, and removal has to keep the two in step. The object
 * also serves CharacterSkin as sprite cache, and the same coroutine drops sprites left unused.
 * After Clear it makes no more customers.
 */
#include "characters/factories/CustomerFactory.h"

#include "core/AssetBundleMgr.h"
#include "core/Collections.h"
#include "core/CoroutineMgr.h"
#include "core/EngineExtensions.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "progression/model/ExpatriatesCfgs.h"
#include "progression/model/ProgressionTuning.h"

namespace {

constexpr const char* kRoutineName = "CustomerFactory";
constexpr float kStepSeconds = 0.5f;
// At half a second a step, 120 steps put about a minute between two passes.
constexpr int kStepsBetweenEvictions = 120;
constexpr int64_t kSpriteKeepSeconds = 60;

// Empty without a row. An ordinary or special customer counts as met from now on.
std::string MeetAndFindRoleId(const std::string& cfgId, ECusType type) {
  const auto met = GameDataMgr::_CustomerUserData();
  switch (type) {
    case ECusType::NormalCus: {
      const auto row = GameDataMgr::CustomerCfgs()->GetConfig(cfgId);
      // Only an id with a config row is entered, and only once. This happens before the figure is
      // looked for, so a customer whose figure then proves missing still counts as met.
      if (row && !met->GetDataById(cfgId)) met->AddNewCus(cfgId);
      return row ? row->RoleID : "";
    }
    case ECusType::SpecCus: {
      const auto row = GameDataMgr::SpecCustomerCfgs()->GetConfig(cfgId);
      if (row && !met->GetSpecCusDataById(cfgId)) met->AddNewSpecCus(cfgId);
      return row ? row->RoleID : "";
    }
    case ECusType::ExpatriatesCus: {
      const auto row = GameDataMgr::ExpatriatesCfgs()->GetConfig(cfgId);
      return row ? row->RoleID : "";
    }
    case ECusType::Role:
    case ECusType::QTEMission:
      // For these types cfgId is the role id itself. Whether such a role exists is found out by
      // the lookup in MakeCustomer.
      return cfgId;
  }
  return "";
}

// Goes from customer row to role row to costume ids. A locked customer or a missing row adds
// nothing, and a part shared by several roles can occur more than once.
std::vector<ChangeSkinInfo> CostumesOfUnlockedCustomers() {
  std::vector<ChangeSkinInfo> parts;
  for (const auto& [id, customer] : GameDataMgr::_CustomerUserData()->cusUserD()) {
    const auto row = customer->isUnlock() ? GameDataMgr::CustomerCfgs()->GetConfig(id) : nullptr;
    const auto role = row ? GameDataMgr::RoleCfgs()->GetConfig(row->RoleID) : nullptr;
    if (role) std::ranges::copy(GameDataMgr::CostumeCfgs()->GetChangeSkinInfo(role->CostumeIDs), back_inserter(parts));
  }
  return parts;
}

}  // namespace

CustomerFactory::CustomerFactory() {
  agentCusAStarPrefab = GetRoleRes("Agent_Cus_AStar");
  // One cache serves all skins, so the factory built last is the one they use.
  CharacterSkin::spriteCache = this;
  CoroutineMgr::Instance()->AddCoroutine(kRoutineName, ServeRequests(this));
}

void CustomerFactory::Clear() {
  // The coroutine goes first, so that it serves nothing while the rest is taken apart. Requests
  // still waiting are dropped without a call to their callbacks.
  CoroutineMgr::Instance()->RemoveCoroutine(kRoutineName);
  waiteSpawnCusInfos.clear();
  m_ByView.clear();
  for (const auto& [insId, record] : std::exchange(allCusGroupD, {})) {
    if (record->m_Ins) DestroyImmediate(record->m_Ins->node());
  }
  // Pooled figures are children of this node and go with it, so their lists need only be cleared.
  // The null left behind lets rolePoolContent make a new node when asked.
  Destroy(std::exchange(m_RolePoolContent, nullptr));
  m_RolePoolDic.clear();
  m_RolePreDic.clear();
  allCharacterSkinResInfoD.clear();
  agentCusAStarPrefab = {};
}

Routine CustomerFactory::ServeRequests(Ref<CustomerFactory> factory) {
  // The condition is tested again after each wait, so the routine ends by itself once the factory
  // is gone.
  for (int64_t step = 1; factory; ++step) {
    if (step % kStepsBetweenEvictions == 0) factory->EvictUnusedSprites();
    if (!factory->waiteSpawnCusInfos.empty()) {
      // Taken off the queue before it is served, so a request that fails is not tried again and a
      // callback may queue new ones.
      const WaiteSpawnCusInfo request = std::move(factory->waiteSpawnCusInfos.front());
      factory->waiteSpawnCusInfos.pop_front();
      // One customer that fails must not stop all who come after.
      Guarded(kRoutineName, [&] { factory->Serve(request); });
    }
    co_await WaitSeconds(kStepSeconds);
  }
}

// An immediate request overtakes all that wait, and its callback has run by the time this returns.
// A queued callback runs later, so what it captures must last until then: with ten waiting, the
// last is served about 4.5 seconds after the first.
void CustomerFactory::SpawnCusNode(const std::string& cfgId, ECusType cusType, EGameView view, ECusSource source,
                                   OnSpawn onSpawn, bool immediately) {
  WaiteSpawnCusInfo request{cfgId, view, cusType, source, std::move(onSpawn)};
  if (immediately) return Serve(request);
  waiteSpawnCusInfos.push_back(std::move(request));
}

void CustomerFactory::Serve(const WaiteSpawnCusInfo& request) { request.m_OnSpawn(MakeCustomer(request)); }

Ref<CustomerNode> CustomerFactory::MakeCustomer(const WaiteSpawnCusInfo& request) {
  // Tested before a figure is fetched, since one taken from the pool and then not used would be
  // lost to it.
  if (!agentCusAStarPrefab) return nullptr;
  const std::string roleId = MeetAndFindRoleId(request.m_CfgID, request.m_CusType);
  const auto role = roleId.empty() ? nullptr : GameDataMgr::RoleCfgs()->GetConfig(roleId);
  const Ref<Node> figure = role ? GetRoleFromPool(role->PrefabRes) : nullptr;
  if (!figure) return nullptr;

  const auto customer = agentCusAStarPrefab.Instantiate()->GetComponent<CustomerNode>();
  const auto record = MakeShared<CustomerArgs>(request.m_CfgID, roleId, request.m_CusType, customer, request.m_Source);
  customer->node()->SetName(fmt::format("[{}_{}_{}]", request.m_CfgID, roleId, record->m_InsId));
  // MoveToView files a customer by this number and ignores a record that is not in allCusGroupD,
  // so both must be set before the node is given its view.
  record->m_Made = m_Made++;
  allCusGroupD[record->m_InsId] = record;
  customer->OnCreate(record->m_InsId, figure);
  customer->boneNode->m_CharacterSkin->ChangeSkin(role->CostumeIDs);
  customer->SetCurView(request.m_View);
  return customer;
}

Shared<CustomerArgs> CustomerFactory::GetCustomerNodeByInsID(const std::string& insId) const {
  return _TryGetValueSafely(allCusGroupD, insId);
}

// Customers whose figures are gone by now are dropped on the way, with their records.
std::vector<Ref<CustomerNode>> CustomerFactory::GetTargetViewCus(EGameView view) {
  std::vector<Ref<CustomerNode>> customers;
  const auto listed = m_ByView.find(view);
  if (listed == m_ByView.end()) return customers;
  for (auto entry = listed->second.begin(); entry != listed->second.end();) {
    const Shared<CustomerArgs>& record = entry->second;
    const Ref<CustomerNode> customer = record->m_Ins;
    // A living customer listed here but now in another view is left out of the result and keeps
    // its entry.
    if (customer && customer->curView == view) customers.push_back(customer);
    if (customer) {
      ++entry;
    } else {
      // The entry still holds the record, and with it the id used as key here, so it has to be
      // erased second.
      allCusGroupD.erase(record->m_InsId);
      entry = listed->second.erase(entry);
    }
  }
  return customers;
}

// Call it once the node's curView has changed, with the old view as `from`. The customer keeps its
// number: number 7 is listed between 5 and 9 in the new view, so the order of making holds there
// too. A record already removed is ignored and does not get listed again.
void CustomerFactory::MoveToView(const Shared<CustomerArgs>& record, EGameView from) {
  if (!record->m_Ins || !allCusGroupD.contains(record->m_InsId)) return;
  if (const auto listed = m_ByView.find(from); listed != m_ByView.end()) listed->second.erase(record->m_Made);
  m_ByView[record->m_Ins->curView].emplace(record->m_Made, record);
}

int CustomerFactory::GetTargetViewCusBubbleCount(EGameView view, ECus_BubblesType type) const {
  const auto listed = m_ByView.find(view);
  if (listed == m_ByView.end()) return 0;
  return static_cast<int>(std::ranges::count_if(listed->second, [&](const auto& entry) {
    // Customers whose nodes are gone are skipped but stay listed; GetTargetViewCus is what clears
    // them out.
    const Ref<CustomerNode>& customer = entry.second->m_Ins;
    return customer && customer->curView == view && customer->CurCusBubbleType() == type;
  }));
}

void CustomerFactory::DestroyCusGroup(const std::string& insId) {
  // This copy keeps the record alive after the map lets go of it, as its number is needed below.
  const Shared<CustomerArgs> record = GetCustomerNodeByInsID(insId);
  DestroyTargetNode(record);
  allCusGroupD.erase(insId);
  if (!record) return;
  // Erased from every view, so it does not matter which one lists it.
  for (auto& [view, listed] : m_ByView) listed.erase(record->m_Made);
}

// Retires the node but leaves the record in both maps; DestroyCusGroup removes it from them. The
// figure moves to the pool before the Dispose state is set, so by then it no longer hangs on the
// agent. Without a role row there is no pool name, and the figure stays where it is.
void CustomerFactory::DestroyTargetNode(const Shared<CustomerArgs>& record) {
  if (!record || !record->m_Ins) return;
  const Ref<CustomerNode> customer = record->m_Ins;
  const Ref<CharacterBoneNode> figure = customer->boneNode;
  customer->Retire();
  if (const auto role = GameDataMgr::RoleCfgs()->GetConfig(record->m_RoleId)) {
    RecycleToPool(record->m_CusType, role->PrefabRes, figure);
  }
  customer->cusFsmSystem->SetState(ECustomerFSMID::Dispose);
}

Template CustomerFactory::GetRoleRes(const std::string& resName) {
  return _TryGetOrNewDicValue(m_RolePreDic, resName, [&] {
    return AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::character, resName);
  });
}

Ref<Node> CustomerFactory::GetRoleFromPool(const std::string& resName) {
  // A pooled figure may have been destroyed meanwhile, so dead entries are thrown away until a
  // living one turns up. That one is returned still inactive and under the pool node.
  for (auto& pool = m_RolePoolDic[resName]; !pool.empty();) {
    const Ref<Node> pooled = pool.front();
    pool.pop_front();
    if (pooled) return pooled;
  }
  const Template figure = GetRoleRes(resName);
  return figure ? figure.Instantiate() : nullptr;
}

void CustomerFactory::RecycleToPool(ECusType cusType, const std::string& resName,
                                    const Ref<CharacterBoneNode>& boneNode) {
  if (!boneNode) return;
  const Ref<Node> figure = boneNode->node();
  m_RolePoolDic[resName].push_back(figure);
  // Other types keep their skin in the pool; MakeCustomer calls ChangeSkin on whatever figure it
  // gets.
  if (cusType == ECusType::NormalCus) boneNode->m_CharacterSkin->ClearAllSkinInfo();
  figure->SetActive(false);
  figure->SetParent(rolePoolContent(), false);
  // Clears what the last customer left in the local transform, so the next one does not inherit
  // it.
  ResetLocalTransform(figure);
}

const Ref<Node>& CustomerFactory::rolePoolContent() {
  if (!m_RolePoolContent) m_RolePoolContent = Node::Create("RolePoolContent");
  return m_RolePoolContent;
}

// Each costume costs well under a millisecond, so all of them are asked for at once: a frame apiece kept the curtain
// up for a second on a save with every customer met.
Routine CustomerFactory::IPreLoadCusSkin() {
  bool asked = false;
  for (const ChangeSkinInfo& part : CostumesOfUnlockedCustomers()) {
    if (part.resName.empty() || allCharacterSkinResInfoD.contains(part.resName)) continue;
    AssetBundleMgr::Instance()->LoadSpriteAsync(
        part.abName, part.resName,
        Bind(this, [this, name = part.resName](Sprite sprite) { SetSkinSprite(name, sprite); }));
    asked = true;
  }
  // Waits one frame, not for the loads to finish: sprites may still arrive afterwards through
  // SetSkinSprite.
  if (asked) co_await NextFrame();
}

Sprite CustomerFactory::GetSkinSprite(const std::string& resName) {
  const auto found = allCharacterSkinResInfoD.find(resName);
  if (found == allCharacterSkinResInfoD.end()) return {};
  // Each read renews the sprite's time, so one that is asked for at least once a minute is kept.
  found->second.m_LastUseTime = TimeHelper::GetServerTime();
  return found->second.m_Sp;
}

void CustomerFactory::SetSkinSprite(const std::string& resName, const Sprite& sprite) {
  // An empty sprite is not stored, so its name does not pass for loaded and can be asked for
  // again.
  if (sprite) allCharacterSkinResInfoD[resName] = {sprite, TimeHelper::GetServerTime()};
}

void CustomerFactory::EvictUnusedSprites() {
  const int64_t now = TimeHelper::GetServerTime();
  // Exactly 60 seconds of disuse is still kept, 61 is not. Storing counts as a use, so a preloaded
  // sprite that nobody asks for goes as well.
  std::erase_if(allCharacterSkinResInfoD,
                [now](const auto& entry) { return now - entry.second.m_LastUseTime > kSpriteKeepSeconds; });
}
