#pragma once

#include "core/GameBase.h"

class AudioSource;

// The sound of the passing train. It is heard only in the street, and resumes where the train has got to.
class OutsideTrainAudioPlayer : public BaseMonoClass {
  COMPONENT(OutsideTrainAudioPlayer, BaseMonoClass, m_SoundName)
  METHODS(SetPlaySoundFlag, SetStopSoundFlag)

 public:
  void SetPlaySoundFlag();
  void SetStopSoundFlag();
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Play();
  void Stop();

  std::string m_SoundName;
  bool m_IsPlaySound = false;
  double m_PlaySoundTime = 0;
  Ref<AudioSource> m_Aud;
  float m_Length = 0;  // 0 until it has been played once.
};
