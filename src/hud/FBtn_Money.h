#pragma once

#include "hud/OpenStoreFromCounter.h"
#include "ui/hud/GoodsCounter.h"

// The money counter. A tap opens the store.
class FBtn_Money : public GoodsCounter<FBtn_Money> {
  COMPONENT(FBtn_Money, GoodsCounter<FBtn_Money>, m_KVTxt_CashAmount, m_KVImg_Icon)

 public:
  // Decoration only: the caller fills the bag.
  void FlyMoneyToUI(int64_t count, Vector3 start, const std::string& clipName = kResourceCollectClip,
                    Action<> callback = {});

  void OnEnabled() override;
  void OnDisabled() override;
  void OnClickButton() override { OpenStoreFromCounter(); }
  Ref<Node> GetMoveTarget() const override;

 private:
  void OnTillCollected(int64_t amount, Vector3 start);
  std::string goodsId() const override { return GoodsID::ID_Money; }
  Ref<KVText> amountText() const override { return m_KVTxt_CashAmount; }

  Ref<KVText> m_KVTxt_CashAmount;
  Ref<KVImage> m_KVImg_Icon;
};
