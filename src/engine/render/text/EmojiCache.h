#pragma once

#include <cstdint>

#include "engine/render/raster/Bitmap.h"
#include "engine/render/text/KeptByUse.h"

// Colour glyphs as they are drawn, decoded from the font and resized, one for each glyph and size, so that the second
// and later ones are only a copy.
struct EmojiKey {
  uint32_t glyph = 0;
  int width = 0, height = 0;  // 0 x 0: as decoded.
  bool operator==(const EmojiKey&) const = default;
};

struct EmojiKeyHash {
  size_t operator()(const EmojiKey& key) const {
    return (uint64_t{key.glyph} * 0x9e3779b97f4a7c15) ^ (uint64_t(key.width) << 32 | uint32_t(key.height));
  }
};

inline size_t EmojiBytes(const Bitmap& bitmap) { return bitmap.Bytes(); }

class EmojiCache : public KeptByUse<EmojiKey, Bitmap, EmojiKeyHash, &EmojiBytes> {
 public:
  using KeptByUse::KeptByUse;
};
