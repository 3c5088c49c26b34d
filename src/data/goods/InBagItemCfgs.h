#pragma once

#include "data/BaseCfgs.h"
#include "data/TextList.h"

ENUM(EInBagItemType, Nil, Materials, Consumables, Currency, Prop, Debris, Souvenir)

// One kind of goods: its texts, its pictures and its limits.
struct InBagItemCfgsItem {
  std::string ID;
  std::string NameID;
  std::string DescriptionID;
  int64_t IsShowUI = 0;  // 1: listed in the warehouse
  std::string ABName;    // the bundle of the icon
  std::string IconResName;
  std::string BorderResName;
  std::string BgResName;
  std::string TagResName;
  std::string BorderColor;
  std::string BgColor;
  std::string PrefabName;
  int64_t DefaultAmount = 0;
  int64_t MaxNumber = 0;  // up to where it refills by itself; below 1: no ceiling
  std::string ItemType;   // an EInBagItemType
  std::string AffectDescriptionID;
  std::string AccessDescriptionID;
  int64_t TotalCount = 0;  // the most the bag holds; below 1: no limit
  TextList SingleValue;    // for a guide's fragment: the guide's id
  FIELDS(ID, NameID, DescriptionID, IsShowUI, ABName, IconResName, BorderResName, BgResName, TagResName, BorderColor,
         BgColor, PrefabName, DefaultAmount, MaxNumber, ItemType, AffectDescriptionID, AccessDescriptionID, TotalCount,
         SingleValue)

  bool IsDebris() const { return ItemType == "Debris"; }
  bool IsTGDebris() const { return IsDebris() && ID.starts_with("goods_guide_TG"); }
  bool IsOmnipotentTGDebris() const { return ID.starts_with("goods_guide_OmnipotentTG"); }
  bool IsSouvenir() const { return ItemType == "Souvenir"; }

  // MaxNumber and TotalCount, with the largest number for "none".
  int64_t RefillLimit() const;
  int64_t StorageLimit() const;
};

// Every goods the bag can hold.
class InBagItemCfgs : public BaseCfgs<InBagItemCfgsItem> {
 public:
  // Unlike GetConfig, these log an error for an unknown id, and then give nothing or 0.
  Shared<InBagItemCfgsItem> GetDataById(const std::string& id) const;
  std::string GetItemNameID(const std::string& id) const;
  std::string GetItemIconRes(const std::string& id) const;
  int64_t GetTotalMaxAmount(const std::string& id) const;

  // In file order.
  const Rows& GetDataByIDPreFix(const std::string& prefix);

 private:
  std::map<std::string, Rows> preFixItemD;
};

DECLARE_TABLE(InBagItemCfgs)
