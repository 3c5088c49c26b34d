#pragma once

#include <string>
#include <string_view>
#include <vector>

// A red-dot key that code names: a number and a name, the name being the key's text in the tree that
// content/resources/ReddotDataCfg.json arranges. Each feature declares its own keys in `namespace RedDotTypes`, beside
// its model, and includes that header from one of its model's sources, so that templates can name the keys too:
//
//   namespace RedDotTypes {
//   RED_DOT_KEY(Tourney, 56);
//   }
class RedDotType {
 public:
  // Declares a key and lists it with the others.
  RedDotType(int number, std::string_view name);
  RedDotType(const RedDotType&) = default;
  RedDotType& operator=(const RedDotType&) = default;

  int Number() const { return m_Number; }
  const std::string& Name() const { return m_Name; }

  // Every key declared, in the order of their declaration.
  static const std::vector<RedDotType>& All();
  friend bool operator==(const RedDotType& a, const RedDotType& b) { return a.m_Number == b.m_Number; }

 private:
  struct Unlisted {};
  RedDotType(Unlisted, int number, std::string name) : m_Number(number), m_Name(std::move(name)) {}
  friend bool ParseText(std::string_view text, RedDotType& key);

  int m_Number;
  std::string m_Name;
};

// A key by its name (in any case) or its number, as a template gives it.
bool ParseText(std::string_view text, RedDotType& key);

#define RED_DOT_KEY(name, number) \
  inline const RedDotType name { number, #name }

namespace RedDotTypes {
RED_DOT_KEY(Root, 12);
}  // namespace RedDotTypes

// The tag of a leaf that is simply on or off.
inline constexpr const char* kDefaultDotTag = "default";
