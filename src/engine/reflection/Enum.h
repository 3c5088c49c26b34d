#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The members of an enumeration by name and number.
class EnumInfo {
 public:
  struct Member {
    std::string name;
    int64_t value;
  };

  // `declaration` is the text between the enumeration's braces.
  explicit EnumInfo(std::string_view declaration);

  const std::vector<Member>& Members() const { return m_Members; }
  // The number as text when no member has it.
  std::string NameOf(int64_t value) const;
  std::optional<int64_t> ValueOf(std::string_view name, bool ignoreCase = false) const;

 private:
  std::vector<Member> m_Members;
};

// Declares an enum class whose members are known by name: `ENUM(EDir, Left, Right, Up = 10)`.
// Explicit values must be decimal literals. Inside a class, write NESTED_ENUM.
#define ENUM(Name, ...)                  \
  enum class Name : int { __VA_ARGS__ }; \
  constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }
#define NESTED_ENUM(Name, ...)           \
  enum class Name : int { __VA_ARGS__ }; \
  friend constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo* info = new EnumInfo(EnumDeclaration(E{}));
  return *info;
}

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumInfoOf<E>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const auto value = EnumInfoOf<E>().ValueOf(name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumInfoOf<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}
