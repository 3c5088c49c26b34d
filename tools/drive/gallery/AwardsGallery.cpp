// The award and offer dialogs, and the card that stands in for an ad.

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/goods/AwardTip.h"
#include "data/goods/InBagItemCfgs.h"
#include "drive/gallery/Gallery.h"
#include "platform/sdk/SdkSelfTest.h"
#include "store/model/AdsPlayMgr.h"
#include "store/screens/Pop_ChooseAward.h"
#include "store/screens/Pop_CommonSingleAD.h"
#include "store/screens/Pop_GoodsNotEnough.h"
#include "store/screens/Pop_GoodsPool.h"

namespace {

// Opens award, offer and shortage dialogs with fixed sample goods, so that the pictures do not
// depend on a player's progress. The configurable dialogs follow one pattern: Open returns the
// dialog, the setters are chained on it, and RefreshUI closes the chain once all values are in
// place. This list is shared by the award tip and the award choice, so a change to it alters both
// pictures.
const std::vector<GoodsItem> kAwardGoods = {
    {GoodsID::ID_Money, 12500}, {GoodsID::ID_Diamond, 20}, {GoodsID::ID_TGEXP, 3}};

// The dialog as the game uses it: the print shop's offer of leaflets for an ad, a branch store for its price, and a
// sponsor's purse.
const GalleryEntry kOffer("Pop_CommonSingleAD", [](Driver&) {
  // Most texts go in as keys, but the outline is translated here first because the number 10 has
  // to be formatted into it.
  Pop_CommonSingleAD::Open()
      ->SetTitle("Pop_AdAddFlyer_1001")
      .SetTip("Pop_AdAddFlyer_1002")
      .SetTipOutline(MString::Format(_ToLanguage("Pop_AdAddFlyer_1003_F1"), 10))
      .SetIllustrationsSprite(ABNames::ui, "Illu_Outside_AddFlyer")
      .SetAdBtnTxt("Pop_AdAddFlyer_1004")
      .RefreshUI();
});

const GalleryEntry kOfferPrice("Pop_CommonSingleAD_Price", [](Driver&) {
  // This variant sets a button with a price of 15000 money in place of the ad button's text, and
  // hands it Dismiss as the action.
  Pop_CommonSingleAD::Open()
      ->SetTitle("Pop_BuildTAStore_1001")
      .SetIllustrationsSprite(ABNames::ui, "Illu_Sights_BuildStore")
      .SetTip("Pop_BuildTAStore_1002")
      .SetVerConsumeBtn({GoodsID::ID_Money, 15000}, "Pop_BuildTAStore_1003", &Pop_CommonSingleAD::Dismiss)
      .RefreshUI();
});

const GalleryEntry kOfferLists("Pop_CommonSingleAD_Lists", [](Driver&) {
  // The goods setter takes a list, so even the single purse of 12500 is wrapped in braces.
  Pop_CommonSingleAD::Open()
      ->SetTitle("Pop_AdSponsor_1001")
      .SetTip("Pop_AdSponsor_1002")
      .SetAdBtnTxt("Pop_AdSponsor_1003")
      .SetIllustrationsSprite(ABNames::ui, "Illu_Sponsor")
      .SetGoodsInfo({Pop_CommonSingleAD::ShowGoods({GoodsID::ID_Money, 12500})})
      .RefreshUI();
});

const GalleryEntry kAward("Pop_AwardGetTip", [](Driver&) { ShowAwardTip(kAwardGoods); });

const GalleryEntry kChooseAward("Pop_ChooseAward", [](Driver&) {
  // Both buttons get a text key and an empty second argument, as this entry supplies no action for
  // them.
  Pop_ChooseAward::Open()
      ->SetDes("Pop_ChooseAward_1001")
      .SetWaiteChooseGoods(kAwardGoods)
      .SetAdBtn("Common_1009", {})
      .SetCancelBtn("Common_1002", {})
      .RefreshUI();
});

const GalleryEntry kShort("Pop_GoodsNotEnough", [](Driver&) {
  // The required amount is given before RefreshUI, in the same order as in the other chains.
  Pop_GoodsNotEnough::Open()->SetNeedGoods({GoodsID::ID_ExplorePower, 300}).RefreshUI();
});

const GalleryEntry kPool("Pop_GoodsPool", [](Driver&) {
  // The title is translated here since the arguments carry the finished string, not a key.
  Pop_GoodsPoolOpenArgs pool{.m_TitleStr = _ToLanguage("Common_1032"), .m_MinGrildCount = {4, 4}};
  for (const auto& row : GameDataMgr::InBagItemCfgs()->GetListCopy()) {
    // The size check caps the pool at 14 ids: with 20 rows the last six are visited but not added,
    // and with 9 rows the pool simply holds nine.
    if (pool.m_Ids.size() < 14) pool.m_Ids.push_back(row->ID);
  }
  Pop_GoodsPool::Open(pool);
});

const GalleryEntry kAd("LocalAdCard", [](Driver&) { AdsPlayMgr::Reward()->Play({}, EADReson::广告获得传单); });
const GalleryEntry kSelfTest("KorvaneDebugPanel", [](Driver&) { K_SDK::Test::ShowPanel(); });

}  // namespace
