#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class GlidingBar;

// One delivery: what is coming, when, and the ad that brings it now.
class Sol_EquipDeliver : public SolBase {
  COMPONENT(Sol_EquipDeliver, SolBase, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Time, m_Bar, m_UIBtn_AD)

 public:
  void Init(const std::string& facilityId);

 private:
  Routine CountDown(int64_t secondsInAll);
  void OfferAd();

  std::string id;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Time;
  Ref<GlidingBar> m_Bar;
  Ref<UIButton> m_UIBtn_AD;
};

// Lists the facilities that are on their way.
class Pop_Deliver : public PopBase {
  COMPONENT(Pop_Deliver, PopBase, m_TV_List, m_Tran_Empty)

 public:
  static Ref<Pop_Deliver> Open();

  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

 private:
  void OnDeliveryChanged(const struct OnCommonStringArgs&) { RefreshUI(); }

  Ref<TableView> m_TV_List;
  Ref<Node> m_Tran_Empty;
};
