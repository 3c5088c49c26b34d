/*
 * Shows the envelope for unread mail and opens the mail on a tap on the box or the envelope.
 * Refresh works the envelope out from the mail data each time, so the events and callbacks that
 * lead to it need to carry no state.
 */
#include "hall/scene/street/Slot_ViewMain_MailBox.h"

#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "engine/input/SceneSelectable.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/ProgressionService.h"

REGISTER(Slot_ViewMain_MailBox)

void Slot_ViewMain_MailBox::Init() {
  Slot_ViewMain_Ins::Init();
  Refresh();
}

void Slot_ViewMain_MailBox::OnEnabled() {
  Slot_ViewMain_Ins::OnEnabled();
  m_SelectAble->onTap.Add(Bind(this, &Slot_ViewMain_MailBox::OnSelectUp));
  m_BubbleSelectAble->onTap.Add(Bind(this, &Slot_ViewMain_MailBox::OnSelectUp));
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnNewMailArgs,
                                                Bind(this, [this](auto&) { Refresh(); }));
}

void Slot_ViewMain_MailBox::OnDisabled() {
  // The base call drops the event listeners registered under this place. The tap handlers sit in
  // the two selectables and have to be taken off separately.
  Slot_ViewMain_Ins::OnDisabled();
  m_SelectAble->onTap.RemoveOwnedBy(this);
  m_BubbleSelectAble->onTap.RemoveOwnedBy(this);
}

void Slot_ViewMain_MailBox::OnLookChanged() {
  Slot_ViewMain_Ins::OnLookChanged();
  Refresh();
}

void Slot_ViewMain_MailBox::Refresh() {
  // While inses() is empty the envelope stays hidden even with unread mail, and OnSelectUp ignores
  // taps by the same test.
  m_NewMailTip->SetActive(!inses().empty() && GameDataMgr::_MailBoxUserData()->CheckHaveMailUnread());
}

void Slot_ViewMain_MailBox::OnSelectUp() {
  if (!inses().empty()) ProgressionService::OpenMailBox(Bind(this, &Slot_ViewMain_MailBox::Refresh));
}
