/*
 * Makes up a choice of goods and lets the player take one for an ad or send the visitor away.
 * CaluteCurGoods puts a guide's fragments first, when OfferFragments yields them, and fills the
 * other places from the lucky draw. OnAdClick grants the selected goods in the callback it hands
 * to PlayAd, and OnCancelClick grants nothing; both answers end in OnOfferClosed.
 */
#include "hall/crowd/special/CustomerBehaviour_Behav1.h"

#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "store/model/StoreDialogs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopBase.h"

REGISTER(CustomerBehaviour_Behav1)

namespace {

constexpr size_t kChoices = 3;
// Bounds the search for different goods, which could not end if the draw had too few kinds to fill
// the places.
constexpr int kDrawsForVariety = 100;

// Whether the bag holds too few fragments to take the guide from `level` to the top.
bool LacksFragments(const TGCfgsItem& guide, int64_t level) {
  const std::string fragment = guide.GetCorrespondDebrisID();
  int64_t need = 0;
  for (const auto& step : guide.TGLevel) {
    for (const GoodsItem& cost : step->UpLvConsume) {
      // Only steps above the present level count. At level 2, with steps 3 and 4 costing 10 and
      // 20, the need is 30: a bag of 29 lacks fragments, one of 30 does not. At the top the need
      // stays 0.
      if (step->Level > level && cost.GoodsID == fragment) need += cost.Count();
    }
  }
  return GameDataMgr::_InBagItemUserData()->GetAmountById(fragment) < need;
}

Shared<TGCfgsItem> BestGuideLackingFragments() {
  Shared<TGCfgsItem> best;
  int64_t bestScore = 0;
  for (const auto& guide : GameDataMgr::TGCfgs()->GetCfgByTag(ETGTags::CanRecruit)) {
    const int64_t level = GameDataMgr::_TGUserData()->GetTGLv(guide->ID);
    const auto row = guide->GetCfgByLevel(level);
    // On equal scores the earlier guide stays, and a score of 0 is not enough to be picked. The
    // sum over the steps comes last, so it is made only for a guide that would win.
    if (!row || row->GetTGScore() <= bestScore || !LacksFragments(*guide, level)) continue;
    best = guide;
    bestScore = row->GetTGScore();
  }
  return best;
}

std::optional<GoodsItem> OfferFragments(const TextList& arguments) {
  // With a chance of 30, a roll of 30 or more ends here; a chance of 0 gives no fragments.
  if (Random::Range(0, 100) >= IntAt(arguments, 0)) return std::nullopt;
  const auto guide = BestGuideLackingFragments();
  if (!guide) return std::nullopt;
  const int64_t quality = GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID)->Quality;
  // The quality serves directly as the index, since place 0 holds the chance. With arguments 30,
  // 10, 5, quality 2 gives 5 fragments, and quality 3 has no entry and is logged.
  if (quality < std::ssize(arguments)) return GoodsItem(guide->GetCorrespondDebrisID(), LongAt(arguments, quality));
  Log::e(fmt::format("The head hunter has no fragment count for quality {}", quality));
  return std::nullopt;
}

void AddDraw(std::vector<GoodsItem>& choices, bool mayRepeat) {
  const auto award =
      GameDataMgr::LuckyDrawCfgs()->DrawAAward(ELuckyDrawType::HeadHunter, ELuckyDrawAwardType::Goods, 0);
  if (!award) return;
  // Only the id is compared, so the same goods in another amount are a repeat too.
  const bool isListed = std::ranges::count(choices, award->GoodsID, &GoodsItem::GoodsID) > 0;
  if (mayRepeat || !isListed) choices.emplace_back(*award);
}

}  // namespace

std::vector<GoodsItem> CustomerBehaviour_Behav1::CaluteCurGoods(const TextList& arguments) {
  std::vector<GoodsItem> choices;
  if (const auto fragments = OfferFragments(arguments)) choices.push_back(*fragments);
  for (int draw = 0; draw < kDrawsForVariety && choices.size() < kChoices; ++draw) AddDraw(choices, false);
  // Places still open may now hold repeats. Each gets a single draw, so one that yields nothing
  // leaves the list shorter.
  for (size_t place = choices.size(); place < kChoices; ++place) AddDraw(choices, true);
  return choices;
}

void CustomerBehaviour_Behav1::OpenOffer() {
  StoreDialogs::OpenAwardChoice()
      ->SetDes("Pop_AdHeadHunter_1001")
      .SetWaiteChooseGoods(CaluteCurGoods(m_Arguments))
      .SetAdBtn("Pop_AdHeadHunter_1002", Bind(this, &Self::OnAdClick))
      .SetCancelBtn("Pop_AdHeadHunter_1003", Bind(this, &Self::OnCancelClick))
      // Only an answer sends him away. Without one he must not stand there for good, out of the player's reach.
      .SetOnCloseCallBack(WhileAtWork(Bind(this, [this] { WaitForTap(); })))
      .RefreshUI();
}

void CustomerBehaviour_Behav1::OnAdClick(Ref<AwardChoice> popup) {
  const std::optional<GoodsItem> choice = popup->curSelect();
  if (!choice) return UIMgr::ShowMessageCenter("Pop_AdHeadHunter_1004");
  // The choice is captured by value, so selecting something else later does not change what is
  // granted.
  PlayAd(EnumName(EADReson::猎头广告获得导游碎片), popup.As<PopBase>(), Keep(this, [this, choice] {
           GrantGoods({*choice});
           OnOfferClosed();
         }));
}

void CustomerBehaviour_Behav1::OnCancelClick(Ref<AwardChoice> popup) {
  // The answer must count before the popup closes; the other way round, the close callback would
  // come first and put him back to waiting for a tap.
  OnOfferClosed();
  popup->Close();
}
