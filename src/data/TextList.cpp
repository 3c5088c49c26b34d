/*
 * Reads list elements by index, with TextAt as the one bounds check that the other readers go
 * through.
 */
#include "data/TextList.h"

#include "core/EngineExtensions.h"
#include "core/StringUtil.h"

const std::string& TextAt(const TextList& list, int64_t index) {
  // Static, so that the reference returned for a missing element outlives the call.
  static const std::string kMissing;
  return index >= 0 && index < std::ssize(list) ? list[index] : kMissing;
}

int IntAt(const TextList& list, int64_t index) { return ToInt(TextAt(list, index)); }

int64_t LongAt(const TextList& list, int64_t index) { return ToLong(TextAt(list, index)); }

float FloatAt(const TextList& list, int64_t index) { return ToFloat(TextAt(list, index)); }

const std::string& TextAtOrLast(const TextList& list, int64_t index) {
  // With three elements, index 7 becomes 2; an empty list gives -1, which TextAt answers with
  // empty text.
  return TextAt(list, std::min<int64_t>(index, std::ssize(list) - 1));
}

bool IsNullWord(const std::string& text) {
  const std::string word = StringUtil::ToLower(text);
  return word == "null" || word == "nil";
}
