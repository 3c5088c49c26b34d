#pragma once

#include "store/model/StoreEntrance.h"
#include "ui/hud/GoodsCounter.h"

// The diamond counter. A tap opens the store.
class FBtn_Diamond : public GoodsCounter<FBtn_Diamond> {
  COMPONENT(FBtn_Diamond, GoodsCounter<FBtn_Diamond>, m_KVTxt_DiamondAmount, m_KVImg_Icon)

 public:
  // Decoration only: the caller fills the bag.
  void FlyDiamondToUI(int64_t count, Vector3 start, const std::string& clipName = kResourceCollectClip,
                      Action<> callback = {});

  void OnClickButton() override { StoreEntrance::OpenFromCounter(); }
  Ref<Node> GetMoveTarget() const override;

 private:
  std::string goodsId() const override { return GoodsID::ID_Diamond; }
  Ref<KVText> amountText() const override { return m_KVTxt_DiamondAmount; }

  Ref<KVText> m_KVTxt_DiamondAmount;
  Ref<KVImage> m_KVImg_Icon;
};
