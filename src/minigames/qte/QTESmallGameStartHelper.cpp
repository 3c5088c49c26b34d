#include "minigames/qte/QTESmallGameStartHelper.h"

#include "core/AssetBundleMgr.h"
#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/GoodsID.h"
#include "engine/animation/Animator.h"
#include "hall/model/AffectUserData.h"
#include "minigames/bustour/model/QTEMissionCfgs.h"
#include "minigames/bustour/model/QTEShopItemCfgs.h"
#include "minigames/bustour/screens/BusTourOpenArgs.h"
#include "minigames/qte/food/Pop_QTEFood.h"
#include "minigames/qte/hotel/Pop_QTELive.h"
#include "minigames/qte/model/QTEService.h"
#include "minigames/qte/model/QTETuning.h"
#include "minigames/qte/shop/Pop_QTEShop.h"
#include "minigames/qte/sing/Pop_QTESing.h"
#include "ui/hud/FlyIn.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"
#include "ui/widgets/KVImage.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"

namespace {

const bool kGamesHooked = (QTEService::startMissionGame = &QTESmallGameStartHelper::StartMissionGame, true);

using Source = QTESmallGameStartHelper::EStartResource;

constexpr float kSkillExtraSeconds = 5;
constexpr int kRandomWares = 10;
constexpr float kFlightSeconds = 0.5f, kStaggerSeconds = 0.01f;

// What a source pays and how the game's ratios are read from it.
struct SourceTerms {
  std::string awardGoodsId;
  bool isBus = false, isKnown = true;
};

SourceTerms TermsOf(Source source) {
  switch (source) {
    case Source::BusTourGroup:
      return {GoodsID::ID_BusTGroupGoodRate, true};
    case Source::QTEMission:
      return {GoodsID::ID_Contract, false};
  }
  Log::w("QTESmallGameStartHelper", MString::Format("未处理的类型{0}", static_cast<int>(source)));
  return {"", false, false};
}

// Of the two ratio settings, the one of the source; 0 for an unknown source.
float Ratio(const SourceTerms& terms, const std::string& bus, const std::string& mission) {
  if (!terms.isKnown) return 0;
  return ToFloat(terms.isBus ? bus : mission);
}

// A bus game may get five more seconds by the service skill, drawn anew at every launch.
float ExtraDuration(const SourceTerms& terms) {
  if (!terms.isBus) return 0;
  RandomSource generator(GetRandomSeed());
  if (generator.Range(0, 100) >= GameDataMgr::_AffectUserData()->busTGroupSmallGameExtendPCT()) return 0;
  ServiceSkillTypeCfgs::Announce(EServiceSkillType::BusTGroupSmallGameExtend);
  return kSkillExtraSeconds;
}

std::vector<std::string> WithoutRepeats(const std::vector<std::string>& ids) {
  std::vector<std::string> distinct;
  for (const std::string& id : ids) {
    if (std::ranges::find(distinct, id) == distinct.end()) distinct.push_back(id);
  }
  return distinct;
}

}  // namespace

Ref<Pop_QTESing> QTESmallGameStartHelper::StartSingQTE(EStartResource startResource, const std::string& leadRoleId,
                                                       int64_t baseAwardAmount, Action<GoodsItem> onEnded) {
  const SourceTerms terms = TermsOf(startResource);
  const auto settings = Tuning<QTETuning>();
  Pop_QTESingOpenArgs args{leadRoleId, terms.awardGoodsId, baseAwardAmount, ExtraDuration(terms)};
  args.m_MissGoodsRatio =
      Ratio(terms, settings->SingGameBusTGroupMissAwardRatio, settings->SingGameQTEMissionMissAwardRatio);
  args.m_GoodGoodsRatio =
      Ratio(terms, settings->SingGameBusTGroupGoodAwardRatio, settings->SingGameQTEMissionGoodAwardRatio);
  args.m_PerfectGoodsRatio =
      Ratio(terms, settings->SingGameBusTGroupPerfectAwardRatio, settings->SingGameQTEMissionPerfectAwardRatio);
  args.m_OnEnded = std::move(onEnded);
  return Pop_QTESing::Open(std::move(args));
}

Ref<Pop_QTEFood> QTESmallGameStartHelper::StartQTEFood(EStartResource startResource, int64_t baseAwardAmount,
                                                       const std::optional<std::vector<std::string>>& foodPackIDL,
                                                       Action<GoodsItem> onEnded) {
  const SourceTerms terms = TermsOf(startResource);
  std::vector<std::string> packs = WithoutRepeats(foodPackIDL.value_or(std::vector<std::string>{}));
  if (startResource == Source::BusTourGroup) {
    for (const std::string& id : Tuning<QTETuning>()->FoodGameCommonFoodPool) {
      if (std::ranges::find(packs, id) == packs.end()) packs.push_back(id);
    }
  }
  Pop_QTEFoodOpenArgs args{terms.awardGoodsId, ExtraDuration(terms), baseAwardAmount, std::move(onEnded),
                           std::move(packs)};
  return Pop_QTEFood::Open(std::move(args));
}

Ref<Pop_QTELive> QTESmallGameStartHelper::StartQTELive(EStartResource startResource, const std::string& leadRoleId,
                                                       int64_t baseAwardAmount, Action<GoodsItem> onEnded,
                                                       std::vector<std::string> qteLiveRoomCfgIDL) {
  const SourceTerms terms = TermsOf(startResource);
  const auto settings = Tuning<QTETuning>();
  Pop_QTELiveOpenArgs args{leadRoleId, terms.awardGoodsId, baseAwardAmount, ExtraDuration(terms)};
  args.m_AwardRatio = Ratio(terms, settings->LiveGameBusTGroupAwardRatio, settings->LiveGameQTEMissionAwardRatio);
  args.m_PunishRatio = Ratio(terms, settings->LiveGameBusTGroupPunishRatio, settings->LiveGameQTEMissionPunishRatio);
  args.m_OnEnded = std::move(onEnded);
  args.m_QTELiveRoomCfgIDL = std::move(qteLiveRoomCfgIDL);
  return Pop_QTELive::Open(std::move(args));
}

Ref<Pop_QTEShop> QTESmallGameStartHelper::StartQTEShop(
    EStartResource startResource, const std::string& leadRoleId, int64_t baseAwardAmount, Action<GoodsItem> onEnded,
    const std::optional<std::vector<std::string>>& qteShopItemCfgIDL) {
  const SourceTerms terms = TermsOf(startResource);
  std::vector<std::string> wares;
  if (qteShopItemCfgIDL) {
    wares = *qteShopItemCfgIDL;
  } else {
    std::vector<std::string> all;
    for (const auto& row : GameDataMgr::QTEShopItemCfgs()->datas) all.push_back(row->ID);
    wares = _GetRandElement(all, kRandomWares);
  }
  const auto settings = Tuning<QTETuning>();
  Pop_QTEShopOpenArgs args{leadRoleId, terms.awardGoodsId, baseAwardAmount, ExtraDuration(terms)};
  args.m_AwardRatio = Ratio(terms, settings->ShopGameBusTGroupAwardRatio, settings->ShopGameQTEMissionAwardRatio);
  args.m_OnEnded = std::move(onEnded);
  args.m_QTEShopItemCfgIDL = std::move(wares);
  return Pop_QTEShop::Open(std::move(args));
}

Sequence QTESmallGameStartHelper::FlyGoodRateToUI(int64_t num, const Ref<Node>& content, Vector3 targetPos,
                                                  Vector3 startPos, Ref<FlyToUINeedCloneChildItem>& forMove,
                                                  const std::string& clipName) {
  return FlyCollectFx(num, content, targetPos, startPos, GoodsID::ID_BusTGroupGoodRate, "PraiseCollect_FX_Variant",
                      forMove, clipName);
}

Sequence QTESmallGameStartHelper::FlyConstractToUI(int64_t num, const Ref<Node>& content, Vector3 targetPos,
                                                   Vector3 startPos, Ref<FlyToUINeedCloneChildItem>& forMove,
                                                   const std::string& clipName) {
  return FlyCollectFx(num, content, targetPos, startPos, GoodsID::ID_Contract, "TicketCollect_FX_Variant", forMove,
                      clipName);
}

Sequence QTESmallGameStartHelper::FlyCollectFx(int64_t num, const Ref<Node>& content, Vector3 targetPos,
                                               Vector3 startPos, const std::string& itemId,
                                               const std::string& fxPreName, Ref<FlyToUINeedCloneChildItem>& forMove,
                                               const std::string& clipName) {
  const auto effect = AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, fxPreName);
  forMove = FlyIn::ShowEffect(effect, num, startPos, clipName, itemId);
  return AnimOverMoveToWithEff(1, content, targetPos, forMove);
}

Sequence QTESmallGameStartHelper::AnimOverMoveToWithEff(float delay, const Ref<Node>& content, Vector3 targetPos,
                                                        const Ref<FlyToUINeedCloneChildItem>& forMove) {
  if (!forMove) return {};
  forMove->node()->SetParent(content);
  if (forMove->m_NeedClones.empty()) return {};
  const Sequence flight = Sequence::Create().AppendInterval(delay).AppendCallback([forMove] {
    if (!forMove) return;
    if (const auto animator = forMove->GetComponent<Animator>()) animator->SetEnabled(false);
  });
  int index = 0;
  for (const auto& image : forMove->m_NeedClones) {
    const Ref<Node> icon = image->node();
    const Vector2 landing(icon->Parent()->InverseTransformPoint(targetPos));
    flight.Insert(delay + kStaggerSeconds * index++, Tween::MoveLocal(icon, landing, kFlightSeconds));
  }
  return flight;
}

void QTESmallGameStartHelper::StartMissionGame(const QTEMissionCfgsItem& row, const std::string& leadRoleId,
                                               Action<GoodsItem> onEnded) {
  constexpr EStartResource kSource = EStartResource::QTEMission;
  if (!row.SingArgs.empty()) {
    StartSingQTE(kSource, leadRoleId, row.SingArgs.front().BaseAwardAmount, onEnded);
    return;
  }
  if (!row.FoodArgs.empty()) {
    const QTEFoodGameArgs& food = row.FoodArgs.front();
    StartQTEFood(kSource, food.BaseAwardAmount, food.FoodPackIDs, onEnded);
    return;
  }
  if (!row.LiveArgs.empty()) {
    const QTELiveGameArgs& hotel = row.LiveArgs.front();
    StartQTELive(kSource, leadRoleId, hotel.BaseAwardAmount, onEnded, hotel.RoomCfgIDs);
    return;
  }
  if (row.ShopArgs.empty()) return;
  const QTEShopGameArgs& shop = row.ShopArgs.front();
  StartQTEShop(kSource, leadRoleId, shop.BaseAwardAmount, onEnded, shop.ShopItemCfgIDs);
}
