#pragma once

#include "core/GameBase.h"
#include "engine/audio/AudioClip.h"

class Animator;
class AudioSource;

// The studio's logo, which plays while the first bundles load.
class LogoTransition : public Component {
  COMPONENT(LogoTransition, Component, m_Animator)

 public:
  // Empty, with the host stopped, when the template cannot be built.
  static Ref<LogoTransition> Create();

  void OnFirstFrame() override;

  Action<> onComplete;
  bool _isShinyPlaying = false;

 private:
  Routine IShowLogo();
  float GetLengthByName(const std::string& name) const;

  Ref<Animator> m_Animator;
};

// Plays the logo's sounds, before there is an audio manager to do it.
class LogoSoundCtl : public GameBase {
  COMPONENT(LogoSoundCtl, GameBase, m_AudioSource, m_AudioClips)
  METHODS(PlayTargetSound)

 public:
  void PlayTargetSound(const std::string& clipName);
  void OnPauseToggle() override {}

 private:
  Ref<AudioSource> m_AudioSource;
  std::vector<AudioClip> m_AudioClips;
};
