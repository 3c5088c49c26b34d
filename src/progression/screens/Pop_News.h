#pragma once

#include "ui/screens/PopBase.h"

struct NewsTabloidCfgsItem;

// One front page of the local paper; opened with the news row's id as Common_StringArgs.
class Pop_News : public PopBase {
  COMPONENT(Pop_News, PopBase, m_ImgTxt_Title, m_KVTxt_Sponser, m_KVTxt_Des, m_KVTxt_DaysLeft, m_UIBtn_Close)

 public:
  static Ref<Pop_News> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<CustomImageText> m_ImgTxt_Title;
  Ref<KVText> m_KVTxt_Sponser, m_KVTxt_Des, m_KVTxt_DaysLeft;
  Ref<UIButton> m_UIBtn_Close;
  Shared<NewsTabloidCfgsItem> m_Cfg;
};
