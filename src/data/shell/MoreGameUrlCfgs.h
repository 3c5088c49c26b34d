#pragma once

#include "data/BaseCfgs.h"

// One other game. Open its link with Host::OpenUrl.
struct MoreGameUrlItem {
  std::string FID;
  std::string PKID;
  std::string GameName;     // a language key
  std::string IconResName;  // in the bundle "moregameicon"
  std::string Url;
  FIELDS(FID, PKID, GameName, IconResName, Url)
};

// The games on offer, store by store.
struct MoreGameUrlCfgsItem {
  std::string ID;
  std::string Dis;
  std::vector<Shared<MoreGameUrlItem>> GGPlay, IOS_Overseas, IOS_CN, TapTap;
  FIELDS(ID, Dis, GGPlay, IOS_Overseas, IOS_CN, TapTap)
};

// The links of the more-games page.
class MoreGameUrlCfgs : public BaseCfgs<MoreGameUrlCfgsItem> {
 public:
  // The first row's TapTap list, wherever the game was installed from.
  std::vector<Shared<MoreGameUrlItem>> GetAllMoreGameUrlItems() const;
};

DECLARE_TABLE(MoreGameUrlCfgs)
