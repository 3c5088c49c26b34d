#include "engine/audio/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

// The game's sounds are made at 22050 Hz in one channel, and the mixer plays them in that very form: converted to
// another on loading, a clip would be held four times as large, and eight times while converting, which for the music
// of the street and the hall came to 80 MB. The buffer lasts 23 ms, as it did at twice the rate.
constexpr int kVoiceCount = 32, kRate = 22050, kChannels = 1, kBufferFrames = 512;
constexpr int kFrameBytes = kChannels * sizeof(int16_t);

// One channel of the mixer.
struct Voice {
  const AudioSource* source = nullptr;  // Until it stops, which it does before it is destroyed.
  Mix_Chunk rest{};                     // A view of the clip from where playback started.
};

struct Device {
  std::array<Voice, kVoiceCount> voices;
  std::map<std::filesystem::path, Mix_Chunk*> chunks;

  Mix_Chunk* Samples(const AudioClip& clip) {
    const auto [entry, isNew] = chunks.try_emplace(clip.File());
    if (isNew) entry->second = Mix_LoadWAV(clip.File().c_str());
    if (isNew && !entry->second) LogError(fmt::format("{}: {}", clip.File().string(), Mix_GetError()));
    return entry->second;
  }

  // -1 when it has none.
  int ChannelOf(const AudioSource* source) const {
    const auto found = std::ranges::find(voices, source, &Voice::source);
    return found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
  }

  int Claim(const AudioSource& source) const {
    if (const int own = ChannelOf(&source); own >= 0) return own;
    if (const int free = ChannelOf(nullptr); free >= 0) return free;
    const Voice& least =
        *std::ranges::max_element(voices, {}, [](const Voice& voice) { return voice.source->priority; });
    return least.source->priority > source.priority ? ChannelOf(least.source) : -1;
  }
};

Device* s_Device = nullptr;

void ApplyVolume(int channel, const AudioSource& source) {
  const float volume = source.mute ? 0 : source.volume * (source.output ? source.output->Volume() : 1);
  Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

bool AudioOutput::Open() {
  if (s_Device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
    LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
    return false;
  }
  Mix_AllocateChannels(kVoiceCount);
  s_Device = new Device;
  return true;
}

void AudioOutput::Close() {
  if (!s_Device) return;
  Mix_HaltChannel(-1);
  for (const auto& [file, chunk] : s_Device->chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  delete std::exchange(s_Device, nullptr);
}

size_t AudioOutput::HeldBytes() {
  size_t bytes = 0;
  if (s_Device) {
    for (const auto& [file, chunk] : s_Device->chunks) bytes += chunk ? chunk->alen : 0;
  }
  return bytes;
}

void AudioOutput::Start(const AudioSource& source) {
  if (!s_Device) return;
  const Mix_Chunk* samples = s_Device->Samples(source.clip);
  const int channel = s_Device->Claim(source);
  const Uint32 skipped = static_cast<Uint32>(source.PlayTime() * kRate) * kFrameBytes;
  if (!samples || channel < 0 || skipped >= samples->alen) return;
  Mix_HaltChannel(channel);
  Voice& voice = s_Device->voices[channel];
  voice = {&source, {0, samples->abuf + skipped, samples->alen - skipped, MIX_MAX_VOLUME}};
  ApplyVolume(channel, source);
  Mix_PlayChannel(channel, &voice.rest, source.loop && skipped == 0 ? -1 : 0);
}

void AudioOutput::Follow(const AudioSource& source) {
  const int channel = s_Device ? s_Device->ChannelOf(&source) : -1;
  if (channel < 0) return;
  ApplyVolume(channel, source);
  // A loop that began in the middle has played its first pass.
  if (source.loop && !Mix_Playing(channel)) Mix_PlayChannel(channel, s_Device->Samples(source.clip), -1);
}

void AudioOutput::Stop(const AudioSource& source) {
  const int channel = s_Device ? s_Device->ChannelOf(&source) : -1;
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  s_Device->voices[channel].source = nullptr;
}

void AudioOutput::SetPaused(bool paused) {
  if (s_Device) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}
