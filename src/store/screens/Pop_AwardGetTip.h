#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/screens/PopBase.h"

class Animator;
class GoodsItemsGroup;

struct Pop_AwardGetTipOpenArgs {
  std::vector<GoodsItem> m_Goods;
};

// Shows what the player has just gained, one slot for each kind of goods. It grants nothing itself.
class Pop_AwardGetTip : public PopBase {
  COMPONENT(Pop_AwardGetTip, PopBase, m_Slots, m_UIBtn_Close, m_Anim)

 public:
  static Ref<Pop_AwardGetTip> Open(const OpenData& data = {});

  // Whether money and diamonds fly to their counters when the player closes it.
  Self& SetIsFlyAwardToUI(bool flies);
  Self& SetOnCloseCallBack(Action<Ref<Pop_AwardGetTip>> action);
  bool isFlyAwardToUI() const { return m_IsFlyAwardToUI; }
  const std::vector<GoodsItem>& goods() const { return m_GoodsL; }

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

  Ref<UIButton> m_UIBtn_Close;

 private:
  void Leave();
  void FlyAwardsToCounters() const;

  Ref<GoodsItemsGroup> m_Slots;
  Ref<Animator> m_Anim;
  std::vector<GoodsItem> m_GoodsL;
  Action<Ref<Pop_AwardGetTip>> m_OnClose;
  bool m_IsFlyAwardToUI = true, m_IsLeaving = false;
};
