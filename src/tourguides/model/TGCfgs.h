#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

// Knowledge, eloquence and stamina.
ENUM(ETGPropertyType, Property1, Property2, Property3)
ENUM(ETGTags, ShowInTGMap, CanRecruit, OpenUp)

// One level of a guide: its properties, and what it takes to get there.
struct TGLevelItem {
  std::string FID;
  std::string ID;
  int64_t Level = 0;
  int64_t ExpCount = 0;
  int64_t Property1 = 0;
  int64_t Property2 = 0;
  int64_t Property3 = 0;
  int64_t TouristLimit = 0;
  int64_t Power = 0;
  std::vector<std::string> MapIDs;
  int64_t VideoFixCoin = 0;  // percent of the experience from which an ad may top up the rest
  std::vector<GoodsItem> PerTouristAward;
  std::vector<GoodsItem> UpLvConsume;
  std::vector<Condition> UpLvCond;
  FIELDS(FID, ID, Level, ExpCount, Property1, Property2, Property3, TouristLimit, Power, MapIDs, VideoFixCoin,
         PerTouristAward, UpLvConsume, UpLvCond)

  int64_t GetProperty(ETGPropertyType type) const;
  int64_t GetTGScore() const;
};

// A tour guide: one of the player's, or a rival.
struct TGCfgsItem {
  std::string ID;
  std::string RoleID;
  std::vector<std::string> Tags;  // ETGTags
  std::string RarityID;
  std::string GoodAtSpotType;
  std::vector<std::string> ShopConvertChats;
  std::vector<std::string> SprintChats;
  std::vector<std::string> StartChats;
  std::vector<std::string> NormalChats;
  std::vector<Shared<TGLevelItem>> TGLevel;
  FIELDS(ID, RoleID, Tags, RarityID, GoodAtSpotType, ShopConvertChats, SprintChats, StartChats, NormalChats, TGLevel)

  bool HasTag(ETGTags tag) const;
  Shared<TGLevelItem> GetCfgByLevel(int64_t level) const;
  int64_t GetMaxLevel() const;
  // The goods spent to reach a level, experience first; none for a level without a row.
  std::vector<GoodsItem> GetTargetLvConsume(int64_t level) const;
  // The level exists, the bag can pay for it, and its conditions hold.
  bool CanReachLevel(int64_t level) const;
  // The goods id of this guide's fragments.
  std::string GetCorrespondDebrisID() const { return "goods_guide_" + ID; }
  // Whether the guide can be recruited from fragments now.
  bool CheckCanCompound() const;
};

class TGCfgs : public BaseCfgs<TGCfgsItem> {
 public:
  std::vector<Shared<TGCfgsItem>> GetCfgByTag(ETGTags tag) const;
  static std::string ConvertETGPropertyTypeTypeToStr(ETGPropertyType type);
  static std::string GetTGPropertyTypeIconRes(ETGPropertyType type);

 protected:
  void DoAfterConfigLoaded() override { InitCfgByTag(); }

 private:
  void InitCfgByTag();

  OrderedMap<ETGTags, std::vector<Shared<TGCfgsItem>>> m_RowsByTag;
};

DECLARE_TABLE(TGCfgs)
