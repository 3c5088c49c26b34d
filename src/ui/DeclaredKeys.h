#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

// The keys of one kind that the features declare in their own files, in the order in which they were declared. Held
// by pointer so that it outlives every static key.
template <class Key>
std::vector<Key>& DeclaredKeys() {
  static auto* keys = new std::vector<Key>();
  return *keys;
}

// Whether a template's text names a key, whatever the case of its letters.
inline bool SameKeyLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}
