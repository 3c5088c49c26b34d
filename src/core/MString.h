#pragma once

#include "engine/Engine.h"

// The text form of a value: "True" and "False", an enumeration's member name, a number with "." whatever the locale,
// an object's ToString(). An absent value is the empty text.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
    return "";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(value);
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int64_t>(value));
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToText(*value) : "";
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::is_base_of_v<std::exception, T>) {
    return value.what();
  } else {
    return fmt::to_string(value);
  }
}

class MString {
 public:
  // Replaces "{0}", "{1}" and so on by the arguments' texts, one after another, so a placeholder that an argument
  // brings in is filled too. An absent argument leaves its placeholder. Braces have no escape and no format part.
  template <class... Args>
  static std::string Format(std::string format, const Args&... args) {
    [[maybe_unused]] int index = 0;
    (Fill(format, index++, args), ...);
    return format;
  }

  static std::string Format(std::string format, const std::vector<std::string>& args);

 private:
  template <class T>
  static void Fill(std::string& text, int index, const T& argument) {
    if constexpr (requires { argument.has_value(); }) {
      if (argument) Fill(text, index, *argument);
    } else if constexpr (!std::is_null_pointer_v<T> && !std::is_same_v<T, std::nullopt_t>) {
      Substitute(text, index, ToText(argument));
    }
  }

  static void Substitute(std::string& text, int index, const std::string& argument);
};
