#pragma once

#include "tourguides/screens/TourGuideOpenArgs.h"
#include "ui/screens/PopBase.h"

class Animator;
class UICharacter;
struct TGRecruitInfo;

// Flies a point of the guides' score from the node to the agency's level.
void FlyGuideScore(const Ref<Node>& from);

// Shows a guide that has just joined, or fragments that came. Its exit animation closes it.
class Pop_NewTGInfo : public PopBase {
  COMPONENT(Pop_NewTGInfo, PopBase, m_Anim, m_UIBtn_Continue, m_KVTxt_Name, m_KVTxt_Info, m_KVTxt_Skill, m_KVTxt_Amount,
            m_KVTxt_CloseTxt, m_KVTxt_Title, m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_DebrisIcon, m_Figure,
            m_Tran_Title, m_KVImg_Title, m_KVImg_LightL)
  METHODS(SetCanClickBtnStatus)

 public:
  static Ref<Pop_NewTGInfo> Open(const Pop_NewTGInfoOpenArgs& args);
  // The card of a recruiting result; a celebration has its light, title and closing hint.
  static Ref<Pop_NewTGInfo> OpenFor(const TGRecruitInfo& result, bool celebrate, Action<Ref<Pop_NewTGInfo>> onClose);

  Ref<Pop_NewTGInfo> SetIsShowLight(bool shown);
  Ref<Pop_NewTGInfo> SetIsShowTitle(bool shown);
  Ref<Pop_NewTGInfo> SetIsShowCloseTxt(bool shown);
  Ref<Pop_NewTGInfo> SetOnCloseCall(Action<Ref<Pop_NewTGInfo>> onClose);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

  void SetCanClickBtnStatus();

  Ref<KVImage> m_KVImg_Icon;

 private:
  void OnContinue();

  Ref<Animator> m_Anim;
  Ref<UIButton> m_UIBtn_Continue;
  Ref<CustomImageText> m_KVTxt_Name, m_KVTxt_Skill;
  Ref<KVText> m_KVTxt_Info, m_KVTxt_Amount, m_KVTxt_CloseTxt, m_KVTxt_Title;
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_DebrisIcon, m_KVImg_Title;
  Ref<UICharacter> m_Figure;
  Ref<Node> m_Tran_Title;
  std::vector<Ref<KVImage>> m_KVImg_LightL;

  Pop_NewTGInfoOpenArgs m_Args;
  bool m_CanClick = false, m_IsShowLight = false, m_IsShowCloseTxt = false, m_IsShowTitle = false;
  Action<Ref<Pop_NewTGInfo>> m_OnClose;
};
