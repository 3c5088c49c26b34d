#pragma once

struct RoleCfgsItem;

// The kind of a customer, which decides the table that describes it.
ENUM(ECusType, NormalCus, ExpatriatesCus, Role, SpecCus, QTEMission)

// A customer's entry in the album.
struct CusMapInfo {
  CusMapInfo(std::string cfgId, ECusType cusType);

  std::string m_CfgId;
  ECusType m_CusType;
  Shared<RoleCfgsItem> m_RoleCfg;  // only normal and special customers have one
};

// A first-time customer waiting to be introduced to the player.
struct NewCusComeInfo {
  std::string m_CfgId;
  ECusType m_CusType = ECusType::NormalCus;
};
