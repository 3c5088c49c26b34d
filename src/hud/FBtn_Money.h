/*
 * Declares the money counter, which gives its base the goods id and the label to write to, and
 * adds a coin flight for money collected at a till.
 */
#pragma once

#include "store/model/StoreEntrance.h"
#include "ui/hud/GoodsCounter.h"

struct OnTillMoneyCollectedArgs;

// The money counter. A tap opens the store.
class FBtn_Money : public GoodsCounter<FBtn_Money> {
  COMPONENT(FBtn_Money, GoodsCounter<FBtn_Money>, m_KVTxt_CashAmount, m_KVImg_Icon)

 public:
  // Decoration only: the caller fills the bag.
  void FlyMoneyToUI(int64_t count, Vector3 start, const std::string& clipName = kResourceCollectClip,
                    Action<> callback = {});

  void OnEnabled() override;
  void OnClickButton() override { StoreEntrance::OpenFromCounter(); }
  Ref<Node> GetMoveTarget() const override;

 private:
  // Plays the flight only while the hall has focus and no popup is open; the bag is not touched
  // here.
  void OnTillCollected(const OnTillMoneyCollectedArgs& collected);
  std::string goodsId() const override { return GoodsID::ID_Money; }
  Ref<KVText> amountText() const override { return m_KVTxt_CashAmount; }

  Ref<KVText> m_KVTxt_CashAmount;
  Ref<KVImage> m_KVImg_Icon;
};
