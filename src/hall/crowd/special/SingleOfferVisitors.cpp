/*
 * Fills in the offers of four visitors. Each OpenOffer works out its amounts from the row's
 * arguments, wraps them in a reward callback and hands both to the shared ad popup before drawing
 * it. The amounts are fixed when the popup opens, so what is shown is what is granted after the
 * ad.
 */
#include "hall/crowd/special/SingleOfferVisitors.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "store/model/StoreDialogs.h"
#include "ui/UIMgr.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(CustomerBehaviour_Behav2)
REGISTER(CustomerBehaviour_Behav3)
REGISTER(CustomerBehaviour_Behav4)
REGISTER(CustomerBehaviour_Behav8)

namespace {

constexpr int kMainScore = 1;

std::vector<GoodsItem> GoodsOf(const TextList& arguments) {
  // An unknown formula name falls back to None instead of failing.
  const auto formula = ParseEnum<EGoodsCountType>(arguments.at(1)).value_or(EGoodsCountType::None);
  // Everything from the third argument on belongs to the formula. A row with just two arguments
  // gives it an empty list, which is why two are enough.
  const GoodsItem goods(arguments.at(0), TextList(arguments.begin() + 2, arguments.end()), formula);
  return {goods.ConvertToNoneCountType()};
}

void MarkAsSkillBonus(Ref<GoodsTemplete> slot) {
  WorldMapService::MarkSkillBonus(*slot, EServiceSkillType::SponsorMoneyExtra);
}

}  // namespace

void CustomerBehaviour_Behav2::OpenOffer() {
  const auto effects = GameDataMgr::_AffectUserData();
  const float orders = FloatAt(m_Arguments, 0) * static_cast<float>(effects->perMinOnlineOrder());
  // The second argument is a floor for slow businesses: 10 minutes at 45 a minute make 450, and a
  // least amount of 501 raises that to 501.
  const int64_t money = std::max(FloorToLong(orders), LongAt(m_Arguments, 1));
  // A percentage on top, rounded up: 15 percent of 501 is 75.15 and gives 76. At zero percent
  // there is no extra, and the second slot and the announcement are left out.
  const int64_t extra = CeilToLong(static_cast<float>(static_cast<double>(money) * effects->sponsorMoneyPCT()) / 100);

  std::vector<GoodsItem> goods{{GoodsID::ID_Money, money}};
  std::vector slots{SingleOffer::ShowGoods(goods.back())};
  if (extra > 0) {
    // Kept as a separate entry, so the bonus gets a slot of its own with the skill mark.
    goods.emplace_back(GoodsID::ID_Money, extra);
    slots.emplace_back(goods.back()).SetOnInit(&MarkAsSkillBonus);
  }
  // Captured by value, because the callback runs after the ad, when this method has long returned.
  const auto reward = [goods, extra] {
    GrantGoods(goods);
    if (extra > 0) ServiceSkillTypeCfgs::Announce(EServiceSkillType::SponsorMoneyExtra);
  };
  const Pitch pitch{"Pop_AdSponsor_1001", "Pop_AdSponsor_1002", "Pop_AdSponsor_1003", "Illu_Sponsor"};
  OpenAdPopup(pitch, EnumName(EADReson::赞助商广告获得金钱), reward).SetGoodsInfo(slots).RefreshUI();
}

void CustomerBehaviour_Behav3::OpenOffer() {
  const std::vector<GoodsItem> goods = GoodsOf(m_Arguments);
  const Pitch pitch{"Pop_AdTGMaster_1001", "Pop_AdTGMaster_1002", "Pop_AdTGMaster_1003", "Illu_Spcus_TourGuideMaster"};
  const auto reward = [goods] { GrantGoods(goods); };
  OpenAdPopup(pitch, EnumName(EADReson::导游大师广告获得经验书), reward).SetGoodsInfo(goods).RefreshUI();
}

void CustomerBehaviour_Behav4::OpenOffer() {
  const int64_t levelSpan = GameDataMgr::TravelAgencyLvCfgs()->GetNowLvNeedScore(kMainScore);
  // Rounded up, so a small share still gives at least one point: 0.25 of a span of 250 is 62.5 and
  // gives 63.
  const int64_t amount = CeilToLong(FloatAt(m_Arguments, 0) * static_cast<float>(levelSpan));
  const std::string gain = MString::Format(_ToLanguage("Pop_AdSpammer_1003_F1"), amount);
  const auto reward = [amount, gain] {
    const auto effects = GameDataMgr::_AffectUserData();
    // The stored score is read again at this moment, so points gained while the popup or the ad
    // was open are kept.
    effects->SetMainTAScore(effects->storedMainTAScore() + amount);
    UIMgr::ShowMessageCenter(gain);
  };
  const Pitch pitch{"Pop_AdSpammer_1001", "Pop_AdSpammer_1002", "Pop_AdSpammer_1004", "Illu_Spcus_WuMao"};
  OpenAdPopup(pitch, "特殊顾客5毛党广告", reward).SetTipOutline(gain).RefreshUI();
}

void CustomerBehaviour_Behav8::OpenOffer() {
  const std::vector<GoodsItem> goods = GoodsOf(m_Arguments);
  const Pitch pitch{"Pop_AdContractMaster_1001", "Pop_AdContractMaster_1002", "Pop_AdContractMaster_1003",
                    "Illu_Spcus_WuMao"};
  // Grants the same converted goods that the popup lists, with no further calculation after the
  // ad.
  const auto reward = [goods] { GrantGoods(goods); };
  OpenAdPopup(pitch, EnumName(EADReson::合约商广告获得合约), reward).SetGoodsInfo(goods).RefreshUI();
}
