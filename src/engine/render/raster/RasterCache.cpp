#include "engine/render/raster/RasterCache.h"

namespace {

constexpr size_t kBudget = 64 << 20;
constexpr size_t kAfterTrimming = kBudget * 3 / 4;

}  // namespace

RasterCache& RasterCache::Shared() {
  static RasterCache cache;
  return cache;
}

uint64_t RasterCache::NewSourceId() {
  static uint64_t last = 0;
  return ++last;
}

void RasterCache::EndFrame() {
  if (m_Bytes > kBudget) {
    std::multimap<uint64_t, Key> idleByAge;
    for (const auto& [key, entry] : m_Entries) {
      if (entry.lastUsed != m_Frame) idleByAge.emplace(entry.lastUsed, key);
    }
    for (const auto& [lastUsed, key] : idleByAge) {
      if (m_Bytes <= kAfterTrimming) break;
      m_Bytes -= Cost(m_Entries.extract(key).mapped());
    }
  }
  ++m_Frame;
}

size_t RasterCache::ForgetUnused() {
  const size_t before = m_Bytes;
  std::erase_if(m_Entries, [&](const auto& item) {
    const bool unused = item.second.lastUsed + 1 < m_Frame;
    if (unused) m_Bytes -= Cost(item.second);
    return unused;
  });
  return before - m_Bytes;
}
