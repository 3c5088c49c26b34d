/*
 * Plays out the taking of an award and the flight of points to the pools. Init fills m_Info and
 * the pictures; TrrigerAward then books the gain with the window first and animates after, so the
 * gain does not hang on the animation. Goods run `end` when they land on the bag button, while
 * spots and services pass it on through the window and fly without a callback. Flights are kept in
 * lists and killed when their owner is destroyed.
 */
#include "minigames/explore/scene/ExploreGridAward.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "data/goods/InBagItemCfgs.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Template.h"
#include "hall/model/AffectUserData.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "progression/model/ProgressionService.h"
#include "ui/AnimatorEventCT.h"
#include "ui/Widgets.h"
#include "ui/hud/FlyIn.h"
#include "ui/screens/ScreenPart.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"

REGISTER(ExploreGridAward)
REGISTER(ExploreNormalGoodsCell)
REGISTER(ExploreTGDebrisCell)
REGISTER(ExploreSpotOrServiceCell)
REGISTER(ExploreFlyActionToUI)

namespace {

constexpr float kFlySeconds = 0.5f;
constexpr float kFlyStagger = 0.01f;
constexpr char kExpBook[] = "goods_guide_EXP";

}  // namespace

// --- ExploreGridAward

void ExploreGridAward::OnDestroyed() {
  // A tween left running would go on moving a node that no longer exists.
  for (Tween& tween : m_Tweens) tween.Kill();
  m_Tweens.clear();
  Base::OnDestroyed();
}

// The final flag is set after Init and lives in m_IsFinalAward, so it is written over the copy;
// m_Info alone may be out of date.
ExploreAwardInfo ExploreGridAward::Info() const {
  ExploreAwardInfo info = m_Info;
  info.type = exploreGridAwardType();
  info.tags = awardTags();
  info.isFinal = m_IsFinalAward;
  return info;
}

void ExploreGridAward::FlyToTarget(const Ref<Node>& target, Action<> done) {
  node()->SetActive(true);
  // Inside a laid-out button it must take no room.
  LayoutHints hints = node()->Hints();
  hints.ignore = true;
  node()->SetHints(hints);
  // The hint is set before the award becomes a child of the target, so the target's layout does
  // not count it even for one pass.
  node()->SetParent(target);
  m_Tweens.push_back(
      Tween::Move(node(), target->Position(), kFlySeconds).SetEase(Ease::Linear).OnComplete(Keep(this, [this, done] {
        Destroy(node());
        if (done) done();
      })));
}

// Without an animator or the named clip the flight starts at once, so `end` still runs.
void ExploreGridAward::PopAndFlyToBag(const OptionalRef<Animator>& animator, const std::string& clip, Action<> end) {
  const Ref<Node> bag = m_Window->bagButton();
  node()->SetActive(true);
  const Action<> fly = Bind(this, [this, bag, end] { FlyToTarget(bag, end); });
  const auto jump = animator ? AnimatorEventCT::NewCT(animator.Get(), clip) : nullptr;
  if (!jump) return fly();
  jump->SetAnimEvent(fly)->Play();
}

// --- Goods

void ExploreNormalGoodsCell::Init(const Ref<Window_ExploreGame>& window, const Shared<ExploreGoodsAward>& row,
                                  std::vector<EExploreAwardTag> tags) {
  m_Window = window;
  // `tags` is read here before the move below empties it.
  m_Info = ExploreAwardInfo::OfGoods(row, tags);
  m_GoodsItem = GoodsItem(*row);
  m_AwardTags = std::move(tags);
  const auto goodsRow = GameDataMgr::InBagItemCfgs()->GetDataById(m_GoodsItem.GoodsID);
  // Goods without a row in the bag table keep the icon the prefab came with, but still show their
  // amount and can be taken.
  if (goodsRow) {
    m_Icon->SetSprite(
        ScreenPart::LoadSprite(goodsRow->ABName.empty() ? "ui" : goodsRow->ABName, goodsRow->IconResName));
    if (m_Bg && m_Info.type == ExploreGridAwardType::TGDebris && !goodsRow->BgColor.empty()) {
      m_Bg->color = _ToColor(goodsRow->BgColor);
    }
  }
  m_Amount->SetText(MString::Format(_ToLanguage("Common_1025_F1"), _ToBigNumStr(m_GoodsItem.Count())));
}

void ExploreNormalGoodsCell::TrrigerAward(Action<> end) {
  GoodsItem taken = m_GoodsItem;
  // The roll applies to plain goods with the experience book's ID, not to fragments. With a chance
  // of 30, rolls below 30 double: 5 books go into the bag as 10, while m_GoodsItem keeps 5. A
  // chance of 0 does not double.
  if (m_Info.type == ExploreGridAwardType::NormalGoods && taken.GoodsID == kExpBook &&
      Random::Range(0, 100) < GameDataMgr::_AffectUserData()->exploreGameTGExpDoublePCT()) {
    taken = GoodsItem(taken.GoodsID, taken.Count() * 2);
    ServiceSkillTypeCfgs::Announce(EServiceSkillType::ExploreGameTGExpDouble);
  }
  m_Window->AddGoodsItemInBag(taken);
  const bool isDebris = m_Info.type == ExploreGridAwardType::TGDebris;
  PopAndFlyToBag(m_Anim, isDebris ? "TGDebrisCell_Animation_Start" : "NormalGoodsCell_Animation_Start", std::move(end));
}

// --- Spots and services

void ExploreSpotOrServiceCell::Init(const Ref<Window_ExploreGame>& window, const ExploreAwardInfo& info) {
  m_Window = window;
  m_Info = info;
  routeCfg = info.route;
  serviceCfg = info.service;
  // The route decides: when both a route and a service are set, the cell is a spot and the service
  // is ignored.
  cellType = routeCfg ? ExploreSpotOrServiceCellType::Spot : ExploreSpotOrServiceCellType::Service;
  m_RouteTran->SetActive(routeCfg != nullptr);
  m_OtherTran->SetActive(routeCfg == nullptr);
  if (routeCfg) {
    if (const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(routeCfg->ID)) {
      m_RouteImg->SetSprite(ScreenPart::LoadSprite("travelspoticon", place->PlaceIcon));
    }
  } else if (serviceCfg && !serviceCfg->IconRes.empty()) {
    m_ServiceImg->SetSprite(ScreenPart::LoadSprite("ui", serviceCfg->IconRes));
  }
}

void ExploreSpotOrServiceCell::TrrigerAward(Action<> end) {
  const Ref<Window_ExploreGame> window = m_Window;
  const std::string storeId = window->taStoreCfgID();
  const auto routes = GameDataMgr::_RouteUserData();
  // A final award's `end` reveals the map and runs the end check there, so the check is made here
  // only when there is no `end`.
  const Action<> goOn = Bind(window, [window, end] {
    if (end) return end();
    window->exploreGridController()->CheckGameCanAutoEnd();
  });
  if (routeCfg) {
    // The two streaks shut each other out: a final spot adds one to the spots and sets the
    // services to 0, and a final service does the reverse. From spots 2 and services 0, a final
    // service leaves 0 and 1. RefreshFinalAwardUI reads them for the store's next game.
    if (m_IsFinalAward) {
      routes->AddContinueExploreSpotCount(storeId, 1);
      routes->SetContinueExploreServiceCount(storeId, 0);
    }
    routes->AddExploreFindServiceSpotCount(storeId, 1);
    window->AddTravelRouteInBag(routeCfg, Bind(window, [goOn] { ProgressionService::PlayFoundRouteStory(goOn); }));
  } else if (serviceCfg) {
    if (m_IsFinalAward) {
      routes->SetLastExploreServiceId(storeId, serviceCfg->ID);
      routes->AddContinueExploreServiceCount(storeId, 1);
      routes->SetContinueExploreSpotCount(storeId, 0);
    }
    // Only a service still at level 0 counts as a new find. The level is read before the service
    // goes into the bag, so that a rise there cannot hide a first find.
    if (routes->GetSpotServiceLv(serviceCfg->ID) == 0) routes->AddExploreFindServiceSpotCount(storeId, 1);
    window->AddSpotServiceInBag(serviceCfg, goOn);
  }
  // No callback is given, because goOn already goes through the window; passing it here as well
  // would run the end check twice.
  FlyToTarget(window->bagButton());
}

// --- Points flying to the pools

void ExploreFlyActionToUI::OnDestroyed() {
  for (Sequence& sequence : seqL) sequence.Kill();
  seqL.clear();
  Base::OnDestroyed();
}

void ExploreFlyActionToUI::FlyActionPointToUI(int64_t amount, Vector3 start, const std::vector<Ref<Node>>& targets,
                                              const std::vector<ETGPropertyType>& properties, const std::string& clip,
                                              Action<> callback) {
  const auto effectTemplate =
      AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, "ExploreStatsCollect_FX_Variant");
  const Ref<FlyToUINeedCloneChildItem> effect = FlyIn::ShowEffect(effectTemplate, amount, start, clip, "");
  // Nothing can fly without clones, targets and properties, so the callback runs at once and
  // callers are not left waiting. Past this point neither list is empty, which the remainders in
  // the loop rely on.
  if (!effect || effect->m_NeedClones.empty() || targets.empty() || properties.empty()) {
    if (effect) Destroy(effect->node());
    if (callback) callback();
    return;
  }
  // The animator is switched off after the show phase, so that its clip does not compete with the
  // tweens for the images.
  const Sequence flight = Sequence::Create().AppendInterval(FlyIn::kShowSeconds).AppendCallback([effect] {
    if (!effect) return;
    if (const auto animator = effect->GetComponent<Animator>()) animator->SetEnabled(false);
  });
  for (size_t i = 0; i < effect->m_NeedClones.size(); ++i) {
    const Ref<KVImage>& image = effect->m_NeedClones[i];
    // Icons and targets are dealt out in turn: with three properties, images 0, 1, 2 and 3 take
    // properties 0, 1, 2 and 0.
    image->SetSprite(ScreenPart::LoadSprite("ui", TGCfgs::GetTGPropertyTypeIconRes(properties[i % properties.size()])));
    const Ref<Node>& target = targets[i % targets.size()];
    // Image 10 leaves 0.1 seconds after image 0, and each flies for half a second.
    const float at = FlyIn::kShowSeconds + kFlyStagger * static_cast<float>(i);
    flight.Insert(at, Tween::Move(image->node(), target->Position(), kFlySeconds));
    flight.Insert(at, Tween::Resize(image->node(), target->Size(), kFlySeconds));
  }
  // A copy of the handle lets the end callback find this flight in seqL and drop it alone, while
  // others may still be running.
  Sequence kept = flight;
  seqL.push_back(flight);
  flight.OnComplete(Keep(this, [this, effect, kept, callback] {
    std::erase(seqL, kept);
    if (effect) Destroy(effect->node());
    if (callback) callback();
  }));
}
