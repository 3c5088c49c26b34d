#pragma once

#include "data/BaseCfgs.h"

// The look and name of a character, shared by customers, assistants, guides and story speakers.
struct RoleCfgsItem {
  std::string ID;
  std::string NameID;
  std::string Describe;
  std::string Sex;
  std::string HeadIconRes;
  std::string IconRes;
  std::string PrefabRes;
  std::vector<std::string> CostumeIDs;
  std::string PaintingRes;
  FIELDS(ID, NameID, Describe, Sex, HeadIconRes, IconRes, PrefabRes, CostumeIDs, PaintingRes)
};

class RoleCfgs : public BaseCfgs<RoleCfgsItem> {
 public:
  // Whether two roles look alike: as many costumes, and each of A's among B's. Not symmetric when A repeats one.
  bool CheckRoleConsumeIsSame(const std::string& roleAID, const std::string& roleBID) const;
};

DECLARE_TABLE(RoleCfgs)
