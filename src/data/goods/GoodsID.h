/*
 * Spells out the goods ids that code uses directly to find table rows and bag entries. They are
 * compared as exact text, so a change here must go along with the goods table and with the ids in
 * saved bags.
 */
#pragma once

// The goods that the rules ask for by name.
namespace GoodsID {
inline constexpr char ID_Money[] = "goods_money";
inline constexpr char ID_Diamond[] = "goods_diamond";
inline constexpr char ID_Leaflet[] = "goods_leaflet";
inline constexpr char ID_GuideFlag[] = "goods_guide_flag";
inline constexpr char ID_Ticket[] = "goods_ticket";
inline constexpr char ID_Goodfeeling[] = "goods_goodfeeling";
// The capital P is part of the id.
inline constexpr char ID_Popularity[] = "goods_Popularity";
inline constexpr char ID_TGEXP[] = "goods_guide_EXP";
inline constexpr char ID_Contract[] = "goods_contract";
inline constexpr char ID_BusTGroupPower[] = "goods_BusTGroup_Power";
inline constexpr char ID_BusTGroupGoodRate[] = "goods_BusTGroup_GoodRate";
inline constexpr char ID_ExplorePower[] = "goods_explore";
}  // namespace GoodsID
