#pragma once

#include <string>
#include <string_view>
#include <vector>

// A kind of jump, a shortcut to the place where a feature is used: a number and a name. Table rows, requests and
// templates name it as text. The feature that owns the place declares its kinds in `namespace EJumpType`, beside its
// model, and registers their routines from its `jumps/` folder (`JumpAction`):
//
//   namespace EJumpType {
//   JUMP_TYPE(JumpToTourney, 21);
//   }
class JumpKind {
 public:
  // No jump: it names no kind, and a request with it is refused.
  JumpKind() = default;
  // Declares a kind and lists it with the others.
  JumpKind(int number, std::string_view name);
  JumpKind(const JumpKind&) = default;
  JumpKind& operator=(const JumpKind&) = default;

  int Number() const { return m_Number; }
  const std::string& Name() const { return m_Name; }

  // Every kind declared, in the order of their declaration.
  static const std::vector<JumpKind>& All();
  // The kind of that very name; null for none.
  static const JumpKind* Find(std::string_view name);
  friend bool operator==(const JumpKind& a, const JumpKind& b) { return a.m_Number == b.m_Number; }

 private:
  int m_Number = -1;
  std::string m_Name;
};

// A kind by its name (in any case) or its number, as a template gives it.
bool ParseText(std::string_view text, JumpKind& kind);

#define JUMP_TYPE(name, number) \
  inline const JumpKind name { number, #name }
