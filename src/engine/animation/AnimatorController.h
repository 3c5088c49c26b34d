#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"

struct AnimatorGraph;

// The states, clips and transitions of an ".anim" file; docs/animation.md gives the format.
class AnimatorController {
 public:
  // A file with a mistake is logged as an error that names file and line, and gives an empty controller.
  static AnimatorController Load(const Bundle& bundle, std::string_view name);
  static constexpr bool kSameOnEveryLoad = true;  // Each file is read once, and its asset kept.
  static AnimatorController Parse(const std::string& fileName, const std::string& xml);

  explicit operator bool() const { return m_Graph != nullptr; }
  bool operator==(const AnimatorController&) const = default;
  const Shared<const AnimatorGraph>& Graph() const { return m_Graph; }

 private:
  Shared<const AnimatorGraph> m_Graph;
};
