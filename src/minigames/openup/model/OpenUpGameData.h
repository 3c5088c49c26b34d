#pragma once

// What an open-up game keeps while it runs: its rounds, the line-up slots and the guides to choose from.

#include "engine/Engine.h"
#include "tourguides/model/TGCfgs.h"

struct RoleCfgsItem;
struct RouteTGCfgs;
struct TGRarityCfgsItem;
class TGUserDataArgs;

// One round: the rival and the property that it is fought on, and who played it for the player.
struct CompeteDataArgs {
  int m_RoundIndex = 0;  // from 1
  Shared<RouteTGCfgs> m_RouteTgCfg;
  std::string m_CfgCompeteType;  // as configured; not a property's name means one drawn at the start
  ETGPropertyType m_CompeteType = ETGPropertyType::Property1;
  Shared<TGCfgsItem> m_OtherTgCfg;
  Shared<TGLevelItem> m_OtherTGLevelItem;
  Shared<RoleCfgsItem> m_OtherRoleCfg;
  Shared<TGCfgsItem> m_OwnTgCfg;
  Shared<TGLevelItem> m_OwnTGLevelItem;
  Shared<RoleCfgsItem> m_OwnRoleCfg;
  int m_CompeteStatus = 0;  // OpenUpRules: not played, lost, won

  // Builds the round from its row; `drawn` stands in for a property that the row does not name.
  static Shared<CompeteDataArgs> Make(int roundIndex, const Shared<RouteTGCfgs>& row, ETGPropertyType drawn);
  // Whether the configured text names one of the three properties.
  bool IsFixedCompeteType() const;
  void SetOwnTG(const Shared<TGCfgsItem>& guide, const Shared<TGLevelItem>& level, const Shared<RoleCfgsItem>& role);
  void SetCompeteStatus(int status) { m_CompeteStatus = status; }
};

// One line-up slot. It is empty while it has no guide.
struct SelectTGDataArgs {
  int m_Index = 0;  // from 0
  Shared<TGCfgsItem> m_TGCfg;
  Shared<TGLevelItem> m_TGLevelItem;
  Shared<RoleCfgsItem> m_RoleCfg;
  Shared<TGRarityCfgsItem> m_TGRarityCfgsItem;
  Shared<TGUserDataArgs> m_TGUserData;
  bool m_IsSelect = false;   // chosen for the current round, or for an earlier one
  bool m_IsCompete = false;  // has played a round

  bool IsEmpty() const { return !m_TGCfg; }
  // Nulls empty the slot.
  void SetTG(const Shared<TGCfgsItem>& guide, const Shared<TGUserDataArgs>& record);
  void SetSelectStatus(bool isSelect) { m_IsSelect = isSelect; }
  void SetCompeteStatus(bool isCompete) { m_IsCompete = isCompete; }
};

// One recruited guide that can be put into a slot.
struct WaiteSelectTGDataArgs {
  explicit WaiteSelectTGDataArgs(const Shared<TGUserDataArgs>& record);

  Shared<TGCfgsItem> m_TGCfg;
  Shared<TGLevelItem> m_TGLevelItem;
  Shared<RoleCfgsItem> m_RoleCfg;
  Shared<TGRarityCfgsItem> m_TGRarityCfgsItem;
  Shared<TGUserDataArgs> m_TGUserData;
  bool m_IsSelect = false;  // sits in a slot

  void SetSelectStatus(bool isSelect) { m_IsSelect = isSelect; }
  int64_t GetProperty(ETGPropertyType type) const { return m_TGLevelItem ? m_TGLevelItem->GetProperty(type) : 0; }
};
