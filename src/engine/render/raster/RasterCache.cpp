#include "engine/render/raster/RasterCache.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

namespace {

// For a picture of 540 x 960, about twice what its busiest frames draw (the hall, a popup over the world map); larger
// pictures get more, in proportion, up to the most: that of a high-density screen of 1080 x 1920.
constexpr size_t kBudget = size_t{24} << 20;
constexpr double kBudgetPixels = 540.0 * 960;
constexpr size_t kMostBudget = 4 * kBudget;
// Art that no frame has drawn for a quarter of a second, as that of the screen before, keeps to the budget of a small
// picture at any size: a frame of the street, the hall or the map at 972 x 1728 draws 9 to 14 MB of rasters, and the
// rest of a large budget held only what other screens drew.
constexpr uint64_t kIdleFrames = 15;
// How long what is kept briefly stays undrawn before it is forgotten: a text whose words come and go by turns finds
// them again.
constexpr uint64_t kBriefFrames = 30;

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

RasterCache::Entry& RasterCache::EntryAt(const Key& key) {
  // Another thread may be looking an entry up meanwhile.
  if (m_SharedLookups) throw std::logic_error("a raster kept while lookups are shared");
  if (Item* found = Locate(key)) return found->second;
  Item& item = *m_Entries.try_emplace(key).first;
  AddPlace(item);
  std::vector<const Item*>& made = m_BySource[key.source];
  made.insert(std::ranges::upper_bound(made, key.variant, {},
                                       [](const Item* i) -> const std::array<int, 6>& { return i->first.variant; }),
              &item);
  return item.second;
}

// `item` is in the map already.
void RasterCache::AddPlace(Item& item) {
  const auto put = [&](Item& each) {
    const size_t hash = KeyHash()(each.first), mask = m_Places.size() - 1;
    size_t at = Home(hash);
    while (m_Places[at].item) at = (at + 1) & mask;
    m_Places[at] = {hash, &each};
  };
  if (m_Entries.size() * 2 <= m_Places.size()) return put(item);
  const size_t size = std::max<size_t>(64, m_Places.size() * 2);
  m_Places.assign(size, {});
  m_HomeShift = 64 - std::countr_zero(size);
  for (Item& each : m_Entries) put(each);
}

// The places after it that were pushed on by it move back, so that every search still ends at the first empty place.
void RasterCache::DropPlace(const Item& item) {
  const size_t mask = m_Places.size() - 1;
  size_t hole = Home(KeyHash()(item.first));
  while (m_Places[hole].item != &item) hole = (hole + 1) & mask;
  for (size_t at = (hole + 1) & mask; m_Places[at].item; at = (at + 1) & mask) {
    // Moves back unless its home lies after the hole, up to where it is.
    const size_t home = Home(m_Places[at].hash);
    if (((at - home) & mask) >= ((at - hole) & mask)) {
      m_Places[hole] = m_Places[at];
      hole = at;
    }
  }
  m_Places[hole] = {};
}

void RasterCache::DropUnmade(const Key& key) {
  const auto at = m_Entries.find(key);
  DropPlace(*at);
  const auto listed = m_BySource.find(key.source);
  std::erase(listed->second, &*at);
  if (listed->second.empty()) m_BySource.erase(listed);
  m_Entries.erase(at);
}

void RasterCache::Forget(const Item& item) {
  m_Brief.erase(item.first);
  DropPlace(item);
  const auto found = m_BySource.find(item.first.source);
  std::erase(found->second, &item);
  if (found->second.empty()) m_BySource.erase(found);
  m_Bytes -= Cost(item.second);
}

void RasterCache::KeepMaking(const Key& key, std::shared_ptr<Making> making) {
  if (m_Entries.contains(key)) return;
  m_Making.try_emplace(key, std::move(making));
}

const Bitmap* RasterCache::Adopted(const Key& key) {
  if (m_Making.empty() || m_SharedLookups) return nullptr;
  const auto found = m_Making.find(key);
  if (found == m_Making.end() || !found->second->IsFinished()) return nullptr;
  return Await(key);
}

const Bitmap* RasterCache::Await(const Key& key) {
  if (m_Making.empty()) return nullptr;
  const auto found = m_Making.find(key);
  if (found == m_Making.end()) return nullptr;
  const std::shared_ptr<Making> making = std::move(found->second);
  m_Making.erase(found);
  return &Keep(key, making->Finish());
}

void RasterCache::EndFrame() {
  for (const auto& [key, making] : m_Making) making->Abandon();
  m_Making.clear();
  std::vector<Key> undrawn;
  std::erase_if(m_Brief, [&](const Key& key) {
    const Item* item = Locate(key);
    if (item && item->second.lastUsed + kBriefFrames >= m_Frame) return false;
    // Let go of unmade too, as when what was making it was abandoned.
    if (item) undrawn.push_back(key);
    return true;
  });
  for (const Key& key : undrawn) {
    const auto found = m_Entries.find(key);
    Forget(*found);
    m_Entries.erase(found);
  }
  MakeRoom(0);
  ++m_Frame;
}

void RasterCache::MakeRoom(size_t bytes) {
  if (m_SharedLookups) throw std::logic_error("room made while lookups are shared");
  // Oldest first, of those last used before `frame`, until `bytes` more leave three quarters of `budget`.
  const auto forget = [&](uint64_t frame, size_t budget) {
    if (m_Bytes + bytes <= budget) return;
    std::vector<std::pair<uint64_t, Key>> idleByAge;
    for (const auto& [key, entry] : m_Entries) {
      const uint64_t lastUsed = entry.lastUsed;
      if (lastUsed < frame) idleByAge.emplace_back(lastUsed, key);
    }
    std::ranges::sort(idleByAge);
    for (const auto& [lastUsed, key] : idleByAge) {
      if (m_Bytes + bytes <= budget * 3 / 4) break;
      const auto found = m_Entries.find(key);
      Forget(*found);
      m_Entries.erase(found);
    }
  };
  forget(m_Frame > kIdleFrames ? m_Frame - kIdleFrames + 1 : 0, kBudget);
  forget(m_Frame, m_Budget);
}

size_t RasterCache::ForgetUnused() {
  const size_t before = m_Bytes;
  std::erase_if(m_Entries, [&](const Item& item) {
    const bool unused = item.second.lastUsed + 1 < m_Frame;
    if (unused) Forget(item);
    return unused;
  });
  return before - m_Bytes;
}

size_t RasterCache::BytesOfLastFrame() const {
  size_t bytes = 0;
  for (const auto& [key, entry] : m_Entries) {
    if (entry.lastUsed + 1 == m_Frame) bytes += Cost(entry);
  }
  return bytes;
}
