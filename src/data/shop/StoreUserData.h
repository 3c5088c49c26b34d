#pragma once

#include "data/BaseUserData.h"

// One of today's offers; ShopExcCfgs::GetItem(FID, ID) describes it.
struct StoreUserDataExcArgs {
  // Uses up `num` exchanges, or as many as are left.
  bool Remaining(int num);

  std::string FID;
  std::string ID;
  int RemainingExcCount = 0;
  FIELDS(FID, ID, RemainingExcCount)
};

// Today's exchange lists and the ad awards taken today. Both renew when they are first asked for on a later day.
class StoreUserData : public BaseUserData {
 public:
  using Slots = std::vector<Shared<StoreUserDataExcArgs>>;

  void KeepTimesBehind(int64_t now) override;

  // The list of a type of ShopExcCfgs; empty for any other type. Both lists are always drawn together.
  Slots GetStoreExcData(const std::string& type, bool isForce = false);
  bool IsAdsAwardGet(const std::string& id);
  void SetAdsAwardGet(const std::string& id);

  int lastGenDay = 0;
  Slots excDailyData;
  Slots excGTData;
  int lastAdsDay = 0;
  OrderedMap<std::string, bool> adsGetDic;
  DERIVED_FIELDS(BaseUserData, lastGenDay, excDailyData, excGTData, lastAdsDay, adsGetDic)

 private:
  void DrawLists();
};

DECLARE_RECORD(StoreUserData)
