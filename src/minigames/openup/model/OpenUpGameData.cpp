/*
 * Fills the open-up game's records from configuration and user data. A round gets its rival when
 * it is made and the player's guide later, through SetOwnTG. The lookups pass a missing guide on
 * as null instead of failing.
 */
#include "minigames/openup/model/OpenUpGameData.h"

#include "data/GameDataMgr.h"
#include "data/ParseEnumText.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "worldmap/model/TAStoreCfgs.h"

namespace {

Shared<RoleCfgsItem> RoleOf(const Shared<TGCfgsItem>& guide) {
  return guide ? GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID) : nullptr;
}

Shared<TGRarityCfgsItem> RarityOf(const Shared<TGCfgsItem>& guide) {
  return guide ? GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID) : nullptr;
}

}  // namespace

// The row must not be null; a rival missing from the configuration leaves null fields.
Shared<CompeteDataArgs> CompeteDataArgs::Make(int roundIndex, const Shared<RouteTGCfgs>& row, ETGPropertyType drawn) {
  auto round = MakeShared<CompeteDataArgs>();
  round->m_RoundIndex = roundIndex;
  round->m_RouteTgCfg = row;
  // The raw text is kept because IsFixedCompeteType parses it again; the resolved type alone can't
  // tell a drawn property from a configured one.
  round->m_CfgCompeteType = row->TGPropertyType;
  round->m_CompeteType = ParseEnumText<ETGPropertyType>(row->TGPropertyType).value_or(drawn);
  round->m_OtherTgCfg = GameDataMgr::TGCfgs()->GetConfig(row->TGID);
  round->m_OtherTGLevelItem = round->m_OtherTgCfg ? round->m_OtherTgCfg->GetCfgByLevel(row->TGLv) : nullptr;
  round->m_OtherRoleCfg = RoleOf(round->m_OtherTgCfg);
  return round;
}

bool CompeteDataArgs::IsFixedCompeteType() const {
  return ParseEnumText<ETGPropertyType>(m_CfgCompeteType).has_value();
}

void CompeteDataArgs::SetOwnTG(const Shared<TGCfgsItem>& guide, const Shared<TGLevelItem>& level,
                               const Shared<RoleCfgsItem>& role) {
  m_OwnTgCfg = guide;
  m_OwnTGLevelItem = level;
  m_OwnRoleCfg = role;
}

void SelectTGDataArgs::SetTG(const Shared<TGCfgsItem>& guide, const Shared<TGUserDataArgs>& record) {
  m_TGCfg = guide;
  m_TGUserData = record;
  // Emptying clears guide, record and level but leaves the old role and rarity, so readers ask
  // IsEmpty first.
  m_TGLevelItem = guide && record ? guide->GetCfgByLevel(record->lv()) : nullptr;
  if (guide && record) {
    m_RoleCfg = RoleOf(guide);
    m_TGRarityCfgsItem = RarityOf(guide);
  }
}

// The level, role and rarity are read through m_TGCfg, so it must stay declared before them.
WaiteSelectTGDataArgs::WaiteSelectTGDataArgs(const Shared<TGUserDataArgs>& record)
    : m_TGCfg(GameDataMgr::TGCfgs()->GetConfig(record->id())),
      m_TGLevelItem(m_TGCfg ? m_TGCfg->GetCfgByLevel(record->lv()) : nullptr),
      m_RoleCfg(RoleOf(m_TGCfg)),
      m_TGRarityCfgsItem(RarityOf(m_TGCfg)),
      m_TGUserData(record) {}
