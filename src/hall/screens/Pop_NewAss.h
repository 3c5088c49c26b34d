#pragma once

#include "ui/screens/PopBase.h"

class Animator;
class RoleIntro;
struct AssistantCfgsItem;

// Introduces an assistant who was just hired. Its exit animation closes it.
class Pop_NewAss : public PopBase {
  COMPONENT(Pop_NewAss, PopBase, m_Anim, m_Intro, m_KVTxt_Job, m_UIBtn_Close)

 public:
  // Takes a Common_StringArgs with the assistant's id.
  static Ref<Pop_NewAss> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void PlayExit();

  Ref<Animator> m_Anim;
  Ref<RoleIntro> m_Intro;
  Ref<KVText> m_KVTxt_Job;
  Ref<UIButton> m_UIBtn_Close;
  Shared<AssistantCfgsItem> m_Cfg;
};
