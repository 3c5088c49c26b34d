/*
 * Reads the text of an enumeration's member list into pairs of name and number. Lookups go through
 * them in declaration order, so of two members with the same number the first gives the name.
 */
#include "engine/reflection/Enum.h"

#include <strings.h>

#include <stdexcept>

#include "engine/base/Strings.h"

EnumInfo::EnumInfo(std::string_view declaration) {
  int64_t next = 0;
  for (const std::string& entry : SplitText(declaration, ',')) {
    const std::vector<std::string> sides = SplitText(entry, '=');
    const std::string name(TrimSpaces(sides[0]));
    if (name.empty()) continue;
    if (sides.size() > 1) {
      const auto value = ParseInteger(TrimSpaces(sides[1]));
      if (!value) throw std::logic_error("enumeration member " + name + " needs a decimal value");
      // An explicit value restarts the counting: `Left, Right, Up = 10, Down` gives 0, 1, 10 and
      // 11.
      next = *value;
    }
    m_Members.push_back({name, next++});
  }
}

std::string EnumInfo::NameOf(int64_t value) const {
  for (const Member& member : m_Members) {
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name, bool ignoreCase) const {
  for (const Member& member : m_Members) {
    if (member.name == name) return member.value;
  }
  if (!ignoreCase) return std::nullopt;
  // A second pass, so that an exact match anywhere in the list wins over an earlier one that
  // differs in case.
  for (const Member& member : m_Members) {
    if (member.name.size() == name.size() && strncasecmp(member.name.data(), name.data(), name.size()) == 0) {
      return member.value;
    }
  }
  return std::nullopt;
}
