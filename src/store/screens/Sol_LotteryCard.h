#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"
#include "ui/screens/SolBase.h"

class Animator;
class GoodsTemplete;
class Pop_Lottery;
struct GoodsItem;
struct LuckyDrawAward;
struct SpotServiceCfgsItem;

// A spot service's icon on its background.
class ServiceTemplete : public GameBase {
  COMPONENT(ServiceTemplete, GameBase, m_Icon, m_Bg)

 public:
  ServiceTemplete& Init(const Shared<SpotServiceCfgsItem>& service);
  void OnPauseToggle() override {}

  Shared<SpotServiceCfgsItem> cfg;

 private:
  Ref<KVImage> m_Icon, m_Bg;
};

// A place on the lottery's table, and the card that flies to it out of the machine.
class Sol_LotteryCard : public SolBase {
  COMPONENT(Sol_LotteryCard, SolBase, m_GoodsTpl, m_ServiceTpl, m_KVTxt_Name, m_KVTxt_Num, m_Tran_Card, m_SolAnim,
            m_SolBtn)

 public:
  void Init(const Ref<Pop_Lottery>& pop, const Shared<LuckyDrawAward>& award);
  void PlayCardFly(const Ref<Node>& machine);
  void Show(std::string_view animation, bool isTappable = false);
  // Gives the goods that the bag took. A card pays only once.
  std::vector<GoodsItem> Grant();

  bool isGetAward = false, isFlyComplete = false;

 private:
  void PutCardUnder(const Ref<Node>& parent);
  void OnLanded();

  Ref<GoodsTemplete> m_GoodsTpl;
  Ref<ServiceTemplete> m_ServiceTpl;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Num;
  Ref<Node> m_Tran_Card;
  Ref<Animator> m_SolAnim;
  Ref<UIButton> m_SolBtn;
  Ref<Pop_Lottery> m_Pop;
  Shared<LuckyDrawAward> luckyDrawAward;
  Tween m_Shrinking;
};
