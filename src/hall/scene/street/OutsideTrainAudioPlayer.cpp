/*
 * Plays the train's sound while the street has the focus. A change of focus stops or restarts the
 * sound but leaves the flag and the start time alone, so Play can work out how far the train has
 * got. Disabling the player clears the flag.
 */
#include "hall/scene/street/OutsideTrainAudioPlayer.h"

#include "core/MEventCentre.h"
#include "engine/audio/AudioSource.h"
#include "ui/UIEvents.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/scene/ScenesNavigation.h"

REGISTER(OutsideTrainAudioPlayer)

void OutsideTrainAudioPlayer::SetPlaySoundFlag() {
  m_IsPlaySound = true;
  m_PlaySoundTime = Time::Now();
  Play();
}

void OutsideTrainAudioPlayer::SetStopSoundFlag() {
  m_IsPlaySound = false;
  Stop();
}

void OutsideTrainAudioPlayer::OnEnabled() {
  MEventCentre::AddListener<OnFocusViewArgs>(this, MEventType::OnFocusViewArgs, Bind(this, [this](auto& args) {
                                               args.gameView == EGameView::View_Main ? Play() : Stop();
                                             }));
}

void OutsideTrainAudioPlayer::OnDisabled() {
  MEventCentre::RemoveListener(this);
  SetStopSoundFlag();
}

void OutsideTrainAudioPlayer::Play() {
  if (!m_IsPlaySound || !ScenesNavigation::IsFocused(EGameView::View_Main)) return;
  const float elapsed = std::max(static_cast<float>(Time::Now() - m_PlaySoundTime), 0.0f);
  // With a 10-second clip, returning after 4 seconds resumes at 4, and returning after 12 stays
  // silent.
  if (m_Length > 0 && elapsed >= m_Length) return;
  Stop();
  m_Aud = MAudioMgr::Instance()->PlaySound(m_SoundName);
  if (!m_Aud) return;
  m_Length = m_Aud->clip.Length();
  // On the first play the length was unknown above, so the elapsed time may exceed it: 12 seconds
  // into a 10-second clip seeks to 9. The max keeps a clip shorter than a second from seeking
  // below 0.
  m_Aud->Seek(elapsed < m_Length ? elapsed : std::max(m_Length - 1, 0.0f));
}

void OutsideTrainAudioPlayer::Stop() {
  // Once the clip has ended, the pooled source may be playing something else.
  const Ref<AudioSource> source = std::exchange(m_Aud, nullptr);
  if (source && source->IsPlaying() && source->clip.Name() == m_SoundName) MAudioMgr::Instance()->StopSound(source);
}
