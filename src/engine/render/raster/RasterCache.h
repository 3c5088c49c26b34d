#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/raster/Bitmap.h"

// Keeps the pixels of sprites and texts at the sizes they were last drawn at.
class RasterCache {
 public:
  struct Key {
    uint64_t source = 0;           // From NewSourceId().
    std::array<int, 6> variant{};  // Whatever else decides the pixels.
    auto operator<=>(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      uint64_t hash = key.source * 0x9e3779b97f4a7c15;
      for (const int part : key.variant) hash = (hash ^ static_cast<uint32_t>(part)) * 0x100000001b3;
      return hash ^ hash >> 29;
    }
  };

  // A raster being made on other threads, ahead of the frame that will draw it. Until it is finished the cache
  // neither gives it out nor makes it again: whoever asks for it waits for it, doing what is left of it meanwhile.
  class Making {
   public:
    virtual ~Making() = default;
    virtual bool IsFinished() const = 0;
    // Does whatever part of it no thread has taken yet, waits for the rest, and gives the pixels, their ink found.
    virtual Bitmap Finish() = 0;
    // Takes no more parts, and returns once those under way are done: nothing is left that reads its source.
    virtual void Abandon() = 0;
  };

  RasterCache();
  // Its places point into its own map.
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;
  static RasterCache& Shared();
  static uint64_t NewSourceId();

  // The result is valid until EndFrame(). `make` may itself use the cache.
  template <class Make>
  const Bitmap& Get(const Key& key, Make make) {
    if (const Bitmap* made = Await(key)) return *made;
    Entry& entry = EntryAt(key);
    if (entry.lastUsed == 0) {
      try {
        entry.bitmap = make();
      } catch (...) {
        DropUnmade(key);
        throw;
      }
      entry.bitmap.FindInk();
      m_Bytes += Cost(entry);
    }
    entry.lastUsed.store(m_Frame, std::memory_order_relaxed);
    return entry.bitmap;
  }
  // A bitmap made elsewhere, its ink found already. Where the key has one, that stays.
  const Bitmap& Keep(const Key& key, Bitmap bitmap) {
    Entry& entry = EntryAt(key);
    if (entry.lastUsed == 0) {
      entry.bitmap = std::move(bitmap);
      m_Bytes += Cost(entry);
    }
    entry.lastUsed.store(m_Frame, std::memory_order_relaxed);
    return entry.bitmap;
  }
  // Whether it has been made: one still being made is not, until it is finished.
  bool Has(const Key& key) { return Locate(key) != nullptr || Adopted(key); }
  // What Get gives, where it has been made; nullptr where not, or not yet.
  const Bitmap* Find(const Key& key) {
    Item* found = Locate(key);
    if (!found) return Adopted(key);
    MarkUsed(found->second);
    return &found->second.bitmap;
  }

  // From now on, `key` is being made by `making`; nothing changes where it has been made or is being made already.
  void KeepMaking(const Key& key, std::shared_ptr<Making> making);
  bool IsMaking(const Key& key) const { return m_Making.contains(key); }
  // Where `key` is being made, finishes it, helping, and keeps it; nullptr where it is not being made.
  const Bitmap* Await(const Key& key);
  // Keeps `key`, once made, only while it is drawn: gone undrawn for a few frames, it is forgotten rather than left to
  // the budget. For the words of a text that changes from frame to frame, such as a number counting up, which are
  // seldom shown again and would otherwise crowd out what is.
  void KeepBriefly(const Key& key) { m_Brief.insert(key); }

  // Calls `visit(variant, bitmap)` for each bitmap made of `source`, in the order of their variants.
  template <class Visit>
  void ForEachOf(uint64_t source, Visit visit) const {
    const auto found = m_BySource.find(source);
    if (found == m_BySource.end()) return;
    for (const Item* item : found->second) visit(item->first.variant, item->second.bitmap);
  }

  // While one lives, Has, Find and ForEachOf may be called from several threads at once, and nothing else may be
  // called: art being made ahead is then not taken over until it ends, as though it were not finished yet.
  class SharedLookups {
   public:
    explicit SharedLookups(RasterCache& cache) : m_Cache(cache) { cache.m_SharedLookups = true; }
    ~SharedLookups() { m_Cache.m_SharedLookups = false; }
    SharedLookups(const SharedLookups&) = delete;
    SharedLookups& operator=(const SharedLookups&) = delete;

   private:
    RasterCache& m_Cache;
  };

  // Abandons whatever is still being made that the frame did not ask for, and forgets what is kept briefly and has gone
  // undrawn for a few frames. Then keeps to the budgets, as MakeRoom(0).
  void EndFrame();
  // Where `bytes` more would not fit, forgets what has gone undrawn for a quarter of a second, oldest first, down to
  // three quarters of a small picture's budget; then, where they still would not fit the budget, what this frame has
  // not used.
  void MakeRoom(size_t bytes);
  // The budget grows with the pictures drawn, so that a large window's art is not rasterised again and again.
  void FitBudgetTo(int width, int height);
  // Forgets everything that the last frame did not draw, and gives the bytes that freed.
  size_t ForgetUnused();
  size_t Bytes() const { return m_Bytes; }
  // Of those bytes, what the last frame drew.
  size_t BytesOfLastFrame() const;
  // Counts the frames: EndFrame moves it on.
  uint64_t Frame() const { return m_Frame; }

 private:
  struct Entry {
    Bitmap bitmap;
    // Of the frame that last used it; lookups on several threads mark it at once.
    std::atomic<uint64_t> lastUsed = 0;
  };

  // Written only when it changes, so that threads looking up the same raster do not take its memory from each other.
  void MarkUsed(Entry& entry) const {
    if (entry.lastUsed.load(std::memory_order_relaxed) != m_Frame)
      entry.lastUsed.store(m_Frame, std::memory_order_relaxed);
  }

  using Item = std::pair<const Key, Entry>;

  // The entry of `key`, made empty where there is none, and listed by its source.
  Entry& EntryAt(const Key& key);
  // Takes back the entry that EntryAt made for a raster that could not be made: it was never counted.
  void DropUnmade(const Key& key);
  void Forget(const Item& item);
  // What was being made for `key`, kept now, where it is finished; nullptr where not.
  const Bitmap* Adopted(const Key& key);

  // The entries' places, in a flat table searched in order from where a key's hash points: a look-up reads one place
  // and the entry, where the map's own would read its bucket and two of its nodes.
  struct Place {
    size_t hash = 0;
    Item* item = nullptr;  // Null for an empty place.
  };
  Item* Locate(const Key& key) const {
    if (m_Places.empty()) return nullptr;
    const size_t hash = KeyHash()(key), mask = m_Places.size() - 1;
    for (size_t at = Home(hash);; at = (at + 1) & mask) {
      const Place& place = m_Places[at];
      if (!place.item) return nullptr;
      if (place.hash == hash && place.item->first == key) return place.item;
    }
  }
  size_t Home(size_t hash) const { return (hash * 0x9e3779b97f4a7c15) >> m_HomeShift; }
  void AddPlace(Item& item);
  void DropPlace(const Item& item);

  static size_t Cost(const Entry& entry) { return entry.bitmap.Bytes() + sizeof(Key) + sizeof(Entry); }

  // Looked up for every sprite and text of every frame, through `m_Places`; what is forgotten first is chosen in order.
  std::unordered_map<Key, Entry, KeyHash> m_Entries;
  std::vector<Place> m_Places;  // At most half full.
  int m_HomeShift = 64;
  // Of each source, its entries in the order of their variants: art whose size is animated looks for other sizes of
  // itself each frame, and a look over every entry cost more than the rest of summing it up.
  std::unordered_map<uint64_t, std::vector<const Item*>> m_BySource;
  // Not counted in the bytes until kept.
  std::unordered_map<Key, std::shared_ptr<Making>, KeyHash> m_Making;
  std::unordered_set<Key, KeyHash> m_Brief;
  size_t m_Bytes = 0;
  size_t m_Budget;
  uint64_t m_Frame = 1;
  bool m_SharedLookups = false;
};
