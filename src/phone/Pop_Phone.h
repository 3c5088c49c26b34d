#pragma once

#include "engine/tween/Tween.h"
#include "ui/screens/PopBase.h"

class Animator;
class Group_GameCheats;
class Group_GlobalGameInfo;
class Group_Language;
class Group_LockScreen;
class Group_MoreGame;
class Group_PhoneDesk;
class Group_Setting;
class Group_SoundOptions;

// The player's smartphone: the menu of settings and extras.
class Pop_Phone : public PopBase {
  COMPONENT(Pop_Phone, PopBase, m_UIBtn_Close, m_Group_PhoneDesk, m_Group_LockScreen, m_Group_Setting, m_Group_Language,
            m_Group_SoundOptions, m_Group_MoreGame, m_Group_GameCheats, m_Group_GlobalGameInfo, m_Anim)

 public:
  static Ref<Pop_Phone> Open();

  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnRecycled() override;

  // The end of that animation closes the popup.
  void PlayExit();
  // Grows a page out of an icon; taps are blocked meanwhile.
  void PlayShowTargetAnim(const Ref<Node>& startRT, const Ref<Node>& targetRT, Action<> onEnd = {});

  Ref<Group_PhoneDesk> m_Group_PhoneDesk;
  Ref<Group_LockScreen> m_Group_LockScreen;
  Ref<Group_Setting> m_Group_Setting;
  Ref<Group_Language> m_Group_Language;
  Ref<Group_SoundOptions> m_Group_SoundOptions;
  Ref<Group_MoreGame> m_Group_MoreGame;
  Ref<Group_GameCheats> m_Group_GameCheats;
  Ref<Group_GlobalGameInfo> m_Group_GlobalGameInfo;

 private:
  Ref<UIButton> m_UIBtn_Close;
  Ref<Animator> m_Anim;
  std::vector<Tween> m_SeqL;
};
