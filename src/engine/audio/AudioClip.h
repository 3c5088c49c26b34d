#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Bundle.h"

// A ".wav" file. Only its header is read here; the samples are loaded when a device first plays it.
class AudioClip {
 public:
  static AudioClip Load(const Bundle& bundle, std::string_view name);

  explicit operator bool() const { return m_Info != nullptr; }
  bool operator==(const AudioClip&) const = default;
  const std::string& Name() const { return m_Info->name; }
  const std::filesystem::path& File() const { return m_Info->file; }
  // In seconds.
  float Length() const { return m_Info->length; }

 private:
  struct Info {
    std::string name;
    std::filesystem::path file;
    float length;
  };

  Shared<const Info> m_Info;
};
