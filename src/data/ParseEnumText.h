#pragma once

// An enumeration as table rows write it: a member's exact name, or a number, which need not be a member's.
template <NamedEnum E>
std::optional<E> ParseEnumText(std::string_view text) {
  const auto number = ParseInteger(TrimSpaces(text));
  if (number && *number == static_cast<int>(*number)) return static_cast<E>(*number);
  return ParseEnum<E>(TrimSpaces(text));
}
