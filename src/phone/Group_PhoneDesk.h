#pragma once

#include "phone/PhonePage.h"

// The phone's home screen.
class Group_PhoneDesk : public PhonePage {
  COMPONENT(Group_PhoneDesk, PhonePage, m_UIBtn_Setting, m_UIBtn_MoreGame, m_UIBtn_Cheats, m_UIBtn_HandBook,
            m_UIBtn_Warehouse, m_UIBtn_Close, m_UIBtn_QQGroup, m_UIBtn_TapTap, m_UIBtn_Reputation, m_UIBtn_CheckVersion,
            m_UIBtn_Cloud, m_UIBtn_PlayerGroup)

 public:
  void OnCreated() override;

  Ref<UIButton> m_UIBtn_Cheats;

 private:
  void OpenSettings();
  void OpenMoreGames();
  void OpenSecrets();

  Ref<UIButton> m_UIBtn_Setting, m_UIBtn_MoreGame, m_UIBtn_HandBook, m_UIBtn_Warehouse, m_UIBtn_Close;
  // Icons of a phone that is lived in: they sit on the desk and open nothing.
  Ref<UIButton> m_UIBtn_QQGroup, m_UIBtn_TapTap, m_UIBtn_Reputation, m_UIBtn_CheckVersion, m_UIBtn_Cloud,
      m_UIBtn_PlayerGroup;
};

// Shown and slid away by the phone's opening animation.
class Group_LockScreen : public GroupBase {
  COMPONENT(Group_LockScreen, GroupBase)
};

// A page of tips, all of it in the template.
class Group_GameCheats : public PhonePage {
  COMPONENT(Group_GameCheats, PhonePage, m_RTran_GameCheats, m_UIBtn_Close)

 public:
  void OnCreated() override { HideOnClick(m_UIBtn_Close); }

  Ref<Node> m_RTran_GameCheats;

 private:
  Ref<UIButton> m_UIBtn_Close;
};
