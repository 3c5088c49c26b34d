#pragma once

#include "ui/hud/FuncButton.h"

class Animator;
class Slider;
struct OnBagGoodsItemCountChangedArgs;

// The explore power held against its limit. A tap goes exploring, or says how much power is missing. Customers who
// bring power fly it in here.
class FBtn_Explore : public FuncButton<FBtn_Explore> {
  COMPONENT(FBtn_Explore, FuncButton<FBtn_Explore>, m_Sld_ExploreProgress, m_Tran_ProgressInfo, m_KVImg_Icon,
            m_KVTxt_Now, m_KVTxt_Symbol, m_KVTxt_Limit, m_KVTxt_NeedSub, m_KVTxt_CanExploreTip, m_UIBtn_Help,
            m_Tran_ProgressBtnClickArea, m_KVTxt_ExplorePowerLimit, m_NormalColor, m_FullColor, m_FillImg, m_Anim)

 public:
  void FlyAddExploreToUI(int64_t count, Vector3 start, const std::string& clipName, Action<> callback);
  // Flashes the power-full text; outside callers pass false.
  void PlayIsLimitTip(bool playIdle);
  Ref<Node> trans() const { return node(); }

  void OnClickButton() override;
  Ref<Node> GetMoveTarget() const override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateAmount();
  void RefreshUI() { UpdateAmount(); }
  void Show(const Ref<Node>& part, bool shown);

  Ref<Slider> m_Sld_ExploreProgress;
  Ref<Node> m_Tran_ProgressInfo;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Now, m_KVTxt_Symbol, m_KVTxt_Limit, m_KVTxt_NeedSub, m_KVTxt_CanExploreTip,
      m_KVTxt_ExplorePowerLimit;
  OptionalRef<UIButton> m_UIBtn_Help;
  Ref<Node> m_Tran_ProgressBtnClickArea;
  Color m_NormalColor, m_FullColor;
  Ref<KVImage> m_FillImg;
  Ref<Animator> m_Anim;
  bool _Synced = false;
  std::vector<Tween> m_TweenerL;
};
