#pragma once

#include <list>
#include <unordered_map>
#include <utility>

// A hash map that keeps insertion order, where taking an entry out costs the same however many there are: for the
// tables that a crowd comes and goes through. Iteration is over `std::pair<const Key, Mapped>` in insertion order.
template <class Key, class Mapped>
class LinkedMap {
  using Entries = std::list<std::pair<const Key, Mapped>>;

 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = typename Entries::value_type;
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  LinkedMap() = default;
  // Moving keeps the entries where they are, and so the index that points at them.
  LinkedMap(LinkedMap&&) noexcept = default;
  LinkedMap& operator=(LinkedMap&&) noexcept = default;
  LinkedMap(const LinkedMap&) = delete;
  LinkedMap& operator=(const LinkedMap&) = delete;

  Mapped& operator[](const Key& key) {
    if (const auto found = m_Index.find(key); found != m_Index.end()) return found->second->second;
    m_Entries.emplace_back(key, Mapped{});
    return m_Index.emplace(key, std::prev(m_Entries.end())).first->second->second;
  }
  iterator find(const Key& key) {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? m_Entries.end() : found->second;
  }
  const_iterator find(const Key& key) const {
    const auto found = m_Index.find(key);
    return found == m_Index.end() ? m_Entries.end() : const_iterator(found->second);
  }
  bool contains(const Key& key) const { return m_Index.contains(key); }
  size_t count(const Key& key) const { return m_Index.count(key); }
  // The entry after the one taken out.
  iterator erase(const_iterator entry) {
    m_Index.erase(entry->first);
    return m_Entries.erase(entry);
  }
  size_t erase(const Key& key) {
    const auto found = m_Index.find(key);
    if (found == m_Index.end()) return 0;
    m_Entries.erase(found->second);
    m_Index.erase(found);
    return 1;
  }
  void clear() {
    m_Index.clear();
    m_Entries.clear();
  }

  size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  value_type& back() { return m_Entries.back(); }
  const value_type& back() const { return m_Entries.back(); }
  iterator begin() { return m_Entries.begin(); }
  iterator end() { return m_Entries.end(); }
  const_iterator begin() const { return m_Entries.begin(); }
  const_iterator end() const { return m_Entries.end(); }

 private:
  Entries m_Entries;
  std::unordered_map<Key, iterator> m_Index;
};
