/*
 * Declares the settings page, the sound page and the hidden figures. All three are phone pages,
 * shown through PhonePage::Init, which hands them the phone and refreshes them. The settings page
 * also holds the state of the tap run that reveals the figures.
 */
#pragma once

#include "phone/PhonePage.h"

// The settings page. Twenty quick taps on its version line open the hidden figures.
class Group_Setting : public PhonePage {
  COMPONENT(Group_Setting, PhonePage, m_RTran_Setting, m_UIBtn_CloseGroup, m_UIBtn_Close, m_UIBtn_Lan, m_UIBtn_Sound,
            m_UIBtn_Privacy, m_UIBtn_Terms, m_UIBtnVer, m_KVTxt_Ver)

 public:
  void OnCreated() override;
  void RefreshUI() override;

  // The node that grows when the desk zooms to this page.
  Ref<Node> m_RTran_Setting;

 private:
  void OpenLanguage();
  void OpenSound();
  void OnUIBtnVerClick();

  Ref<UIButton> m_UIBtn_CloseGroup, m_UIBtn_Close, m_UIBtn_Lan, m_UIBtn_Sound, m_UIBtn_Privacy, m_UIBtn_Terms,
      m_UIBtnVer;
  Ref<KVText> m_KVTxt_Ver;
  // Readings of Time::Now(): the first tap of the current run, and the moment the figures came up.
  double m_StartClickShowGlobalTime = 0, m_StartShowGlobalTime = 0;
  // At 0 the next tap starts a new run and sets its start time.
  int m_ClickShowGlobalCount = 0;
};

// The switches for effects and music.
class Group_SoundOptions : public PhonePage {
  COMPONENT(Group_SoundOptions, PhonePage, m_RTran_SoundOptions, m_UIBtn_CloseGroup, m_UIBtn_Close, m_UIBtn_SoundSwitch,
            m_UIBtn_BGMSwitch, m_Tran_SoundOnSelect, m_Tran_SoundOffSelect, m_Tran_BGMOnSelect, m_Tran_BGMOffSelect)

 public:
  void OnCreated() override;
  void RefreshUI() override;

  Ref<Node> m_RTran_SoundOptions;

 private:
  void FlipSound();
  void FlipMusic();

  Ref<UIButton> m_UIBtn_CloseGroup, m_UIBtn_Close, m_UIBtn_SoundSwitch, m_UIBtn_BGMSwitch;
  // Two pairs; RefreshUI keeps exactly one node of each pair active.
  Ref<Node> m_Tran_SoundOnSelect, m_Tran_SoundOffSelect, m_Tran_BGMOnSelect, m_Tran_BGMOffSelect;
};

// The hidden figures: ads asked for, and time played.
class Group_GlobalGameInfo : public PhonePage {
  COMPONENT(Group_GlobalGameInfo, PhonePage, m_KVTxt_ADCount, m_KVTxt_CurTime, m_KVTxt_TotalTime)

 public:
  // Init's SetActive brings the page here, so the figures tick without a call from the settings
  // page.
  void OnEnabled() override { StartRoutine(IPerSecCheck()); }
  void RefreshUI() override;

 private:
  Routine IPerSecCheck();

  Ref<KVText> m_KVTxt_ADCount, m_KVTxt_CurTime, m_KVTxt_TotalTime;
};
