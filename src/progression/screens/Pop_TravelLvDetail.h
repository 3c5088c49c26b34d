#pragma once

#include "progression/screens/Sol_TravelLvUnlockCell.h"
#include "ui/screens/PopBase.h"
#include "ui/widgets/AutoCenterList.h"

class Slider;
struct TravelAgencyLvCfgsItem;

// A page of the carousel: what one level brings, and the tour groups that come at it.
class Sol_TravelLvUnlockInfo : public AutoCenterListItem {
  COMPONENT(Sol_TravelLvUnlockInfo, AutoCenterListItem, m_KVTxt_Lv, m_Sol_TravelLvUnlockCell2, m_Tran_TGpContent,
            m_Sol_TravelLvUnlockCell, m_Tran_LockTGp, m_KVTxt_LockTGP)

 public:
  void Init(const TravelAgencyLvCfgsItem& travelLvCfg);

 private:
  void ShowTourGroupLock();

  Ref<KVText> m_KVTxt_Lv, m_KVTxt_LockTGP;
  Ref<Node> m_Tran_TGpContent, m_Tran_LockTGp;
  Ref<Sol_TravelLvUnlockCell> m_Sol_TravelLvUnlockCell, m_Sol_TravelLvUnlockCell2;
  Sol_TravelLvUnlockCell::Cells m_UnlockCellL, m_TGpCellL;
};

// One of the three scores, against what the next level asks.
class LevelScoreRow : public Component {
  COMPONENT(LevelScoreRow, Component, m_Slider, m_Text, m_FullMark)

 public:
  // `threshold` is the present level's, and `span` the distance from there to the next.
  void Show(int64_t score, int64_t threshold, int64_t span, bool glide);

 private:
  Ref<Slider> m_Slider;
  Ref<KVText> m_Text;
  Ref<Node> m_FullMark;
};

// The agency's scores on the way to its next level, above a carousel of what every level brings.
class Pop_TravelLvDetail : public PopBase, public IAutoCenterList {
  COMPONENT(Pop_TravelLvDetail, PopBase, m_KVTxt_Title, m_KVTxt_Lv, m_KVImg_LvIcon, m_MainTAScore, m_TGScore,
            m_SpotScore, m_AutoCenterList, m_UIBtn_Left, m_UIBtn_Right, m_UIBtn_Close)

 public:
  static Ref<Pop_TravelLvDetail> Open();

  void OnUIBtn_LastClick() { m_AutoCenterList->Last(); }
  void OnUIBtn_NextClick() { m_AutoCenterList->Next(); }

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

  Ref<UIButton> m_UIBtn_Close;

 private:
  void RefreshBaseInfoUI();
  void RefreshAutoCenterUI();
  void OnSetData(AutoCenterListItem& page) override;
  void OnCenter(AutoCenterListItem&) override {}

  Ref<KVText> m_KVTxt_Title, m_KVTxt_Lv;
  Ref<KVImage> m_KVImg_LvIcon;
  Ref<LevelScoreRow> m_MainTAScore, m_TGScore, m_SpotScore;
  Ref<AutoCenterList> m_AutoCenterList;
  Ref<UIButton> m_UIBtn_Left, m_UIBtn_Right;
  std::vector<Shared<TravelAgencyLvCfgsItem>> m_AllTravelAgencyLvCfgL;
  bool m_IsSync = false;  // The bars have been drawn once, and glide from now on.
};
