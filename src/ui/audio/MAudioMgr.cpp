/*
 * Plays music, ambience and effects through sources drawn from one pool. Init takes two sources
 * and keeps them for music and ambience; effects borrow theirs in MPlaySound, which numbers each
 * loan and, unless it lasts until stopped, sets a timer to end it. Timers and StopSoundLoop finish
 * a loan through EndLending, which compares numbers because the source may have been lent again
 * since. The player's switches only mute, while soundCanPlay refuses new effects. Init must run
 * first: until then LoadClip gives an empty clip, which starts nothing.
 */
#include "ui/audio/MAudioMgr.h"

#include "core/AssetBundleMgr.h"
#include "core/NamedRoutines.h"
#include "core/SimpleObjectPool.h"
#include "ui/UIHooks.h"

REGISTER(MAudioMgr)

namespace {

constexpr const char* kSoundKey = "Sound";
constexpr const char* kMusicKey = "BGM";
constexpr int kIdleSourcesPerClip = 10;
constexpr float kSnapshotSeconds = 0.5f;

class MAudioPoolHelper : public IObjectPoolHelper<Ref<AudioSource>> {
 public:
  explicit MAudioPoolHelper(Ref<Node> parent) : m_Parent(std::move(parent)) {}

  Ref<AudioSource> getInstance(const std::string& key) override {
    return Node::Create(key, m_Parent)->AddComponent<AudioSource>();
  }
  void disableBeforeUnspawn(const Ref<AudioSource>& source) override { source->SetEnabled(false); }

  // Mute, priority and output are not reset here, so whoever spawns a source must set them, as
  // MPlaySound does on each use.
  void resetBeforeSpawn(const Ref<AudioSource>& source) override {
    source->SetEnabled(true);
    source->clip = {};
    source->volume = 1;
    source->loop = false;
  }

  void destroy(const Ref<AudioSource>& source) override {
    if (source) Destroy(source->node());
  }

 private:
  Ref<Node> m_Parent;
};

void PlayClick(const std::string& clipName) { MAudioMgr::Instance()->PlaySound(clipName); }
Action<> ClickAction(const std::string& clipName) { return MAudioMgr::Instance()->GetOnButtonClickAction(clipName); }
// Filled in while the program loads. The manager's instance is looked up only when a hook is
// called.
const bool kUIHooked = (UIHooks::playSound = &PlayClick, UIHooks::clickSound = &ClickAction, true);

}  // namespace

void MAudioMixerHelp::Init() {
  m_Mixer = Content::LoadResource<AudioMixer>("Sound/MainAudioMixer");
  m_Mixer_SoundEffect = m_Mixer.FindGroup("Master/SoundEffect");
  m_Mixer_Music = m_Mixer.FindGroup("Master/Music");
  m_Mixer_Ambient = m_Mixer.FindGroup("Master/Ambient");
}

void MAudioMixerHelp::TurnIntoAmbient() const { m_Mixer.TransitionTo("Ambient", kSnapshotSeconds); }

void MAudioMixerHelp::TurnIntoNormal() const { m_Mixer.TransitionTo("Normal", kSnapshotSeconds); }

void MAudioMgr::Init() {
  // The flag goes up before the work is done, because the toggles at the end reach
  // SetBackgroundAudible, which does nothing while it is down.
  if (std::exchange(m_IsInited, true)) return;
  m_EffectAudioSourcePool = MakeShared<SimpleObjectPool<Ref<AudioSource>>>();
  m_EffectAudioSourcePool->Init(MakeShared<MAudioPoolHelper>(node()), kIdleSourcesPerClip);
  m_AudioBGM = m_EffectAudioSourcePool->Spawn("BGM");
  m_AudioAmbient = m_EffectAudioSourcePool->Spawn("Ambient");
  m_Mixer.Init();
  m_Mixer.BingdingMixer_Music(m_AudioBGM);
  m_Mixer.BingdingMixer_Ambient(m_AudioAmbient);
  // The stored switches are applied without being stored again. Both states start as NotApplied,
  // so this first call counts as a change whichever way the switch stands.
  MToggleSoundVolume(SoundIsOpen(), false);
  MToggleBGMVolume(BGMIsOpen(), false);
}

void MAudioMgr::FrameTick() {
  if (m_IsInited) m_EffectAudioSourcePool->Update();
}

// An empty text means on; SetSwitch writes "closed" for off.
bool MAudioMgr::SoundIsOpen() const { return Preferences::GetString(kSoundKey).empty(); }

bool MAudioMgr::BGMIsOpen() const { return Preferences::GetString(kMusicKey).empty(); }

// False when it was set that way already.
bool MAudioMgr::SetSwitch(SwitchState& state, bool open, const char* storeAs) {
  const SwitchState wanted = open ? SwitchState::On : SwitchState::Off;
  // An unchanged switch returns before the preferences are written. After Init has applied On,
  // setting it to On again stores nothing and leaves the sources alone.
  if (std::exchange(state, wanted) == wanted) return false;
  if (storeAs) Preferences::SetString(storeAs, open ? "" : "closed");
  return true;
}

void MAudioMgr::MToggleSoundVolume(bool open, bool store) {
  // Effects read the switch when they start, so those already playing keep the mute they began
  // with.
  SetSwitch(m_SoundOpenState, open, store ? kSoundKey : nullptr);
}

void MAudioMgr::MToggleBGMVolume(bool open, bool store) {
  // The new state is in place before the sources are touched, since MPlayBackground reads it to
  // decide on the mute.
  if (SetSwitch(m_BGMOpenState, open, store ? kMusicKey : nullptr)) SetBackgroundAudible(open);
}

void MAudioMgr::SoundChange(bool flag) {
  LogInfo(fmt::format("==SoundChange :{}", flag ? "True" : "False"));
  soundCanPlay = flag;
  LogInfo(flag ? "===SoundChange:MPlayBackground" : "===SoundChange:MStopBackground");
  // True does not override the player's switch: with the music switched off, MPlayBackground
  // leaves both sources muted.
  SetBackgroundAudible(flag);
}

void MAudioMgr::SetBackgroundAudible(bool audible) {
  if (!m_IsInited) return;
  if (audible) {
    // No clip is passed, so this only sets loop, priority and mute, and the track goes on from
    // where it is.
    MPlayBackground(m_AudioBGM, MPriority::BGM);
    MPlayBackground(m_AudioAmbient, MPriority::Ambient);
  } else {
    MStopBackground(m_AudioBGM, false);
    MStopBackground(m_AudioAmbient, false);
  }
}

AudioClip MAudioMgr::LoadClip(const std::string& clipName, const std::string& abName) const {
  return m_IsInited ? AssetBundleMgr::Instance()->LoadAsset<AudioClip>(abName, clipName) : AudioClip();
}

void MAudioMgr::PlayBGM(const std::string& clipName, const std::string& abName) {
  if (!m_IsInited || (m_AudioBGM->clip && m_AudioBGM->clip.Name() == clipName)) return;
  // If the clip cannot be loaded, the empty one leaves the present track playing.
  MPlayBackground(m_AudioBGM, MPriority::BGM, LoadClip(clipName, abName));
}

void MAudioMgr::PlayAmbient(const std::string& clipName, const std::string& abName) {
  if (!m_IsInited) return;
  m_Mixer.TurnIntoAmbient();
  MPlayBackground(m_AudioAmbient, MPriority::Ambient, LoadClip(clipName, abName));
}

void MAudioMgr::StopAmbient(const std::string&, bool reset) {
  if (!m_IsInited) return;
  // The mixer goes back to normal even when no ambience is playing, in which case MStopBackground
  // returns early.
  m_Mixer.TurnIntoNormal();
  MStopBackground(m_AudioAmbient, reset);
}

void MAudioMgr::MPlayBackground(const Ref<AudioSource>& source, MPriority priority, const AudioClip& clip) {
  source->loop = true;
  source->priority = static_cast<int>(priority);
  source->mute = !m_BGMIsOpen();
  if (!clip) return;
  source->clip = clip;
  source->Play();
}

void MAudioMgr::MStopBackground(const Ref<AudioSource>& source, bool reset) {
  if (!source || !source->IsPlaying()) return;
  if (reset) {
    source->Stop();
    // With the clip gone, PlayBGM no longer takes the track for the present one and starts it from
    // the beginning when asked again.
    source->clip = {};
  } else {
    source->mute = true;
  }
}

Ref<AudioSource> MAudioMgr::PlaySound(const std::string& clipName, const std::string& abName) {
  return MPlaySound(LoadClip(clipName, abName), MPriority::Sound, 0).source;
}

void MAudioMgr::StopSound(const Ref<AudioSource>& source) {
  if (!source) return;
  source->Stop();
  MStopSound(source);
}

void MAudioMgr::PlaySoundLoop(const std::string& clipName, float duration, const std::string& abName) {
  if (m_LoopSoundsDic.contains(clipName)) return LogWarning("尝试重复播放循环音效 " + clipName);
  // The name is entered even when nothing was started. Its lending is then empty, and EndLending
  // ignores it.
  m_LoopSoundsDic[clipName] = MPlaySound(LoadClip(clipName, abName), MPriority::Sound, duration);
}

void MAudioMgr::StopSoundLoop(const std::string& clipName) {
  // Taking the entry out frees the name for another PlaySoundLoop, whether or not the sound has
  // already ended by its duration.
  if (const auto entry = m_LoopSoundsDic.extract(clipName)) EndLending(entry.mapped());
}

MAudioMgr::Lending MAudioMgr::MPlaySound(const AudioClip& clip, MPriority priority, float loopTime) {
  if (!soundCanPlay || !clip) return {};
  const Ref<AudioSource> source = m_EffectAudioSourcePool->Spawn(clip.Name());
  m_Mixer.BingdingMixer_Sound(source);
  // For a clip of 2 seconds, a loopTime of 0 plays it once and ends the loan after 2 seconds, 3
  // loops it and ends it halfway through the second run, and kUntilStopped loops it with no timer.
  source->loop = loopTime == kUntilStopped || loopTime > 0;
  source->priority = static_cast<int>(priority);
  source->clip = clip;
  source->mute = !m_SoundIsOpen();
  source->Play();

  // The newest number replaces any older one for the source. If loan 7 is stopped early and the
  // source goes out again as 8, the timer of 7 finds 8 in the map and leaves the new sound alone.
  const Lending lending{source, m_Lendings[source->GetHashCode()] = ++m_LastLending};
  if (loopTime != kUntilStopped) {
    Delay(loopTime > 0 ? loopTime : clip.Length(), Bind(this, [this, lending] { EndLending(lending); }));
  }
  return lending;
}

void MAudioMgr::EndLending(const Lending& lending) {
  if (!lending.source) return;
  const auto present = m_Lendings.find(lending.source->GetHashCode());
  if (present != m_Lendings.end() && present->second == lending.number) MStopSound(lending.source);
}

// A source that is already back in the pool must not go in a second time.
void MAudioMgr::MStopSound(const Ref<AudioSource>& source) {
  // A returned source keeps its clip until the next spawn, so the clip alone does not show that it
  // is in use; the erased entry does. The clip's name must be the key it was spawned under.
  if (source->clip && m_Lendings.erase(source->GetHashCode()))
    m_EffectAudioSourcePool->UnSpawn(source->clip.Name(), source);
}

Action<> MAudioMgr::GetOnButtonClickAction(const std::string& soundName) {
  // A reference into the map, so the action made on the first request is stored and handed out
  // again on later ones.
  Action<>& action = m_OnButtonClickActionD[soundName];
  if (!action) action = Bind(this, [this, soundName] { PlaySound(soundName); });
  return action;
}

void MAudioMgr::Delay(float seconds, Action<> action) { StartRoutine(CallAfterSeconds(seconds, std::move(action))); }
