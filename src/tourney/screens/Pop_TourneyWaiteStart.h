#pragma once

#include "ui/screens/PopBase.h"

class Animator;

// Shown before every match; the match starts once the player closes it.
class Pop_TourneyWaiteStart : public PopBase {
  COMPONENT(Pop_TourneyWaiteStart, PopBase, m_KVImg_Cup, m_KVTxt_Name, m_KVTxt_Round, m_KVTxt_Hint, m_UIBtn_Close)

 public:
  static Ref<Pop_TourneyWaiteStart> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  bool m_IsFirstStart = true;
  Ref<UIButton> m_UIBtn_Close;  // starts the match

 private:
  Ref<KVImage> m_KVImg_Cup;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Round, m_KVTxt_Hint;
};
