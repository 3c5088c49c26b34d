#pragma once

#include "progression/screens/Sol_TravelLvUnlockCell.h"
#include "ui/screens/PopBase.h"

class Animator;
struct TravelAgencyLvCfgsItem;

// Celebrates the agency's new level and shows what it brings. It cannot be dismissed until its entrance has played,
// and it is closed by the end of its exit clip.
class Pop_TravelLvUpLv : public PopBase {
  COMPONENT(Pop_TravelLvUpLv, PopBase, m_Anim, m_KVTxt_Name, m_KVTxt_Lv, m_KVImg_LvIcon, m_Sol_TravelLvUnlockCell,
            m_UIBtn_Close)

 public:
  static Ref<Pop_TravelLvUpLv> Open();
  Ref<Pop_TravelLvUpLv> SetOnCloseCall(Action<Ref<Pop_TravelLvUpLv>> onClose);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override { m_OnClose(this); }

  Ref<UIButton> m_UIBtn_Close;

 private:
  void Dismiss();

  Ref<Animator> m_Anim;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Lv;
  Ref<KVImage> m_KVImg_LvIcon;
  Ref<Sol_TravelLvUnlockCell> m_Sol_TravelLvUnlockCell;
  Sol_TravelLvUnlockCell::Cells m_UnlockCellL;
  Shared<TravelAgencyLvCfgsItem> m_Cfg;
  Action<Ref<Pop_TravelLvUpLv>> m_OnClose;
};
