#include "engine/render/raster/RasterCache.h"

#include <algorithm>
#include <vector>

namespace {

// For a picture of 540 x 960; larger pictures get more, in proportion, up to the most.
constexpr size_t kBudget = size_t{64} << 20;
constexpr double kBudgetPixels = 540.0 * 960;
constexpr size_t kMostBudget = size_t{192} << 20;

}  // namespace

RasterCache::RasterCache() : m_Budget(kBudget) {}

void RasterCache::FitBudgetTo(int width, int height) {
  const double share = static_cast<double>(width) * height / kBudgetPixels;
  m_Budget = std::clamp(static_cast<size_t>(kBudget * share), kBudget, kMostBudget);
}

RasterCache& RasterCache::Shared() {
  static RasterCache cache;
  return cache;
}

uint64_t RasterCache::NewSourceId() {
  static uint64_t last = 0;
  return ++last;
}

std::vector<std::pair<const std::array<int, 6>*, const Bitmap*>> RasterCache::VariantsOf(uint64_t source) const {
  std::vector<std::pair<const std::array<int, 6>*, const Bitmap*>> made;
  for (const auto& [key, entry] : m_Entries) {
    if (key.source == source) made.emplace_back(&key.variant, &entry.bitmap);
  }
  std::ranges::sort(made, [](const auto& a, const auto& b) { return *a.first < *b.first; });
  return made;
}

void RasterCache::EndFrame() {
  if (m_Bytes > m_Budget) {
    std::vector<std::pair<uint64_t, Key>> idleByAge;
    for (const auto& [key, entry] : m_Entries) {
      if (entry.lastUsed != m_Frame) idleByAge.emplace_back(entry.lastUsed, key);
    }
    std::ranges::sort(idleByAge);
    for (const auto& [lastUsed, key] : idleByAge) {
      if (m_Bytes <= m_Budget * 3 / 4) break;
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
