#pragma once

#include "hall/screens/LevelOffer.h"
#include "ui/screens/SolBase.h"

class RedDot;

// A card of the facility list or the staff list: a picture, a name, a level, and below them what comes next.
class LevelCard : public SolBase {
  COMPONENT(LevelCard, SolBase, m_UIBtn, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Lv, m_Tran_Lock, m_Tran_AreadyRecruit,
            m_KVImg_LockIcon, m_KVImg_Add, m_KVImg_DownBg, m_ImgTxt_Down, m_NotFullColor, m_NewDot, m_LvUpDot)

 public:
  void OnCreated() override;

  Ref<UIButton> m_UIBtn;

 protected:
  // Draws all but picture and name. While `secondsLeft` is above 0, the key `countdown` shows it in place of the cost.
  void DrawProgress(int64_t level, const std::optional<LevelOffer>& offer, const char* countdown, int64_t secondsLeft);

  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name;
  Ref<RedDot> m_NewDot, m_LvUpDot;

 private:
  void DrawCost(const LevelOffer& offer);

  Ref<KVText> m_KVTxt_Lv;
  Ref<Node> m_Tran_Lock, m_Tran_AreadyRecruit;
  Ref<KVImage> m_KVImg_LockIcon, m_KVImg_Add, m_KVImg_DownBg;
  Ref<CustomImageText> m_ImgTxt_Down;
  Color m_NotFullColor;
};
