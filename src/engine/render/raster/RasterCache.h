#pragma once

#include <array>
#include <climits>
#include <map>

#include "engine/render/raster/Bitmap.h"

// Keeps the pixels of sprites and texts at the sizes they were last drawn at.
class RasterCache {
 public:
  struct Key {
    uint64_t source = 0;           // From NewSourceId().
    std::array<int, 6> variant{};  // Whatever else decides the pixels.
    auto operator<=>(const Key&) const = default;
  };

  RasterCache();
  static RasterCache& Shared();
  static uint64_t NewSourceId();

  // The result is valid until EndFrame(). `make` may itself use the cache.
  template <class Make>
  const Bitmap& Get(const Key& key, Make make) {
    Entry& entry = m_Entries[key];
    if (entry.lastUsed == 0) {
      entry.bitmap = make();
      entry.bitmap.FindInk();
      m_Bytes += Cost(entry);
    }
    entry.lastUsed = m_Frame;
    return entry.bitmap;
  }
  // A bitmap made elsewhere, its ink found already. Where the key has one, that stays.
  const Bitmap& Keep(const Key& key, Bitmap bitmap) {
    Entry& entry = m_Entries[key];
    if (entry.lastUsed == 0) {
      entry.bitmap = std::move(bitmap);
      m_Bytes += Cost(entry);
    }
    entry.lastUsed = m_Frame;
    return entry.bitmap;
  }
  bool Has(const Key& key) const { return m_Entries.contains(key); }
  // What Get gives, where it has been made; nullptr where not.
  const Bitmap* Find(const Key& key) {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end()) return nullptr;
    found->second.lastUsed = m_Frame;
    return &found->second.bitmap;
  }

  // Calls `visit(variant, bitmap)` for each bitmap made of `source`, in the order of their variants.
  template <class Visit>
  void ForEachOf(uint64_t source, Visit visit) const {
    for (auto at = m_Entries.lower_bound(Key{source, kLeastVariant});
         at != m_Entries.end() && at->first.source == source; ++at) {
      visit(at->first.variant, at->second.bitmap);
    }
  }

  // Once over budget, forgets what has gone unused for longest.
  void EndFrame();
  // The budget grows with the pictures drawn, so that a large window's art is not rasterised again and again.
  void FitBudgetTo(int width, int height);
  size_t Budget() const { return m_Budget; }
  // Forgets everything that the last frame did not draw, and gives the bytes that freed.
  size_t ForgetUnused();
  size_t Bytes() const { return m_Bytes; }

 private:
  struct Entry {
    Bitmap bitmap;
    uint64_t lastUsed = 0;
  };

  static constexpr std::array<int, 6> kLeastVariant{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};

  static size_t Cost(const Entry& entry) { return entry.bitmap.Bytes() + sizeof(Key) + sizeof(Entry); }

  std::map<Key, Entry> m_Entries;
  size_t m_Bytes = 0;
  size_t m_Budget;
  uint64_t m_Frame = 1;
};
