#pragma once

#include "hall/scene/street/Slot_ViewMain.h"

class SceneSelectable;

// The mailbox, which shows an envelope while there is unread mail.
class Slot_ViewMain_MailBox : public Slot_ViewMain_Ins {
  COMPONENT(Slot_ViewMain_MailBox, Slot_ViewMain_Ins, m_SelectAble, m_BubbleSelectAble, m_NewMailTip)

 public:
  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnLookChanged() override;
  void Refresh();
  void OnSelectUp();

  Ref<SceneSelectable> m_SelectAble;
  // The envelope above the box opens the mail too, rather than letting the tap through to the shop behind it.
  Ref<SceneSelectable> m_BubbleSelectAble;
  Ref<Node> m_NewMailTip;
};
