#pragma once

#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"

struct AssistantLVsItem;
struct HallEquipLV;

// What the next level of a facility or an assistant asks of the player.
struct LevelOffer {
  // Nothing without a row: the top level has no next.
  static std::optional<LevelOffer> Of(const Shared<HallEquipLV>& row);
  static std::optional<LevelOffer> Of(const Shared<AssistantLVsItem>& row);

  GoodsItem Money() const { return {GoodsID::ID_Money, price}; }
  // The money, then the further goods.
  std::vector<GoodsItem> Cost() const;
  // The one cost that a card has room for: the first that the bag lacks, else the first that is not 0.
  std::optional<GoodsItem> LeadingCost() const;

  bool IsUnlocked() const;
  bool IsAffordable() const;
  // True when only money is short, and by so little that an ad may pay the rest.
  bool CheckAdFillBtnCanShow() const;

  // These two float the reason over the screen when they refuse. Paying takes all or nothing.
  bool RequireUnlocked() const;
  static bool Pay(const std::vector<GoodsItem>& cost);

  int64_t level = 0;
  int64_t price = 0;
  int64_t topUpPercent = 0;
  std::vector<Condition> conditions;
  std::vector<GoodsItem> goods;
};
