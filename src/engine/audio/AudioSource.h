#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioMixerGroup;

// Plays one clip at a time. Playback advances on unscaled time, also when muted or without a sound device, and stops
// when the source is disabled.
class AudioSource : public Component {
  COMPONENT(AudioSource, Component, clip, loop, volume, mute, priority)

 public:
  // From the beginning. Does nothing without a clip, or while disabled.
  void Play();
  void Stop();
  bool IsPlaying() const { return m_Playing; }
  // Seconds into the clip. Seeking past the end of a clip that does not loop ends it.
  float PlayTime() const { return m_Time; }
  void Seek(float seconds);

  void LateFrameTick() override;
  void OnDisabled() override { Stop(); }
  void OnAppPause(bool paused) override;

  AudioClip clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  // When the device runs out of voices, the highest number falls silent.
  int priority = 128;
  Shared<const AudioMixerGroup> output;

 private:
  void MoveTo(float seconds);

  float m_Time = 0;
  bool m_Playing = false, m_Cued = false;
};
