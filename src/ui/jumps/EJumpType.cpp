/*
 * Keeps the list of declared jump kinds and looks them up by exact name, or from text by number or
 * name. The constructor with a number and a name fills the list; copies add nothing to it.
 */
#include "ui/jumps/EJumpType.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "ui/DeclaredKeys.h"

JumpKind::JumpKind(int number, std::string_view name) : m_Number(number), m_Name(name) {
  DeclaredKeys<JumpKind>().push_back(*this);
}

const std::vector<JumpKind>& JumpKind::All() { return DeclaredKeys<JumpKind>(); }

const JumpKind* JumpKind::Find(std::string_view name) {
  const auto& kinds = All();
  const auto it = std::ranges::find(kinds, name, &JumpKind::Name);
  // Points into the list, so declaring another kind may invalidate it.
  return it == kinds.end() ? nullptr : &*it;
}

bool ParseText(std::string_view text, JumpKind& kind) {
  const auto& kinds = JumpKind::All();
  const auto number = ParseInteger(text);
  // Text that parses as an integer, such as "21", is compared with numbers only. If nothing
  // matches, `kind` keeps its value.
  const auto it =
      number ? std::ranges::find(kinds, *number, [](const JumpKind& each) { return int64_t{each.Number()}; })
             : std::ranges::find_if(kinds, [text](const JumpKind& each) { return SameKeyLetters(each.Name(), text); });
  if (it == kinds.end()) return false;
  kind = *it;
  return true;
}
