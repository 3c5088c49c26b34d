/*
 * Fills a lottery card with its award, flies it from the machine to its place, and pays the award
 * once. The moving part, m_Tran_Card, leaves its own node for the machine during the flight and
 * returns on landing. The card then tells Pop_Lottery, which decides when cards can be tapped and
 * which of them pay.
 */
#include "store/screens/Sol_LotteryCard.h"

#include "core/ExtendMethods.h"
#include "data/draws/LuckyDrawCfgs.h"
#include "engine/animation/Animator.h"
#include "store/screens/Pop_Lottery.h"
#include "ui/Widgets.h"
#include "ui/widgets/GoodsTemplete.h"
#include "worldmap/model/SpotServiceCfgs.h"

REGISTER(ServiceTemplete)
REGISTER(Sol_LotteryCard)

namespace {

constexpr float kFlightSeconds = 1, kFlightHeight = 470;
constexpr float kTableScale = 0.848f;  // That of the card's place in the template.
constexpr int kInsideMachine = 1;      // Between the machine's back and its front.

}  // namespace

ServiceTemplete& ServiceTemplete::Init(const Shared<SpotServiceCfgsItem>& service) {
  // Kept as well as shown: the card reads the name from cfg right after this call.
  cfg = service;
  LoadSpriteAsync(m_Icon, ABNames::ui, cfg->IconRes);
  LoadSpriteAsync(m_Bg, ABNames::ui, cfg->BgRes);
  return *this;
}

void Sol_LotteryCard::Init(const Ref<Pop_Lottery>& pop, const Shared<LuckyDrawAward>& award) {
  m_Pop = pop;
  luckyDrawAward = award;
  // Award types other than Goods are treated as services, with GoodsID as the key of the service's
  // settings.
  const bool isGoods = award->Type == EnumName(ELuckyDrawAwardType::Goods);
  m_GoodsTpl->SetActive(isGoods);
  m_ServiceTpl->SetActive(!isGoods);
  if (isGoods) {
    const GoodsItem goods(*award);
    m_GoodsTpl->Init(goods).RefreshUI();
    m_KVTxt_Name->SetText(goods.GetGoodsName());
    m_KVTxt_Num->SetText(goods.GetGoodsCount());
  } else {
    m_ServiceTpl->Init(GameDataMgr::SpotServiceCfgs()->GetConfig(award->GoodsID));
    m_KVTxt_Name->SetText(_ToLanguage(m_ServiceTpl->cfg->NameID));
    m_KVTxt_Num->SetText(award->GetGoodsCount());
  }
  SetOnClick(m_SolBtn, Bind(this, [this] { m_Pop->SetChooseCard(this); }));
  // Hidden until PlayCardFly, so the place on the table stays empty before its card comes.
  m_Tran_Card->SetActive(false);
  Show("Card_Animation_Start");
}

void Sol_LotteryCard::Show(std::string_view animation, bool isTappable) {
  m_SolAnim->Play(animation);
  m_SolBtn->ChangeInteractable(isTappable);
}

void Sol_LotteryCard::PlayCardFly(const Ref<Node>& machine) {
  const Ref<Node> card = m_Tran_Card;
  card->SetActive(true);
  PutCardUnder(machine);
  card->SetSiblingIndex(kInsideMachine);

  // The card is now a child of the machine, so its target must be in the machine's space. For a
  // place at x 200, it rises to 470, passes x 100 at that height, then comes down.
  const Vector3 place = machine->InverseTransformPoint(node()->Position());
  const std::vector<Vector3> path = {{0, kFlightHeight, 0}, {place.x / 2, kFlightHeight, 0}, place};
  Tween::LocalPath(card, path, kFlightSeconds, PathType::CatmullRom)
      .SetEase(Ease::Linear)
      .OnWaypoint([card](int point) {
        if (point == 0) card->SetAsLastSibling();
      })
      .OnComplete(Bind(this, &Sol_LotteryCard::OnLanded));
  // Waits a third of a second and shrinks for two thirds, so it ends with the one-second flight.
  m_Shrinking =
      Tween::Scale(card, kTableScale, kFlightSeconds * 2 / 3).SetDelay(kFlightSeconds / 3).SetEase(Ease::Linear);
}

void Sol_LotteryCard::PutCardUnder(const Ref<Node>& parent) {
  m_Tran_Card->SetParent(parent, false);
  m_Tran_Card->SetLocalScale(1);
  m_Tran_Card->SetLocalPosition(Vector2(0));
}

void Sol_LotteryCard::OnLanded() {
  isFlyComplete = true;
  // Stopped before PutCardUnder sets the scale back to 1, or a late step could shrink the card
  // again inside its own node.
  m_Shrinking.Kill();
  PutCardUnder(node());
  m_Pop->CheckAllCardsLanded();
}

std::vector<GoodsItem> Sol_LotteryCard::Grant() {
  std::vector<GoodsItem> granted;
  // The flag is set before the award is dispatched, and a second call returns an empty list.
  if (!std::exchange(isGetAward, true)) GameDataMgr::LuckyDrawCfgs()->DispatchAward({luckyDrawAward}, granted);
  return granted;
}
