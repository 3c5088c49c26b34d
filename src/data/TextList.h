#pragma once

// The arguments of conditions, effects and formulas, and the lists among the tuning values.
using TextList = std::vector<std::string>;

// Checked reads: an element that is missing or no number reads as empty text or 0.
const std::string& TextAt(const TextList& list, int64_t index);
int IntAt(const TextList& list, int64_t index);
int64_t LongAt(const TextList& list, int64_t index);
float FloatAt(const TextList& list, int64_t index);

// For lists indexed by a running count: the last element also serves every index beyond the list.
const std::string& TextAtOrLast(const TextList& list, int64_t index);

// True for "null" and "nil" in any letter case, which rows write in place of a kind.
bool IsNullWord(const std::string& text);
