#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"

REGISTER(AudioSource)

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  m_Playing = true;
  Seek(0);
}

void AudioSource::Stop() {
  m_Playing = false;
  m_Time = 0;
  AudioOutput::Stop(*this);
}

// The device hears of it at the end of the frame, by when volume and mute are settled too.
void AudioSource::Seek(float seconds) {
  MoveTo(std::max(0.0f, seconds));
  m_Cued = true;
}

void AudioSource::MoveTo(float seconds) {
  if (!clip || (!loop && seconds >= clip.Length())) return Stop();
  m_Time = std::fmod(seconds, clip.Length());
}

void AudioSource::LateFrameTick() {
  if (!m_Playing) return;
  if (!clip) return Stop();
  if (std::exchange(m_Cued, false)) return AudioOutput::Start(*this);
  MoveTo(m_Time + Time::UnscaledDeltaTime());
  if (m_Playing) AudioOutput::Follow(*this);
}

void AudioSource::OnAppPause(bool paused) { AudioOutput::SetPaused(paused); }
