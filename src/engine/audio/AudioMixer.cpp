/*
 * Reads snapshots of group volumes from XML and fades the groups between them. Nothing ticks a
 * fade: TransitionTo stores its ends and start time, and Volume() works out the present value when
 * asked. Copies of a mixer share their groups, and so their fades.
 */
#include "engine/audio/AudioMixer.h"

#include <pugixml.hpp>

float AudioMixerGroup::Volume() const {
  const auto elapsed = static_cast<float>(Time::UnscaledNow() - m_Start);
  // With m_Seconds at 0 the first case avoids a division by it. From 1 to 0 over 2 seconds, 0.5
  // seconds in gives 0.75.
  return elapsed >= m_Seconds ? m_To : std::lerp(m_From, m_To, elapsed / m_Seconds);
}

AudioMixer AudioMixer::Load(const Bundle& bundle, std::string_view name) {
  const auto file = bundle.Find(name, ".mixer");
  if (!file) return {};
  pugi::xml_document document;
  document.load_file(file->c_str());
  AudioMixer mixer;
  for (pugi::xml_node snapshot : document.child("Mixer").children("Snapshot")) {
    // Asked before the next line adds the snapshot, which makes the mixer test true.
    const bool first = !mixer;
    auto& volumes = mixer.m_Snapshots[snapshot.attribute("name").value()];
    for (pugi::xml_node group : snapshot.children("Group")) {
      const std::string path = group.attribute("path").value();
      volumes[path] = static_cast<float>(ParseNumber(group.attribute("volume").value()).value_or(1));
      if (!mixer.m_Groups.contains(path)) mixer.m_Groups[path] = MakeShared<AudioMixerGroup>();
      if (first) mixer.m_Groups[path]->m_To = volumes[path];
    }
  }
  if (!mixer) LogError(fmt::format("{}: expected a <Mixer> with at least one <Snapshot>", file->string()));
  return mixer;
}

Shared<const AudioMixerGroup> AudioMixer::FindGroup(const std::string& path) const {
  const auto found = m_Groups.find(path);
  if (found == m_Groups.end()) return nullptr;
  return std::shared_ptr<const AudioMixerGroup>(found->second);
}

void AudioMixer::TransitionTo(const std::string& snapshot, float seconds) const {
  const auto found = m_Snapshots.find(snapshot);
  if (found == m_Snapshots.end()) return LogError(fmt::format("The mixer has no snapshot \"{}\"", snapshot));
  for (const auto& [path, volume] : found->second) {
    AudioMixerGroup& group = *m_Groups.at(path);
    // Must come before the other fields change, as Volume() reads them; a fade cut short goes on
    // from the volume it had reached.
    group.m_From = group.Volume();
    group.m_To = volume;
    group.m_Start = Time::UnscaledNow();
    group.m_Seconds = seconds;
  }
}
