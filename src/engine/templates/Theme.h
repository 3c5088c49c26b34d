#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct XmlElement;

// The named values and styles of every ".theme" file in the content.
class Theme {
 public:
  // What templates write as `$name`. Both throw when there is no such value.
  static const std::string& Text(std::string_view name);
  static Color GetColor(std::string_view name);

  // Null when there is none.
  static const std::string* FindValue(std::string_view name);
  static const XmlElement* FindStyle(std::string_view name);
};
