#pragma once

#include "core/Singleton.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

template <class T>
class SimpleObjectPool;

// The game's mixer: a group each for effects, music and ambience, and a snapshot that favours the ambience.
class MAudioMixerHelp {
 public:
  void Init();
  void TurnIntoAmbient() const;
  void TurnIntoNormal() const;
  void BingdingMixer_Sound(const Ref<AudioSource>& source) const { source->output = m_Mixer_SoundEffect; }
  void BingdingMixer_Music(const Ref<AudioSource>& source) const { source->output = m_Mixer_Music; }
  void BingdingMixer_Ambient(const Ref<AudioSource>& source) const { source->output = m_Mixer_Ambient; }

 private:
  AudioMixer m_Mixer;
  Shared<const AudioMixerGroup> m_Mixer_SoundEffect, m_Mixer_Music, m_Mixer_Ambient;
};

// Plays every sound of the game: one music track, one ambient loop, and effects on pooled sources. The player's two
// switches only mute, so the music comes back where it has got to. Nothing plays before Init; all outlives a restart.
class MAudioMgr : public MonoSingleton<MAudioMgr>, public IMgr {
  COMPONENT(MAudioMgr, MonoSingleton<MAudioMgr>)

 public:
  static constexpr const char* kBundle = "sounds";
  // The duration of a loop that plays until it is stopped.
  static constexpr float kUntilStopped = -1;

  void Init() override;
  void Clear() override {}
  void FrameTick() override;

  // The switches as stored in the preferences; setting one applies and stores it.
  bool SoundIsOpen() const;
  bool BGMIsOpen() const;
  void SetSoundIsOpen(bool open) { MToggleSoundVolume(open, true); }
  void SetBGMIsOpen(bool open) { MToggleBGMVolume(open, true); }
  // The switches as applied.
  bool m_SoundIsOpen() const { return m_SoundOpenState == SwitchState::On; }
  bool m_BGMIsOpen() const { return m_BGMOpenState == SwitchState::On; }

  // The track that is already on is left alone.
  void PlayBGM(const std::string& clipName, const std::string& abName = kBundle);
  // Without `reset` it plays on, muted.
  void StopBGM(bool reset) { MStopBackground(m_AudioBGM, reset); }
  void PlayAmbient(const std::string& clipName, const std::string& abName = kBundle);
  void StopAmbient(const std::string& clipName, bool reset);

  // Empty when nothing was started. The source is only the caller's until the clip has ended.
  Ref<AudioSource> PlaySound(const std::string& clipName, const std::string& abName = kBundle);
  void StopSound(const Ref<AudioSource>& source);
  // The name stays taken until StopSoundLoop, also after the duration.
  void PlaySoundLoop(const std::string& clipName, float duration, const std::string& abName = kBundle);
  void StopSoundLoop(const std::string& clipName);

  // False silences the music and refuses new effects, while an ad shows.
  void SoundChange(bool flag);
  // Always the same action for a name, so that a button can remove it before adding it.
  Action<> GetOnButtonClickAction(const std::string& soundName);
  void Delay(float seconds, Action<> action);

  bool soundCanPlay = true;

 private:
  enum class MPriority { BGM = 10, Ambient = 30, Sound = 128 };
  enum class SwitchState { NotApplied, On, Off };

  // One use of a pooled source. The number tells it from later uses of the same source.
  struct Lending {
    Ref<AudioSource> source;
    int number = 0;
  };

  AudioClip LoadClip(const std::string& clipName, const std::string& abName) const;
  static bool SetSwitch(SwitchState& state, bool open, const char* storeAs);
  void MToggleSoundVolume(bool open, bool store);
  void MToggleBGMVolume(bool open, bool store);
  void MPlayBackground(const Ref<AudioSource>& source, MPriority priority, const AudioClip& clip = {});
  static void MStopBackground(const Ref<AudioSource>& source, bool reset);
  void SetBackgroundAudible(bool audible);
  Lending MPlaySound(const AudioClip& clip, MPriority priority, float loopTime);
  void MStopSound(const Ref<AudioSource>& source);
  void EndLending(const Lending& lending);

  Shared<SimpleObjectPool<Ref<AudioSource>>> m_EffectAudioSourcePool;
  Ref<AudioSource> m_AudioBGM, m_AudioAmbient;
  MAudioMixerHelp m_Mixer;
  bool m_IsInited = false;
  std::map<std::string, Action<>> m_OnButtonClickActionD;
  SwitchState m_SoundOpenState = SwitchState::NotApplied, m_BGMOpenState = SwitchState::NotApplied;
  std::map<std::string, Lending> m_LoopSoundsDic;
  std::map<int, int> m_Lendings;  // The number of the present one, by the source's hash code.
  int m_LastLending = 0;
};
