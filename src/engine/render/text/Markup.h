#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// A character of a text, with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  int byteOffset = 0;
  std::optional<Color> color;
  float size = 0;  // 0: the text's own.
  bool heavy = false;
};

// Decodes UTF-8 and, when `readTags`, takes out <color=#rrggbb>, <size=24>, <b> and <i> with their closing tags, in
// either case. Anything else between angle brackets is ordinary text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool readTags);

// "#rgb", "#rrggbb", "#rrggbbaa" or one of a few names such as "red".
std::optional<Color> ReadMarkupColor(std::string_view text);
