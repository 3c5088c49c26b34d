#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"

// A ".shader" file: the pixel program that a screen filter runs. Filters are drawn in software, so the file does not
// carry code: its text is the name of one of the engine's programs ("FlashWhite", "Distortion3D"), and a filter
// refuses a shader that names another program than its own.
class Shader {
 public:
  static constexpr bool kSameOnEveryLoad = true;  // Each file is read once, and its asset kept.

  // Empty when the bundle has no such file; an error is logged for a file that names no program.
  static Shader Load(const Bundle& bundle, std::string_view name);

  explicit operator bool() const { return m_Info != nullptr; }
  bool operator==(const Shader&) const = default;
  const std::string& Name() const { return m_Info->name; }
  const std::string& Program() const { return m_Info->program; }

 private:
  struct Info {
    std::string name, program;
  };

  Shared<const Info> m_Info;
};
