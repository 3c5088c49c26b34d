#pragma once

#include "data/goods/GoodsItem.h"

struct LuckyDrawAward;
struct RoleCfgsItem;
struct TGRarityCfgsItem;

// One result of a recruiting draw: a new guide, a guide's fragments or universal fragments.
struct TGRecruitInfo {
  TGRecruitInfo(Shared<LuckyDrawAward> award, bool isTG, bool isOmnipotent);

  bool m_IsTG = false;
  bool m_IsOmnipotent = false;
  std::string m_ID;  // the guide when m_IsTG, else the award's goods
  Shared<LuckyDrawAward> m_LuckyDrawAward;
};

// The diamond draws that recruit guides. Every draw saves the pity counter at once.
namespace TGRecruit {
using Awards = std::vector<Shared<LuckyDrawAward>>;
using Results = std::vector<TGRecruitInfo>;

// The award of one single draw: the fixed one when `awardId` names one, else drawn. Empty when nothing came.
Shared<LuckyDrawAward> DrawSolo(const std::string& awardId);
// The awards of ten draws; draws that gave nothing are left out.
Awards DrawMore();
// Which awards recruit a guide, in draw order. Malformed awards are logged and dropped.
Results Classify(const Awards& awards);
// Recruits the new guides and puts the fragments into the bag; gives what was granted.
std::vector<GoodsItem> Grant(const Results& results);
// Tells analytics what a single draw or ten draws brought.
void Report(const std::vector<GoodsItem>& granted, bool isSolo);

// Draws, classifies, grants and counts a whole draw; the results may be empty.
Results RecruitSolo(const std::string& awardId);
Results RecruitMore();

// The guide, its role and rarity behind a goods id of a guide's or universal fragments; empty parts when missing.
struct Face {
  Shared<RoleCfgsItem> role;
  Shared<TGRarityCfgsItem> rarity;
};
Face FaceOfGoods(const std::string& goodsId, bool logMissing = true);
// The highest rarity among the results; 0 when none has one.
int64_t HighestQuality(const Results& results);
// The distinct pictures of the results, in order.
std::vector<std::string> Pictures(const Results& results);
}  // namespace TGRecruit
