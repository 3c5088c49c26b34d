#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/effects/Affect.h"
#include "data/goods/GoodsItem.h"

ENUM(EViewEquipType, Outside, TravelHall)

// One level of a hall or street facility: how it looks, what it costs and what it adds.
struct HallEquipLV {
  std::string FID;
  std::string ID;
  int64_t Level = 0;
  std::string NameID;
  std::string DescriptionID;
  std::string ItemIcon;
  std::string ItemPrefab;
  int64_t Price = 0;
  int64_t VideoFixCoin = 0;  // percent of the price from which an ad may top up the rest
  int64_t DeliverSecond = 0;
  std::vector<Affect> Affects;
  std::vector<GoodsItem> BuyConsums;
  std::vector<Condition> BuyCond;
  FIELDS(FID, ID, Level, NameID, DescriptionID, ItemIcon, ItemPrefab, Price, VideoFixCoin, DeliverSecond, Affects,
         BuyConsums, BuyCond)
};

// A facility that the player buys and levels up.
struct ViewEquipCfgsItem {
  std::string ID;
  int64_t Sorting = 0;
  std::string UnlockDesID;
  std::string ViewEquipType;  // an EViewEquipType
  std::string DecType;        // its place: an ESlotViewHall or ESlotViewMain
  int64_t IsShowEquip = 0;
  int64_t IsDefault = 0;  // 1: owned from the start
  std::vector<Shared<HallEquipLV>> EquipLVs;
  FIELDS(ID, Sorting, UnlockDesID, ViewEquipType, DecType, IsShowEquip, IsDefault, EquipLVs)

  bool IsOutside() const { return ViewEquipType == "Outside"; }
  Shared<HallEquipLV> GetTargetLvCfg(int64_t level) const;
  int64_t GetMaxLv() const;
  // The effects of one kind from all levels up to and including `level`.
  std::vector<Affect> GetBeforTargetAffects(const std::string& affectType, int64_t level) const;
};

// The facilities of the hall and the street.
class ViewEquipCfgs : public BaseCfgs<ViewEquipCfgsItem> {
 public:
  std::vector<Shared<ViewEquipCfgsItem>> GetEquipByView(EViewEquipType view) const;
  // The id of the facility that stands at a place; empty, with an error, when there is none.
  std::string ConvertSlotTypeToID(const std::string& slotType) const;
  Shared<HallEquipLV> GetHallEquipLvByLvID(const std::string& levelId) const;

 protected:
  void DoAfterConfigLoaded() override;

 private:
  OrderedMap<std::string, std::vector<Shared<ViewEquipCfgsItem>>> m_RowsByView;
  OrderedMap<std::string, Shared<HallEquipLV>> m_LevelsById;
};

DECLARE_TABLE(ViewEquipCfgs)
