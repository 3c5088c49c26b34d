#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/render/raster/Bitmap.h"

// Colour glyphs as they are drawn, decoded from the font and resized, one for each glyph and size, so that the second
// and later ones are only a copy. The threads that rasterise texts share it; once it holds more than its budget, the
// glyphs used longest ago go.
class EmojiCache {
 public:
  struct Key {
    uint32_t glyph = 0;
    int width = 0, height = 0;  // 0 x 0: as decoded.
    bool operator==(const Key&) const = default;
  };

  explicit EmojiCache(size_t budget) : m_Budget(budget) {}

  // The bitmap kept for `key`, or else what `make` gives, kept. `make` runs outside the lock, so two threads may make
  // the same glyph at once; they make the same pixels.
  std::shared_ptr<const Bitmap> Get(const Key& key, const std::function<Bitmap()>& make);
  size_t Bytes() const;
  size_t Count() const;
  // Lets go of everything, and gives the bytes that freed.
  size_t Clear();

 private:
  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    uint64_t lastUsed = 0;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return (uint64_t{key.glyph} * 0x9e3779b97f4a7c15) ^ (uint64_t(key.width) << 32 | uint32_t(key.height));
    }
  };

  static size_t Cost(const Bitmap& bitmap) { return bitmap.Bytes() + sizeof(Entry) + sizeof(Key); }

  mutable std::mutex m_Lock;
  std::unordered_map<Key, Entry, KeyHash> m_Entries;
  size_t m_Bytes = 0;
  size_t m_Budget;
  uint64_t m_Uses = 0;
};
