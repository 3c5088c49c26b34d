#pragma once

#include "engine/Engine.h"

// Lets a template play a sound when it is shown, or from an animation event.
class MAudioPlayer : public Component {
  COMPONENT(MAudioPlayer, Component, m_ClipName, m_PlayOnEnale, m_PlayOnlyOnceOnEnale)
  METHODS(PlaySound, PlayTargetSound)

 public:
  void PlaySound();
  void PlayTargetSound(const std::string& clipName);

  std::string FindTemplateMistake() const override;
  void OnEnabled() override;
  void OnDisabled() override { m_PlaySoundFlag = false; }

  std::string m_ClipName;
  bool m_PlayOnEnale = false;
  bool m_PlayOnlyOnceOnEnale = true;

 private:
  bool m_PlaySoundFlag = false;
};

struct RandomClipInfo {
  std::string GroupName;
  std::vector<std::string> clipNames;
  FIELDS(GroupName, clipNames)
};

// Lets an animation event play one sound out of a named group.
class MAudioRandomPlayer : public Component {
  COMPONENT(MAudioRandomPlayer, Component, m_ClipInfo)
  METHODS(PlaySound)

 public:
  void PlaySound(const std::string& groupName);

  std::vector<RandomClipInfo> m_ClipInfo;
};
