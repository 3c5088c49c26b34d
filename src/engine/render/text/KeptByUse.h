#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// What is made once for each key and shared by the threads that rasterise texts, kept while it fits a budget of
// bytes. `Cost` gives a value's own bytes; the cache adds its bookkeeping. Past the budget, the older half of what it
// holds, by last use, goes at once, so that a full cache does not look through all it holds for each value it adds;
// the one just made is the newest and stays, even alone over the budget, as it is about to be drawn.
template <typename K, typename V, typename Hash, size_t (*Cost)(const V&)>
class KeptByUse {
 public:
  using Key = K;
  using Value = V;

  explicit KeptByUse(size_t budget) : m_Budget(budget) {}

  // The value kept for `key`, or else what `make` gives, kept. `make` runs outside the lock, so two threads may make
  // the same value at once; they make the same one.
  std::shared_ptr<const V> Get(const K& key, const std::function<V()>& make) {
    {
      const std::lock_guard guard(m_Lock);
      if (const auto found = m_Entries.find(key); found != m_Entries.end()) {
        found->second.lastUsed = ++m_Uses;
        return found->second.value;
      }
    }
    auto made = std::make_shared<const V>(make());
    const std::lock_guard guard(m_Lock);
    auto [entry, fresh] = m_Entries.try_emplace(key, Entry{made});
    entry->second.lastUsed = ++m_Uses;
    if (!fresh) return entry->second.value;
    m_Bytes += CostOf(*made);
    if (m_Bytes > m_Budget) ForgetOlderHalf();
    return made;
  }

  size_t Bytes() const {
    const std::lock_guard guard(m_Lock);
    return m_Bytes;
  }

  size_t Count() const {
    const std::lock_guard guard(m_Lock);
    return m_Entries.size();
  }

  // Lets go of everything, and gives the bytes that freed.
  size_t Clear() {
    const std::lock_guard guard(m_Lock);
    m_Entries.clear();
    return std::exchange(m_Bytes, 0);
  }

 private:
  struct Entry {
    std::shared_ptr<const V> value;
    uint64_t lastUsed = 0;
  };

  static size_t CostOf(const V& value) { return Cost(value) + sizeof(K) + sizeof(Entry); }

  void ForgetOlderHalf() {
    std::vector<uint64_t> uses;
    uses.reserve(m_Entries.size());
    for (const auto& [_, kept] : m_Entries) uses.push_back(kept.lastUsed);
    const auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::ranges::nth_element(uses, middle);
    const uint64_t newest = *middle;
    std::erase_if(m_Entries, [&](const auto& kept) {
      if (kept.second.lastUsed >= newest) return false;
      m_Bytes -= CostOf(*kept.second.value);
      return true;
    });
  }

  mutable std::mutex m_Lock;
  std::unordered_map<K, Entry, Hash> m_Entries;
  size_t m_Bytes = 0;
  size_t m_Budget;
  uint64_t m_Uses = 0;
};
