#pragma once

#include <deque>
#include <map>

#include "characters/nodes/CustomerNode.h"
#include "core/LinkedMap.h"

// Makes and removes every customer. Requests are served two a second, unless they are immediate. Figures are pooled,
// and costume sprites are kept for everybody who wears them.
class CustomerFactory : public Object, public ISkinSpriteCache {
 public:
  using OnSpawn = Action<const Ref<CustomerNode>&>;

  CustomerFactory();
  Routine Init() { return IPreLoadCusSkin(); }
  // Loads the costumes of the customers in the album, one part a frame.
  Routine IPreLoadCusSkin();
  // The customers vanish without leaving their states, whose records may be gone by now.
  void Clear();

  // Makes a customer that is neither placed nor in a state. `onSpawn` gets an empty Ref when that fails.
  void SpawnCusNode(const std::string& cfgId, ECusType cusType, EGameView view, ECusSource source, OnSpawn onSpawn,
                    bool immediately);

  // These place the customer and start it off. They ignore an empty id, and call `onSpawn` only with a customer. The
  // hall's crowd defines them (hall/crowd/CustomerFactoryEntries.cpp), since it knows the places and the states.
  void SpawnWanderCus_Main(const std::string& cusId, OnSpawn onSpawn = {}, ECusSource source = ECusSource::None,
                           bool immediately = false);
  void SpawnTravelCus_Main(const std::string& cusId, OnSpawn onSpawn = {}, ECusSource source = ECusSource::None,
                           bool immediately = false);
  void SpawnGoStationCus_Main(const std::string& cusId, OnSpawn onSpawn = {}, ECusSource source = ECusSource::None,
                              bool immediately = false);
  void SpawnStoryCus_Main(const std::string& storyId, OnSpawn onSpawn = {}, bool immediately = false);
  // Also calls `onSpawn`, with an empty Ref, when nobody could be made.
  void SpawnSpecCus(const std::string& specCusId, OnSpawn onSpawn = {}, bool immediately = false);
  // Somebody who comes only to shop.
  void SpawnCustomer_Hall(const std::string& cusId, OnSpawn onSpawn = {}, bool immediately = false);
  void SpawnTravelCus_Hall(const std::string& cusId, OnSpawn onSpawn = {}, ECusSource source = ECusSource::None,
                           bool immediately = false);
  void SpawnExpatriateCus_Hall(const std::string& expatriateId, bool immediately = false);
  void SpawnQTEMissionCus_Hall(bool immediately = false);

  // Null when there is none.
  Shared<CustomerArgs> GetCustomerNodeByInsID(const std::string& insId) const;
  // Oldest first.
  std::vector<Ref<CustomerNode>> GetTargetViewCus(EGameView view);
  // Lists the customer of `record` under the view it is in now, no longer under `from`.
  void MoveToView(const Shared<CustomerArgs>& record, EGameView from);
  int GetTargetViewCusBubbleCount(EGameView view, ECus_BubblesType type) const;

  void DestroyCusGroup(const std::string& insId);
  void DestroyTargetNode(const Shared<CustomerArgs>& record);

  // Empty when there is no such template.
  Template GetRoleRes(const std::string& resName);
  Ref<Node> GetRoleFromPool(const std::string& resName);
  void RecycleToPool(ECusType cusType, const std::string& resName, const Ref<CharacterBoneNode>& boneNode);
  const Ref<Node>& rolePoolContent();

  Sprite GetSkinSprite(const std::string& resName) override;
  void SetSkinSprite(const std::string& resName, const Sprite& sprite) override;

  LinkedMap<std::string, Shared<CustomerArgs>> allCusGroupD;

 private:
  struct WaiteSpawnCusInfo {
    std::string m_CfgID;
    EGameView m_View;
    ECusType m_CusType;
    ECusSource m_Source;
    OnSpawn m_OnSpawn;
  };
  struct SpriteInfo {
    Sprite m_Sp;
    int64_t m_LastUseTime = 0;
  };

  static Routine ServeRequests(Ref<CustomerFactory> factory);
  void Serve(const WaiteSpawnCusInfo& request);
  Ref<CustomerNode> MakeCustomer(const WaiteSpawnCusInfo& request);
  void EvictUnusedSprites();

  std::deque<WaiteSpawnCusInfo> waiteSpawnCusInfos;
  Template agentCusAStarPrefab;
  Ref<Node> m_RolePoolContent;
  std::map<std::string, Template> m_RolePreDic;
  std::map<std::string, std::deque<Ref<Node>>> m_RolePoolDic;
  std::unordered_map<std::string, SpriteInfo> allCharacterSkinResInfoD;
  // Every customer of `allCusGroupD` under the view it is in, in the order they were made, so that asking for one
  // view's crowd goes through that view alone.
  std::map<EGameView, std::map<uint64_t, Shared<CustomerArgs>>> m_ByView;
  uint64_t m_Made = 0;
};
