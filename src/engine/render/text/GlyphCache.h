#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/text/KeptByUse.h"

// The coverage of outline glyphs as FreeType renders them, one for each glyph, size, stroke and place between pixels,
// so that a text drawn again with glyphs it has drawn before (a number counting up) only blends them.
struct GlyphKey {
  uint32_t glyph = 0;
  int64_t scale = 0;               // FreeType's 16.16 matrix entry, from font units to 26.6 pixels.
  int64_t shiftX = 0, shiftY = 0;  // In 26.6 pixels, below a whole pixel.
  int64_t stroke = -1;             // The band's radius in 26.6 pixels; -1 for the glyph itself.
  bool operator==(const GlyphKey&) const = default;
};

// Rows of coverage, 0 to 255, with where their top left lies from the pen's whole pixel, y down.
struct GlyphCoverage {
  std::vector<uint8_t> levels;
  int width = 0, rows = 0;
  int left = 0, top = 0;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& key) const {
    uint64_t hash = key.glyph;
    for (const int64_t part : {key.scale, key.shiftX, key.shiftY, key.stroke})
      hash = (hash ^ static_cast<uint64_t>(part)) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
  }
};

inline size_t GlyphCoverageBytes(const GlyphCoverage& coverage) {
  return coverage.levels.size() + sizeof(GlyphCoverage);
}

class GlyphCache : public KeptByUse<GlyphKey, GlyphCoverage, GlyphKeyHash, &GlyphCoverageBytes> {
 public:
  using Coverage = GlyphCoverage;
  using KeptByUse::KeptByUse;
};
