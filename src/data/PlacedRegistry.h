#pragma once

// What registers itself from its own source file under a name, at its own place in an order: the tables, the records
// and the observers. Places are spaced out so that a newcomer can go between two others.
template <class Entry>
class PlacedRegistry {
 public:
  void Add(const std::string& name, int place, Entry* entry) {
    if (!m_ByName.emplace(name, entry).second) m_Problem = name + " is registered twice";
    if (!m_ByPlace.emplace(place, entry).second)
      m_Problem = name + " takes the place " + std::to_string(place) + " of another";
  }

  // Null when nothing has that name.
  Entry* Find(const std::string& name) const {
    const auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : found->second;
  }

  // In the order of their places.
  std::vector<Entry*> InOrder() const {
    std::vector<Entry*> entries;
    for (const auto& [place, entry] : m_ByPlace) entries.push_back(entry);
    return entries;
  }

  // Empty unless two registrations share a name or a place.
  const std::string& Problem() const { return m_Problem; }

 private:
  std::map<std::string, Entry*> m_ByName;
  std::map<int, Entry*> m_ByPlace;
  std::string m_Problem;
};
