#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/PopBase.h"

class Animator;
class Slider;
struct CusRelationCfgsItem;

// Celebrates a customer's new relation level; then its gift flies into the phone, where the album keeps it.
class Pop_CusLvUp : public PopBase {
  COMPONENT(Pop_CusLvUp, PopBase, m_Anim, m_UIBtn_Close, m_KVImg_Icon, m_KVTxt_Title, m_KVTxt_Lv, m_Sld_Progress,
            m_KVTxt_GoodFeelProgress, m_KVImg_Gift)
  METHODS(RefreshLastLvInfo, RefreshCurLvInfo)

 public:
  // Takes a Common_StringArgs with the customer's id.
  static Ref<Pop_CusLvUp> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  // Events of the animation: the old level's bar fills up, then the new one's runs to where it is.
  void RefreshLastLvInfo();
  void RefreshCurLvInfo();

 private:
  void Animate(const CusRelationCfgsItem& level, int64_t to);
  void DrawProgress(int64_t value, int64_t limit);
  void PlayExit();
  void FlyGiftToPhone();
  void ShowNextOrClose();

  Ref<Animator> m_Anim;
  Ref<UIButton> m_UIBtn_Close;
  Ref<KVImage> m_KVImg_Icon, m_KVImg_Gift;
  Ref<KVText> m_KVTxt_Title, m_KVTxt_Lv, m_KVTxt_GoodFeelProgress;
  Ref<Slider> m_Sld_Progress;

  std::string m_CusId;
  Shared<CusRelationCfgsItem> m_CusRelationCfgsItem, m_LastCusRelationCfgsItem;
  Tween m_Counting;
  bool m_IsLeaving = false;
};
