#include "engine/render/text/GlyphCache.h"

#include <algorithm>

std::shared_ptr<const GlyphCache::Coverage> GlyphCache::Get(const Key& key, const std::function<Coverage()>& make) {
  {
    const std::lock_guard guard(m_Lock);
    if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
      found->second.lastUsed = ++m_Uses;
      return found->second.coverage;
    }
  }
  auto made = std::make_shared<const Coverage>(make());
  const std::lock_guard guard(m_Lock);
  auto [entry, fresh] = m_Entries.try_emplace(key, Entry{made});
  entry->second.lastUsed = ++m_Uses;
  if (!fresh) return entry->second.coverage;
  m_Bytes += Cost(*made);
  if (m_Bytes <= m_Budget) return made;
  // The older half goes at once, so that a full cache does not look through all it holds for each glyph it adds. The
  // one just made is the newest, so it stays.
  std::vector<uint64_t> uses;
  uses.reserve(m_Entries.size());
  for (const auto& [_, kept] : m_Entries) uses.push_back(kept.lastUsed);
  const auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
  std::ranges::nth_element(uses, middle);
  const uint64_t newest = *middle;
  std::erase_if(m_Entries, [&](const auto& kept) {
    if (kept.second.lastUsed >= newest) return false;
    m_Bytes -= Cost(*kept.second.coverage);
    return true;
  });
  return made;
}

size_t GlyphCache::Bytes() const {
  const std::lock_guard guard(m_Lock);
  return m_Bytes;
}

size_t GlyphCache::Count() const {
  const std::lock_guard guard(m_Lock);
  return m_Entries.size();
}
