/*
 * Shows how many of one goods the bag holds and receives the icons that fly there. UpdateUI
 * redraws on a new id, on the first frame and on bag events heard while enabled. A flight goes
 * from FlyCollectFx_Static through the delay in AnimOverMoveToWithEff to FlyIcons, which keeps its
 * tween in _seqL so that OnDestroyed can finish it.
 */
#include "phone/TopGoodsItem.h"

#include "core/AssetBundleMgr.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemCfgs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/FlyIn.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"

REGISTER(TopGoodsItem)

void TopGoodsItem::SetGoodsId(std::string goodsId) {
  m_GoodsId = std::move(goodsId);
  UpdateUI();
}

void TopGoodsItem::UpdateUI() {
  const auto row = GameDataMgr::InBagItemCfgs()->GetConfig(m_GoodsId);
  // An unknown id leaves the icon as it was and blanks the amount.
  if (row) LoadSpriteAsync(m_Icon, row->ABName, row->IconResName);
  m_Amount->SetText(row ? std::to_string(Bag::GetGoods(m_GoodsId)->Count()) : "");
}

void TopGoodsItem::FlyCollectFx_Static(int64_t amount, Vector3 start, const std::string& goodsId,
                                       const std::string& templateName, const std::string& clipName,
                                       Action<> callback) {
  const auto source = AssetBundleMgr::Instance()->LoadAsset<Template>(ABNames::ui, templateName);
  AnimOverMoveToWithEff(FlyIn::kShowSeconds, FlyIn::ShowEffect(source, amount, start, clipName, goodsId), callback);
}

void TopGoodsItem::AnimOverMoveToWithEff(float delay, const Ref<FlyToUINeedCloneChildItem>& effect, Action<> callback) {
  // With no icons to fly there is nothing to wait for, so the callback runs at once.
  if (!effect || effect->m_NeedClones.empty()) return callback();
  DelayCallAction::Instance()->DelayAction(delay, [counter = Ref(this), effect, callback] {
    // Either object may be destroyed during the delay; then a remaining effect is removed and the
    // callback still runs.
    if (counter && effect) return counter->FlyIcons(effect, callback);
    if (effect) Destroy(effect->node());
    callback();
  });
}

void TopGoodsItem::FlyIcons(const Ref<FlyToUINeedCloneChildItem>& effect, const Action<>& callback) {
  const Ref<Node> effectNode = effect->node();
  // Finished flights are dropped here, so the list doesn't grow with each new one.
  std::erase_if(_seqL, [](const Tween& flight) { return !flight.IsActive(); });
  _seqL.push_back(FlyIn::Flight(*effect, node()->Position())
                      .AppendCallback([effectNode] { Destroy(effectNode); })
                      .Append(FlyIn::Pulse(node(), Vector3(1)))
                      .OnComplete([effectNode, callback] {
                        Destroy(effectNode);
                        callback();
                      }));
}

void TopGoodsItem::OnEnabled() {
  MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, &TopGoodsItem::OnBagChanged));
}

void TopGoodsItem::OnDisabled() {
  MEventCentre::RemoveListener(MEventType::OnBagGoodsItemCountChangedArgs, Bind(this, &TopGoodsItem::OnBagChanged));
}

void TopGoodsItem::OnDestroyed() {
  // Completing a flight runs its callback, which may reach this object again; the list is
  // therefore moved out first and the loop works on its own.
  for (auto flights = std::exchange(_seqL, {}); !flights.empty(); flights.pop_back()) flights.back().Complete();
}

void TopGoodsItem::OnBagChanged(const OnBagGoodsItemCountChangedArgs& change) {
  if (change.id == m_GoodsId) UpdateUI();
}
