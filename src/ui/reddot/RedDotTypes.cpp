/*
 * Keeps the list of declared keys and turns a template's text into a key, by number if the text is
 * an integer, otherwise by name.
 */
#include "ui/reddot/RedDotTypes.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "ui/DeclaredKeys.h"

RedDotType::RedDotType(int number, std::string_view name) : m_Number(number), m_Name(name) {
  DeclaredKeys<RedDotType>().push_back(*this);
}

const std::vector<RedDotType>& RedDotType::All() { return DeclaredKeys<RedDotType>(); }

bool ParseText(std::string_view text, RedDotType& key) {
  const auto& keys = RedDotType::All();
  if (const auto number = ParseInteger(text)) {
    if (*number < INT32_MIN || *number > INT32_MAX) return false;
    const auto it = std::ranges::find(keys, static_cast<int>(*number), &RedDotType::Number);
    // An undeclared number still parses: "57" becomes a key numbered 57 and named "57", which is
    // not added to the list.
    key =
        it != keys.end() ? *it : RedDotType(RedDotType::Unlisted{}, static_cast<int>(*number), std::to_string(*number));
    return true;
  }
  const auto it =
      std::ranges::find_if(keys, [text](const RedDotType& each) { return SameKeyLetters(each.Name(), text); });
  if (it == keys.end()) return false;
  key = *it;
  return true;
}
