#pragma once

#include "data/DataEvents.h"
#include "engine/tween/Tween.h"
#include "ui/hud/FuncButton.h"

struct OnBagGoodsItemCountChangedArgs;

// The leaflet counter, with the time to the next leaflet. While the stock is low, a tap offers more for an ad.
class FBtn_Flyer : public FuncButton<FBtn_Flyer> {
  COMPONENT(FBtn_Flyer, FuncButton<FBtn_Flyer>, m_KVImg_Icon, m_KVTxt_FlyerAmount, m_KVTxt_FlyerRecoveryCD,
            m_IsFullColor, m_NotFullColor)

 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnClickButton() override;
  Ref<Node> GetMoveTarget() const override;

  void OpenADAddFlyerPop();
  // Decoration only: the caller fills the bag.
  void FlyFlyerToUI(int count, Vector3 start, const std::string& clipName = kResourceCollectClip,
                    Action<> callback = {});
  void InitData();
  void RefreshUI();
  void RefreshFlyerTxtUI();
  void RefreshFlyerCDUI();

 private:
  void OnBagItemCountChanged(const OnBagGoodsItemCountChangedArgs& goods);
  void OnRecoverFlyerLimitChanged_NoArgs();
  void OnCountDown(int64_t secondsLeft);
  void ShowAmount(int64_t amount);

  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_FlyerAmount, m_KVTxt_FlyerRecoveryCD;
  Color m_IsFullColor, m_NotFullColor;
  int64_t m_PerADAddFlyerNum = 0, m_PerAddFlyerNum = 0;
  int64_t m_CD = 0, m_MaxAmount = 0;
  int64_t m_PrevAmount = 0;  // What the text shows.
  bool m_Synced = false;
  Tween flyerTxtTweener;
};
