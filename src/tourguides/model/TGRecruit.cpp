/*
 * Runs guide recruitment from the draw to the report. DrawSolo or DrawMore picks the awards,
 * Classify turns them into results for display, Grant hands them out, and then the event and the
 * statistics follow. Classify has to run before Grant, because it asks which guides are still
 * unrecruited and Grant changes that. Solo and multiple draws share one saved count of draws
 * without a top award, which decides the pool of the next draw. FaceOfGoods, with the two
 * functions after it, finds the role and rarity to show for an award.
 */
#include "tourguides/model/TGRecruit.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/draws/LuckyDrawUserData.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/Purse.h"
#include "hall/model/RoleCfgs.h"
#include "platform/analytics/MStatistics.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideTuning.h"

namespace {

constexpr char kRecruitTag[] = "Pop_TGHire";
// The two prefixes differ right after "goods_guide_", so no id can match both.
constexpr char kRecruitGuideDebris[] = "goods_guide_TG";
constexpr char kOmnipotentDebris[] = "goods_guide_OmnipotentTG";

std::string MissingGuide(const std::string& guideId) { return "未查询到id为:" + guideId + "的导游配置数据"; }

// Counts a draw towards the best pool, or starts the count again when the award is one of its own.
void CountPity(const LuckyDrawAward& award) {
  const auto pity = GameDataMgr::_LuckyDrawUserData();
  if (GameDataMgr::LuckyDrawCfgs()->CheckLuckyDrawTypeHaveAward(ELuckyDrawType::TGFinal, award.GoodsID)) {
    pity->ResetKeepRecruitBadTGCount();
  } else {
    pity->AddKeepRecruitBadTGCount();
  }
}

// The count is compared before the draw. With a limit of 10, ten misses in a row bring the count
// to 10, and the eleventh draw comes from TGFinal.
ELuckyDrawType PoolOf(ELuckyDrawType normal) {
  const bool isDue =
      GameDataMgr::_LuckyDrawUserData()->keepRecruitBadTGCount() >= Tuning<TourGuideTuning>()->TGXRecruitCanBest;
  return isDue ? ELuckyDrawType::TGFinal : normal;
}

// The guide named by a fragment row, logging what is missing.
Shared<TGCfgsItem> GuideOfDebris(const InBagItemCfgsItem& row, std::string_view tag) {
  if (row.SingleValue.empty()) {
    Log::e(tag, "物品:" + row.ID + "缺少必要参数,SingleValue至少需要一个参数");
    return nullptr;
  }
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(row.SingleValue.front());
  if (!guide) Log::e(tag, MissingGuide(row.SingleValue.front()));
  return guide;
}

void Broadcast(size_t count) {
  MEventCentre::Broadcast(MEventType::OnTGRecruitArgs, OnCommonStringArgs{std::to_string(count)});
}

}  // namespace

TGRecruitInfo::TGRecruitInfo(Shared<LuckyDrawAward> award, bool isTG, bool isOmnipotent)
    : m_IsTG(isTG), m_IsOmnipotent(isOmnipotent), m_LuckyDrawAward(std::move(award)) {
  // This reads the member, because the parameter has already been moved from. For a guide the
  // goods id is then replaced by the guide id in the row's first value; a missing row leaves the
  // goods id.
  m_ID = m_LuckyDrawAward->GoodsID;
  if (!isTG) return;
  if (const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(m_ID)) m_ID = TextAt(row->SingleValue, 0);
}

namespace TGRecruit {

Shared<LuckyDrawAward> DrawSolo(const std::string& awardId) {
  Shared<LuckyDrawAward> award;
  if (!awardId.empty()) award = GameDataMgr::LuckyDrawCfgs()->GetLuckyDrawAwardById(awardId);
  // An empty or unknown award id falls back to a random draw. An award fixed by its id still
  // counts towards the pity below.
  if (!award) {
    award = GameDataMgr::LuckyDrawCfgs()->DrawAAward(PoolOf(ELuckyDrawType::TGSolo), ELuckyDrawAwardType::Goods,
                                                     Tuning<TourGuideTuning>()->SoloRecruitWeightLimit);
  }
  if (award) CountPity(*award);
  return award;
}

Awards DrawMore() {
  constexpr int kDraws = 10;
  Awards awards;
  for (int i = 0; i < kDraws; ++i) {
    // The pool is chosen anew for each draw, since CountPity may have changed the count. With a
    // limit of 10 and a count of 7, three misses make the fourth draw of the batch come from
    // TGFinal. A draw that yields nothing is skipped, so the batch may hold fewer than ten awards.
    auto award = GameDataMgr::LuckyDrawCfgs()->DrawAAward(PoolOf(ELuckyDrawType::TGMore), ELuckyDrawAwardType::Goods,
                                                          Tuning<TourGuideTuning>()->MoreRecruitWeightLimit);
    if (!award) continue;
    CountPity(*award);
    awards.push_back(std::move(award));
  }
  return awards;
}

Results Classify(const Awards& awards) {
  Results results;
  std::vector<std::string> seen;
  for (const auto& award : awards) {
    const std::string& goodsId = award->GoodsID;
    if (goodsId.starts_with(kRecruitGuideDebris)) {
      const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(goodsId);
      const auto guide = row ? GuideOfDebris(*row, kRecruitTag) : nullptr;
      if (!guide) continue;
      // Nothing has been granted yet, so the saved data cannot tell a repeat within the batch. If
      // the same unrecruited guide comes up twice, seen makes the first result new and the second
      // not.
      const bool isNew = !GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID) && !Contains(seen, guide->ID);
      if (!Contains(seen, guide->ID)) seen.push_back(guide->ID);
      results.emplace_back(award, isNew, false);
    } else if (goodsId.starts_with(kOmnipotentDebris)) {
      results.emplace_back(award, false, true);
    } else {
      Log::e(kRecruitTag, "招聘导游招到了非导游碎片的物品");
    }
  }
  return results;
}

// The returned list holds what was really handed out, so it may be shorter than the results.
// Awards with an unknown type, a type other than Goods or a broken guide row are logged and
// skipped.
std::vector<GoodsItem> Grant(const Results& results) {
  std::vector<GoodsItem> granted;
  for (const auto& result : results) {
    const auto& award = *result.m_LuckyDrawAward;
    const auto type = ParseEnum<ELuckyDrawAwardType>(award.Type);
    if (!type) {
      Log::e(kRecruitTag, "未知的类型:" + award.Type);
      continue;
    }
    if (*type != ELuckyDrawAwardType::Goods) {
      Log::e(kRecruitTag, "未处理的类型:" + award.Type);
      continue;
    }
    const GoodsItem goods(award);
    const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(goods.GoodsID);
    if (row && row->IsTGDebris()) {
      if (row->SingleValue.empty()) {
        Log::e("AwardHelper", row->ID + "物品缺少必要配置参数");
        continue;
      }
      const std::string& guideId = row->SingleValue.front();
      // The guide's row is checked before anything is saved, so an id that the table does not know
      // is never recorded as recruited.
      if (!GameDataMgr::TGCfgs()->GetConfig(guideId)) {
        Log::e("AwardHelper", "未找到id为:" + guideId + "的导游配置数据");
        continue;
      }
      // The saved data is asked again for each award. A second award for a guide recruited earlier
      // in this loop therefore goes on to the purse as fragments.
      if (!GameDataMgr::_TGUserData()->TGIsRecruit(guideId)) {
        // The whole award recruits the guide; none of it stays as fragments.
        GameDataMgr::_TGUserData()->SetTGLv(guideId, 1);
        granted.push_back(goods);
        continue;
      }
    }
    // Goods that the purse does not accept stay out of the list, and so out of the statistics.
    if (Purse::Grant({goods})) granted.push_back(goods);
  }
  return granted;
}

void Report(const std::vector<GoodsItem>& granted, bool isSolo) {
  OrderedMap<std::string, int64_t> sums;
  // Counts are summed per goods id first, so three awards of 5 of the same goods are reported as
  // one entry of 15.
  for (const auto& goods : granted) sums[goods.GoodsID] += goods.Count();
  MStatistics::RecruitResult report;
  for (const auto& [goodsId, count] : sums) {
    const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(goodsId);
    if (!row || !row->IsDebris()) continue;
    std::string rarity;
    // The first value means different things: a quality number for omnipotent fragments, a guide
    // id for the others. The kind must be tested before the value is read. If no rarity is found,
    // the entry is reported with an empty one.
    if (row->IsOmnipotentTGDebris()) {
      const auto found = GameDataMgr::TGRarityCfgs()->GetTargetQualityCfgs(LongAt(row->SingleValue, 0));
      if (found) rarity = found->ID;
    } else if (const auto guide = GameDataMgr::TGCfgs()->GetConfig(TextAt(row->SingleValue, 0))) {
      rarity = guide->RarityID;
    }
    report[goodsId] = {_ToLanguageChinese(row->NameID), rarity, std::to_string(count)};
  }
  if (report.empty()) return;
  if (isSolo) {
    MStatistics::OnRecruit_TourSingle(report);
  } else {
    MStatistics::OnRecruit_TourMultiple(report);
  }
}

Results RecruitSolo(const std::string& awardId) {
  const auto award = DrawSolo(awardId);
  // Without an award nothing is counted, broadcast or reported.
  if (!award) return {};
  Results results = Classify({award});
  const auto granted = Grant(results);
  GameDataMgr::_TGUserData()->AddTGSoloRecruitCount(1);
  // The event carries the number of classified results, which can be higher than the number
  // granted.
  Broadcast(results.size());
  Report(granted, true);
  return results;
}

// There is no early return here: a batch without results still broadcasts a count of 0, while
// Report sends nothing for it. The solo count is left alone.
Results RecruitMore() {
  Results results = Classify(DrawMore());
  const auto granted = Grant(results);
  Broadcast(results.size());
  Report(granted, false);
  return results;
}

// An empty face means that the goods have no row, are not guide fragments or lack required values.
// With logMissing false the function stays silent, so it can be used to probe an id.
Face FaceOfGoods(const std::string& goodsId, bool logMissing) {
  const std::string_view tag = logMissing ? kRecruitTag : "";
  const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(goodsId);
  if (!row) return {};
  Face face;
  if (row->IsOmnipotentTGDebris()) {
    // Omnipotent fragments need two values, a quality for the rarity and a role id for the
    // picture, and both are read below.
    if (row->SingleValue.size() < 2) {
      if (logMissing) Log::e(tag, "物品:" + row->ID + "缺少必要参数,SingleValue至少需要两个参数");
      return {};
    }
    face.rarity = GameDataMgr::TGRarityCfgs()->GetTargetQualityCfgs(LongAt(row->SingleValue, 0));
    face.role = GameDataMgr::RoleCfgs()->GetConfig(row->SingleValue.at(1));
    return face;
  }
  if (!goodsId.starts_with(kRecruitGuideDebris)) {
    if (logMissing) Log::e(tag, "导游招聘招到了不是导游和导游碎片的物品:" + goodsId);
    return {};
  }
  const auto guide = row->SingleValue.empty() ? nullptr : GameDataMgr::TGCfgs()->GetConfig(row->SingleValue.front());
  if (!guide) {
    if (logMissing) Log::e(tag, MissingGuide(TextAt(row->SingleValue, 0)));
    return {};
  }
  face.role = GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID);
  face.rarity = GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID);
  // A missing rarity does not empty the face. The role is still returned, so callers test the two
  // parts separately.
  if (!face.rarity && logMissing) Log::e(tag, "未查询到id为:" + guide->RarityID + "的导游稀有度配置数据");
  return face;
}

int64_t HighestQuality(const Results& results) {
  // The result stays 0 when no award has a known rarity.
  int64_t best = 0;
  for (const auto& result : results) {
    const auto face = FaceOfGoods(result.m_LuckyDrawAward->GoodsID);
    if (face.rarity) best = std::max(best, face.rarity->Quality);
  }
  return best;
}

std::vector<std::string> Pictures(const Results& results) {
  std::vector<std::string> pictures;
  for (const auto& result : results) {
    const auto face = FaceOfGoods(result.m_LuckyDrawAward->GoodsID);
    // Pictures keep the order in which they first appear, and roles that share an icon give one
    // entry.
    if (face.role && !Contains(pictures, face.role->IconRes)) pictures.push_back(face.role->IconRes);
  }
  return pictures;
}

}  // namespace TGRecruit
