/*
 * Hands out shared bitmaps by key, making those it lacks and dropping the least recently used
 * while their bytes exceed the budget; one lock guards entries, byte total and use counter.
 */
#include "engine/render/text/EmojiCache.h"

std::shared_ptr<const Bitmap> EmojiCache::Get(const Key& key, const std::function<Bitmap()>& make) {
  {
    const std::lock_guard guard(m_Lock);
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
      found->second.lastUsed = ++m_Uses;
      return found->second.bitmap;
    }
  }
  // Made without the lock, so other threads can look up meanwhile; two may make the same key at
  // once.
  auto made = std::make_shared<const Bitmap>(make());
  const std::lock_guard guard(m_Lock);
  auto [entry, fresh] = m_Entries.try_emplace(key, Entry{made});
  entry->second.lastUsed = ++m_Uses;
  // Another thread kept its bitmap first: that one is given, its bytes already counted.
  if (!fresh) return entry->second.bitmap;
  m_Bytes += Cost(*made);
  // The one just made stays, even alone over the budget: it is about to be drawn.
  while (m_Bytes > m_Budget && m_Entries.size() > 1) {
    // With two or more entries and only `key` passed over, the search always finds one.
    auto oldest = m_Entries.end();
    for (auto at = m_Entries.begin(); at != m_Entries.end(); ++at) {
      if (at->first != key && (oldest == m_Entries.end() || at->second.lastUsed < oldest->second.lastUsed)) {
        oldest = at;
      }
    }
    m_Bytes -= Cost(*oldest->second.bitmap);
    m_Entries.erase(oldest);
  }
  return made;
}

size_t EmojiCache::Bytes() const {
  const std::lock_guard guard(m_Lock);
  return m_Bytes;
}

size_t EmojiCache::Count() const {
  const std::lock_guard guard(m_Lock);
  return m_Entries.size();
}

size_t EmojiCache::Clear() {
  const std::lock_guard guard(m_Lock);
  const size_t freed = m_Bytes;
  // Bitmaps that callers still hold live on until they let go.
  m_Entries.clear();
  m_Bytes = 0;
  return freed;
}
