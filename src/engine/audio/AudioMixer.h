#pragma once

#include <map>
#include <string>

#include "engine/assets/Bundle.h"

// A volume that sources share. It may be on its way from one value to another.
class AudioMixerGroup {
 public:
  float Volume() const;

 private:
  friend class AudioMixer;

  float m_From = 1, m_To = 1, m_Seconds = 0;
  double m_Start = 0;
};

// A ".mixer" file: snapshots, each giving the volumes of named groups. The first snapshot holds at the start.
class AudioMixer {
 public:
  static AudioMixer Load(const Bundle& bundle, std::string_view name);

  explicit operator bool() const { return !m_Snapshots.empty(); }
  // Null when no snapshot names it.
  Shared<const AudioMixerGroup> FindGroup(const std::string& path) const;
  // Fades, in real time, to that snapshot's volumes. An unknown name is an error.
  void TransitionTo(const std::string& snapshot, float seconds) const;

 private:
  std::map<std::string, Shared<AudioMixerGroup>> m_Groups;
  std::map<std::string, std::map<std::string, float>> m_Snapshots;
};
