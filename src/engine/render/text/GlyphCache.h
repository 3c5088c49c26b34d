#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// The coverage of outline glyphs as FreeType renders them, one for each glyph, size, stroke and place between pixels,
// so that a text drawn again with glyphs it has drawn before (a number counting up) only blends them. The threads that
// rasterise texts share it; past its budget, the older half of what it holds, by last use, goes.
class GlyphCache {
 public:
  struct Key {
    uint32_t glyph = 0;
    int64_t scale = 0;               // FreeType's 16.16 matrix entry, from font units to 26.6 pixels.
    int64_t shiftX = 0, shiftY = 0;  // In 26.6 pixels, below a whole pixel.
    int64_t stroke = -1;             // The band's radius in 26.6 pixels; -1 for the glyph itself.
    bool operator==(const Key&) const = default;
  };
  // Rows of coverage, 0 to 255, with where their top left lies from the pen's whole pixel, y down.
  struct Coverage {
    std::vector<uint8_t> levels;
    int width = 0, rows = 0;
    int left = 0, top = 0;
  };

  explicit GlyphCache(size_t budget) : m_Budget(budget) {}

  // The coverage kept for `key`, or else what `make` gives, kept. `make` runs outside the lock, so two threads may make
  // the same glyph at once; they make the same coverage.
  std::shared_ptr<const Coverage> Get(const Key& key, const std::function<Coverage()>& make);
  size_t Bytes() const;
  size_t Count() const;

 private:
  struct Entry {
    std::shared_ptr<const Coverage> coverage;
    uint64_t lastUsed = 0;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      uint64_t hash = key.glyph;
      for (const int64_t part : {key.scale, key.shiftX, key.shiftY, key.stroke})
        hash = (hash ^ static_cast<uint64_t>(part)) * 0x9e3779b97f4a7c15;
      return hash ^ hash >> 29;
    }
  };

  static size_t Cost(const Coverage& coverage) { return coverage.levels.size() + sizeof(Coverage) + sizeof(Entry); }

  mutable std::mutex m_Lock;
  std::unordered_map<Key, Entry, KeyHash> m_Entries;
  size_t m_Bytes = 0;
  size_t m_Budget;
  uint64_t m_Uses = 0;
};
