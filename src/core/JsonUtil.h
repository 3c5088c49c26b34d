#pragma once

#include "engine/Engine.h"

// JSON for anything with a field list (FIELDS), and for lists, maps and optionals of such.
//
// Keys match fields exactly first, then ignoring case; unknown keys are ignored and missing ones keep their defaults.
// What is read is added to a list or map that already has entries. Enumerations are written as numbers and read by
// number or name. `null` empties a text, list or map; use std::optional or Shared to tell it from empty.
namespace JsonUtil {

// What becomes of a `null` in a list or map.
enum class NullEntries { Keep, Drop };

// The longest text, value or key, that a saved record holds: well beyond every name, id and amount the game writes
// (ids run to some forty bytes). A longer one in a saved text is damage.
inline constexpr size_t kMaxSavedText = 1024;

// The forms behind the templates below, for a value whose type is only known at run time.
std::string Write(Value value, bool indented = false, const std::string& fileName = "");
// False, with a warning that never quotes the text, when it is empty, malformed or does not fit: a value of the wrong
// kind, a text longer than `maxText`, or a key that comes twice in one object. The target may then be partly filled.
bool Read(std::string_view json, Value target, const std::string& fileName = "",
          NullEntries nullEntries = NullEntries::Keep, size_t maxText = SIZE_MAX);
// What ReadWhatFits made of a text.
struct Fitted {
  bool read = false;   // Something fitted: false for a record of which no field fits, or a text that is none.
  bool whole = false;  // The text read to its end and every value in it fitted.
  bool cut = false;    // The text stopped short, or its shape broke, before its end.
  int stored = 0;      // The values stored, however deep.
  std::vector<std::string> fields;  // The outermost record's fields that the text has, as the record names them.
};
// For saved texts, which may be damaged: a value that does not fit its field, or that is no JSON value at all (a
// bare word, a broken number), is passed over with a warning and the field keeps what it had; an entry of that kind,
// or of another kind than its list's or map's, is left out. A text longer than kMaxSavedText is cut to it, and a key
// longer than that is passed over with its value. Of a key that comes twice in one object, the first stays and the
// later ones are passed over. A text that stops short, or whose shape breaks, is read up to there: everything before
// stays, but a number or word that touches the end, which may have been cut, is left out. Null entries are dropped, and
// half a surrogate pair becomes U+FFFD.
Fitted ReadWhatFits(std::string_view json, Value target, const std::string& fileName = "");

// An empty Shared gives "" and a warning. Throws for what JSON cannot hold: a Ref, an asset, a cycle.
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false, const std::string& fileName = "",
                   bool isforceFormatNone = false) {
  return Write(ValueOf(obj), prettyPrint && !isforceFormatNone, fileName);
}

// Empty when the text cannot be read as a T. Never throws.
template <class T>
Shared<T> FromJson(std::string_view json, const std::string& fileName = "") {
  Shared<T> result;
  return Read(json, ValueOf(result), fileName) ? result : nullptr;
}

}  // namespace JsonUtil
