#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/NotificationMgr.h"

struct Notification_NormalOpenArgs;

// A banner with an icon or a picture, a title and a message.
class Notification_Normal : public NotificationBase {
  COMPONENT(Notification_Normal, NotificationBase, m_KVImg_NormalIconBg, m_KVImg_NormalIcon, m_KVImg_SpotIllIconBg,
            m_KVImg_SpotIllIcon, m_Tran_TitleAndMsg, m_RTran_Bg, m_ImgTxt_Title, m_ImgTxt_Msg)

 public:
  NESTED_ENUM(EShowModel, NormalIconTitleDes, SpotIconTitleDes)

  // Shows it now, or after the banners before it.
  static void Open(Notification_NormalOpenArgs args);

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<KVImage> m_KVImg_NormalIconBg, m_KVImg_NormalIcon, m_KVImg_SpotIllIconBg, m_KVImg_SpotIllIcon;
  Ref<Node> m_Tran_TitleAndMsg, m_RTran_Bg;
  Ref<CustomImageText> m_ImgTxt_Title, m_ImgTxt_Msg;
  Shared<Notification_NormalOpenArgs> m_Data;
  Tween m_Seq;
};

// Title and message are finished texts, not keys.
struct Notification_NormalOpenArgs {
  Sprite m_IconSprite;
  std::string m_Title, m_Msg;
  Notification_Normal::EShowModel m_ShowModel = Notification_Normal::EShowModel::NormalIconTitleDes;
};
