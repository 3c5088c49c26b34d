/*
 * Slides a banner in, holds it for three seconds, slides it out and closes it, which lets the
 * manager open the next one. OnOpen takes the record and starts the sequence. RefreshUI fills in
 * the icon and the texts from that record, so it does nothing before OnOpen.
 */
#include "ui/screens/Notification_Normal.h"

#include "core/Log.h"
#include "core/MString.h"
#include "ui/Widgets.h"

REGISTER(Notification_Normal)

namespace {
constexpr float kSlideSeconds = 0.3f, kHoldSeconds = 3;
}

void Notification_Normal::Open(Notification_NormalOpenArgs args) {
  NotificationMgr::Instance()->Open(ENotificationName::Notification_Normal, std::move(args));
}

void Notification_Normal::OnOpen(const OpenData& data) {
  m_Data = data.As<Notification_NormalOpenArgs>();
  const float height = m_RTran_Bg->Size().y;
  // A height of 100 gives a y of 70 out of view and -40 in view.
  const Vector3 outOfView(0, height * 0.5f + 20, 0), inView(0, height * -0.5f + 10, 0);
  m_RTran_Bg->SetLocalPosition(outOfView);
  // A sequence still running would move the banner too, and close it early.
  m_Seq.Kill();
  m_Seq = Sequence::Create()
              .Append(Tween::MoveLocal(m_RTran_Bg, inView, kSlideSeconds))
              .AppendInterval(kHoldSeconds)
              .Append(Tween::MoveLocal(m_RTran_Bg, outOfView, kSlideSeconds))
              .SetTarget(this)
              .OnComplete(Bind(this, &Notification_Normal::Close));
}

void Notification_Normal::RefreshUI(const OpenData&) {
  if (!m_Data) return;
  const bool showsIcon = m_Data->m_ShowModel == EShowModel::NormalIconTitleDes;
  const bool showsSpot = m_Data->m_ShowModel == EShowModel::SpotIconTitleDes;
  // An unhandled model is logged, and shows its texts without a picture.
  if (!showsIcon && !showsSpot) Log::e("Notification_Normal", MString::Format("未处理的类型{0}", m_Data->m_ShowModel));
  m_KVImg_NormalIconBg->SetActive(showsIcon && m_Data->m_IconSprite);
  m_KVImg_SpotIllIconBg->SetActive(showsSpot && m_Data->m_IconSprite);
  (showsSpot ? m_KVImg_SpotIllIcon : m_KVImg_NormalIcon)->SetSprite(m_Data->m_IconSprite);
  m_ImgTxt_Title->SetText(m_Data->m_Title);
  m_ImgTxt_Msg->SetText(m_Data->m_Msg);
}
