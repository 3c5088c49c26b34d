#include "characters/factories/CustomerFactory.h"

#include "characters/customers/CusBehavData.h"
#include "core/AssetBundleMgr.h"
#include "core/Collections.h"
#include "core/CoroutineMgr.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/scene/hall/Slot_ViewHall_Entry.h"
#include "hall/scene/hall/View_Hall.h"
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "hall/scene/street/View_Main.h"
#include "progression/model/ExpatriatesCfgs.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/StoryChatCfgs.h"
#include "ui/views/ViewMgr.h"

namespace {

constexpr const char* kRoutineName = "CustomerFactory";
constexpr float kStepSeconds = 0.5f;
constexpr int kStepsBetweenEvictions = 120;
constexpr int64_t kSpriteKeepSeconds = 60;

// Empty without a row. An ordinary or special customer counts as met from now on.
std::string MeetAndFindRoleId(const std::string& cfgId, ECusType type) {
  const auto met = GameDataMgr::_CustomerUserData();
  switch (type) {
    case ECusType::NormalCus: {
      const auto row = GameDataMgr::CustomerCfgs()->GetConfig(cfgId);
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
      return cfgId;
  }
  return "";
}

std::vector<ChangeSkinInfo> CostumesOfUnlockedCustomers() {
  std::vector<ChangeSkinInfo> parts;
  for (const auto& [id, customer] : GameDataMgr::_CustomerUserData()->cusUserD()) {
    const auto row = customer->isUnlock() ? GameDataMgr::CustomerCfgs()->GetConfig(id) : nullptr;
    const auto role = row ? GameDataMgr::RoleCfgs()->GetConfig(row->RoleID) : nullptr;
    if (role) std::ranges::copy(GameDataMgr::CostumeCfgs()->GetChangeSkinInfo(role->CostumeIDs), back_inserter(parts));
  }
  return parts;
}

using Customer = Ref<CustomerNode>;
using OnSpawn = CustomerFactory::OnSpawn;

constexpr const char* kPlayerRole = "Role_3020";
constexpr EGameView kStreet = EGameView::View_Main, kHall = EGameView::View_Hall;

// A customer whose view is not open is destroyed.
bool HasPlaceToBe(const Customer& customer) {
  if (!customer) return false;
  if (ViewMgr::Instance()->Find(EnumName(customer->curView))) return true;
  Destroy(customer->node());
  return false;
}

// What to do with a customer that has just been made.
OnSpawn StartIn(ECustomerFSMID state, OnSpawn place, OnSpawn onSpawn = {}) {
  return [=](const Customer& customer) {
    if (!HasPlaceToBe(customer)) return;
    place(customer);
    customer->cusFsmSystem->SetState(state);
    onSpawn(customer);
  };
}

void PlaceInStreet(const Customer& customer, Vector3 position) {
  customer->SetTargetStartPos(position, ViewMgr::Instance()->Find<View_Main>()->characterContent());
}

void PlaceAtStreetEnd(const Customer& customer) {
  PlaceInStreet(customer, Slot_ViewMain_SpawnCharacter::Find()->SelectStartPoint());
}

void PlaceAtHallEntry(const Customer& customer) {
  const auto hall = ViewMgr::Instance()->Find<View_Hall>();
  const auto entry = hall->FindSlot<Slot_ViewHall_Entry>(ESlotViewHall::Entry);
  customer->SetTargetStartPos(entry->entryPoint()->Position(), hall->characterContent());
}

bool StartSpecialBehaviour(const Customer& customer) {
  const auto row = GameDataMgr::SpecCustomerCfgs()->GetConfig(customer->customerArgs->m_CusCfgId);
  if (!ParseEnum<ESpecCusBehavType>(row->SpecCusBehavType)) {
    Log::w("类型转换失败:" + row->SpecCusBehavType);
    customer->Dispose();
    return false;
  }
  customer->cusFsmSystem->SetState(row->SpecCusBehavType);
  return true;
}

}  // namespace

CustomerFactory::CustomerFactory() {
  agentCusAStarPrefab = GetRoleRes("Agent_Cus_AStar");
  CharacterSkin::spriteCache = this;
  CoroutineMgr::Instance()->AddCoroutine(kRoutineName, ServeRequests(this));
}

void CustomerFactory::Clear() {
  CoroutineMgr::Instance()->RemoveCoroutine(kRoutineName);
  waiteSpawnCusInfos.clear();
  for (const auto& [insId, record] : std::exchange(allCusGroupD, {})) {
    if (record->m_Ins) DestroyImmediate(record->m_Ins->node());
  }
  Destroy(std::exchange(m_RolePoolContent, nullptr));
  m_RolePoolDic.clear();
  m_RolePreDic.clear();
  allCharacterSkinResInfoD.clear();
  agentCusAStarPrefab = {};
}

Routine CustomerFactory::ServeRequests(Ref<CustomerFactory> factory) {
  for (int64_t step = 1; factory; ++step) {
    if (step % kStepsBetweenEvictions == 0) factory->EvictUnusedSprites();
    if (!factory->waiteSpawnCusInfos.empty()) {
      const WaiteSpawnCusInfo request = std::move(factory->waiteSpawnCusInfos.front());
      factory->waiteSpawnCusInfos.pop_front();
      // One customer that fails must not stop all who come after.
      Guarded(kRoutineName, [&] { factory->Serve(request); });
    }
    co_await WaitSeconds(kStepSeconds);
  }
}

void CustomerFactory::SpawnCusNode(const std::string& cfgId, ECusType cusType, EGameView view, ECusSource source,
                                   OnSpawn onSpawn, bool immediately) {
  WaiteSpawnCusInfo request{cfgId, view, cusType, source, std::move(onSpawn)};
  if (immediately) return Serve(request);
  waiteSpawnCusInfos.push_back(std::move(request));
}

void CustomerFactory::Serve(const WaiteSpawnCusInfo& request) { request.m_OnSpawn(MakeCustomer(request)); }

Ref<CustomerNode> CustomerFactory::MakeCustomer(const WaiteSpawnCusInfo& request) {
  if (!agentCusAStarPrefab) return nullptr;
  const std::string roleId = MeetAndFindRoleId(request.m_CfgID, request.m_CusType);
  const auto role = roleId.empty() ? nullptr : GameDataMgr::RoleCfgs()->GetConfig(roleId);
  const Ref<Node> figure = role ? GetRoleFromPool(role->PrefabRes) : nullptr;
  if (!figure) return nullptr;

  const auto customer = agentCusAStarPrefab.Instantiate()->GetComponent<CustomerNode>();
  const auto record = MakeShared<CustomerArgs>(request.m_CfgID, roleId, request.m_CusType, customer, request.m_Source);
  customer->node()->SetName(fmt::format("[{}_{}_{}]", request.m_CfgID, roleId, record->m_InsId));
  allCusGroupD[record->m_InsId] = record;
  customer->OnCreate(record->m_InsId, figure);
  customer->boneNode->m_CharacterSkin->ChangeSkin(role->CostumeIDs);
  customer->SetCurView(request.m_View);
  return customer;
}

Shared<CustomerArgs> CustomerFactory::GetCustomerNodeByInsID(const std::string& insId) const {
  return _TryGetValueSafely(allCusGroupD, insId);
}

std::vector<Ref<CustomerNode>> CustomerFactory::GetTargetViewCus(EGameView view) {
  std::vector<Ref<CustomerNode>> customers;
  for (auto entry = allCusGroupD.begin(); entry != allCusGroupD.end();) {
    const Ref<CustomerNode> customer = entry->second->m_Ins;
    if (customer && customer->curView == view) customers.push_back(customer);
    entry = customer ? std::next(entry) : allCusGroupD.erase(entry);
  }
  return customers;
}

int CustomerFactory::GetTargetViewCusBubbleCount(EGameView view, ECus_BubblesType type) const {
  return static_cast<int>(std::ranges::count_if(allCusGroupD, [&](const auto& entry) {
    const Ref<CustomerNode>& customer = entry.second->m_Ins;
    return customer && customer->curView == view && customer->CurCusBubbleType() == type;
  }));
}

void CustomerFactory::DestroyCusGroup(const std::string& insId) {
  DestroyTargetNode(GetCustomerNodeByInsID(insId));
  allCusGroupD.erase(insId);
}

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
  if (cusType == ECusType::NormalCus) boneNode->m_CharacterSkin->ClearAllSkinInfo();
  figure->SetActive(false);
  figure->SetParent(rolePoolContent(), false);
  ResetLocalTransform(figure);
}

const Ref<Node>& CustomerFactory::rolePoolContent() {
  if (!m_RolePoolContent) m_RolePoolContent = Node::Create("RolePoolContent");
  return m_RolePoolContent;
}

Routine CustomerFactory::IPreLoadCusSkin() {
  for (const ChangeSkinInfo& part : CostumesOfUnlockedCustomers()) {
    if (part.resName.empty() || allCharacterSkinResInfoD.contains(part.resName)) continue;
    AssetBundleMgr::Instance()->LoadSpriteAsync(
        part.abName, part.resName,
        Bind(this, [this, name = part.resName](Sprite sprite) { SetSkinSprite(name, sprite); }));
    co_await NextFrame();
  }
}

Sprite CustomerFactory::GetSkinSprite(const std::string& resName) {
  const auto found = allCharacterSkinResInfoD.find(resName);
  if (found == allCharacterSkinResInfoD.end()) return {};
  found->second.m_LastUseTime = TimeHelper::GetServerTime();
  return found->second.m_Sp;
}

void CustomerFactory::SetSkinSprite(const std::string& resName, const Sprite& sprite) {
  if (sprite) allCharacterSkinResInfoD[resName] = {sprite, TimeHelper::GetServerTime()};
}

void CustomerFactory::EvictUnusedSprites() {
  const int64_t now = TimeHelper::GetServerTime();
  std::erase_if(allCharacterSkinResInfoD,
                [now](const auto& entry) { return now - entry.second.m_LastUseTime > kSpriteKeepSeconds; });
}

// The factory's entry points: where each kind of customer appears, and the state that it starts in.
void CustomerFactory::SpawnWanderCus_Main(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                          bool immediately) {
  if (cusId.empty()) return;
  SpawnCusNode(cusId, ECusType::NormalCus, kStreet, source, StartIn(ECustomerFSMID::OutSideWander, {}, onSpawn),
               immediately);
}

void CustomerFactory::SpawnTravelCus_Main(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                          bool immediately) {
  if (cusId.empty()) return;
  SpawnCusNode(cusId, ECusType::NormalCus, kStreet, source,
               StartIn(ECustomerFSMID::EnterTravelBuild, &PlaceAtStreetEnd, onSpawn), immediately);
}

void CustomerFactory::SpawnGoStationCus_Main(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                             bool immediately) {
  if (cusId.empty()) return;
  const auto place = [](const Customer& customer) {
    PlaceInStreet(customer, Slot_ViewMain_TravelDoor::Find()->customerDeal()->entryPoint()->Position());
    const auto data = MakeShared<GoToStationData>(customer->customerArgs);
    data->SetIsTryEntrustMission(true);
    customer->customerArgs->AddBehavDataInFirst(data);
  };
  SpawnCusNode(cusId, ECusType::NormalCus, kStreet, source, StartIn(ECustomerFSMID::GoToStation, place, onSpawn),
               immediately);
}

void CustomerFactory::SpawnStoryCus_Main(const std::string& storyId, OnSpawn onSpawn, bool immediately) {
  const auto story = GameDataMgr::StoryChatCfgs()->GetConfig(storyId);
  if (!story) return;
  const auto place = [storyId](const Customer& customer) {
    PlaceAtStreetEnd(customer);
    customer->customerArgs->SetBehavData(CustomerArgs::m_StoryCfgId, storyId);
  };
  SpawnCusNode(StoryChatCfgs::TryReplaceCurPlayerRoleID(story->SendRoleID, kPlayerRole), ECusType::Role, kStreet,
               ECusSource::None, StartIn(ECustomerFSMID::StoryChat, place, onSpawn), immediately);
}

void CustomerFactory::SpawnSpecCus(const std::string& specCusId, OnSpawn onSpawn, bool immediately) {
  if (specCusId.empty()) return;
  const auto start = [onSpawn](const Customer& customer) {
    onSpawn(HasPlaceToBe(customer) && StartSpecialBehaviour(customer) ? customer : nullptr);
  };
  SpawnCusNode(specCusId, ECusType::SpecCus, kStreet, ECusSource::None, start, immediately);
}

void CustomerFactory::SpawnCustomer_Hall(const std::string& cusId, OnSpawn onSpawn, bool immediately) {
  if (cusId.empty()) return;
  const auto place = [](const Customer& customer) {
    PlaceAtHallEntry(customer);
    customer->customerArgs->AddBehavDataInFirst(TraveHallConsumeData::WithRandomCount(customer->customerArgs));
  };
  SpawnCusNode(cusId, ECusType::NormalCus, kHall, ECusSource::None,
               StartIn(ECustomerFSMID::TraveHallConsume, place, onSpawn), immediately);
}

void CustomerFactory::SpawnTravelCus_Hall(const std::string& cusId, OnSpawn onSpawn, ECusSource source,
                                          bool immediately) {
  if (cusId.empty()) return;
  SpawnCusNode(cusId, ECusType::NormalCus, kHall, source,
               StartIn(ECustomerFSMID::GoToHallCounter, &PlaceAtHallEntry, onSpawn), immediately);
}

void CustomerFactory::SpawnExpatriateCus_Hall(const std::string& expatriateId, bool immediately) {
  if (expatriateId.empty()) return;
  SpawnCusNode(expatriateId, ECusType::ExpatriatesCus, kHall, ECusSource::None,
               StartIn(ECustomerFSMID::Expatriates, &PlaceAtHallEntry), immediately);
}

void CustomerFactory::SpawnQTEMissionCus_Hall(bool immediately) {
  if (Tuning<ProgressionTuning>()->QTEMissionRoleID.empty()) return;
  SpawnCusNode(Tuning<ProgressionTuning>()->QTEMissionRoleID, ECusType::QTEMission, kHall, ECusSource::None,
               StartIn(ECustomerFSMID::QTEMission, &PlaceAtHallEntry), immediately);
}
