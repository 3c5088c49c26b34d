#pragma once

#include <string>
#include <utility>
#include <vector>

// The last save pass that the key-value store refused, kept whole in one file beside the saves. Without it the store's
// older copies would win at the next launch, and a session played on an unwritable store would be lost.
namespace UnstoredTexts {

// Storage keys with their texts in the stored form. Replaces what was kept: a refused text is part of every later pass.
void Keep(const std::vector<std::pair<std::string, std::string>>& texts);
// Once the store has caught up.
void Forget();
// Empty unless the store is behind on that key.
std::string Find(const std::string& fileName);

}  // namespace UnstoredTexts
