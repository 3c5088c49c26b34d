#include "ui/reddot/RedDotTypes.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"

namespace {

std::vector<RedDotType>& Declared() {
  static auto* keys = new std::vector<RedDotType>();
  return *keys;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

RedDotType::RedDotType(int number, std::string_view name) : m_Number(number), m_Name(name) {
  Declared().push_back(*this);
}

const std::vector<RedDotType>& RedDotType::All() { return Declared(); }

bool ParseText(std::string_view text, RedDotType& key) {
  const auto& keys = RedDotType::All();
  if (const auto number = ParseInteger(text)) {
    if (*number < INT32_MIN || *number > INT32_MAX) return false;
    const auto it = std::ranges::find(keys, static_cast<int>(*number), &RedDotType::Number);
    key =
        it != keys.end() ? *it : RedDotType(RedDotType::Unlisted{}, static_cast<int>(*number), std::to_string(*number));
    return true;
  }
  const auto it = std::ranges::find_if(keys, [text](const RedDotType& each) { return SameLetters(each.Name(), text); });
  if (it == keys.end()) return false;
  key = *it;
  return true;
}
