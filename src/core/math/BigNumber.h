#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

// Exact decimal numbers of any length, held as text. A text that is not a decimal number reads as 0.
namespace K_SDKInt {

class Float;

// A signed integer. Division truncates toward zero and throws std::domain_error for a zero divisor.
class Int {
 public:
  static const Int Zero;

  Int() = default;
  Int(const std::string& text);
  Int(const char* text) : Int(std::string(text ? text : "")) {}
  Int(std::integral auto value) : m_Body(std::to_string(value)) {}

  const std::string& Body() const { return m_Body; }
  const std::string& ToString() const { return m_Body; }
  operator std::string() const { return m_Body; }

  // The number of digits, and one of them counted from the most significant.
  int Length() const { return static_cast<int>(Digits().size()); }
  int operator[](int index) const { return Digits().at(index) - '0'; }
  // True for zero too.
  bool IsPositive() const { return m_Body[0] != '-'; }
  Int Absolute() const { return Digits(); }
  Float ToFloat() const;
  int CompareTo(const Int& other) const;

  friend bool operator==(const Int& a, const Int& b) { return a.m_Body == b.m_Body; }
  friend std::strong_ordering operator<=>(const Int& a, const Int& b) { return a.CompareTo(b) <=> 0; }
  friend Int operator+(const Int& a, const Int& b);
  friend Int operator-(const Int& a, const Int& b);
  friend Int operator*(const Int& a, const Int& b);
  friend Int operator/(const Int& a, const Int& b);
  friend Int operator%(const Int& a, const Int& b) { return a - a / b * b; }

  // Adding a text joins the two.
  friend std::string operator+(const Int& a, const std::string& b) { return a.m_Body + b; }
  friend std::string operator+(const std::string& a, const Int& b) { return a + b.m_Body; }

 private:
  std::string Digits() const { return m_Body.substr(IsPositive() ? 0 : 1); }

  std::string m_Body = "0";
};

// A signed decimal fraction: an integer and the place of its point. Quotients are truncated.
class Float {
 public:
  static constexpr int DividResaultPrecision = 50;

  Float() = default;
  Float(const std::string& text);
  Float(const char* text) : Float(std::string(text ? text : "")) {}
  Float(const Int& value) : m_Units(value) {}
  Float(std::integral auto value) : m_Units(value) {}
  Float(float value);

  std::string Body() const;
  std::string ToString() const { return Body(); }
  operator std::string() const { return Body(); }

  // The significant digits, and how many of them stand before the point (0 or less below 1).
  std::string BodyNoDotNoSignal() const { return m_Units.Absolute(); }
  int64_t DotIndex() const { return m_Units.Length() - m_Places; }
  std::string IntPart() const;
  std::string FloatPart() const;
  int IntPartLength() const { return static_cast<int>(IntPart().size()); }
  int FloatPartLength() const { return m_Places; }

  bool IsPositive() const { return m_Units.IsPositive(); }
  Float Absolute() const { return {m_Units.Absolute(), m_Places}; }
  Int ToInt() const { return (IsPositive() ? "" : "-") + IntPart(); }
  int CompareTo(const Float& other) const { return (*this - other).m_Units.CompareTo(Int::Zero); }

  friend bool operator==(const Float& a, const Float& b) { return a.CompareTo(b) == 0; }
  friend std::strong_ordering operator<=>(const Float& a, const Float& b) { return a.CompareTo(b) <=> 0; }
  friend Float operator+(const Float& a, const Float& b);
  friend Float operator-(const Float& a, const Float& b);
  friend Float operator*(const Float& a, const Float& b);
  friend Float operator/(const Float& a, const Float& b);

 private:
  Float(const Int& units, int places);
  // The value times ten to the power of `places`, which is at least m_Places.
  Int Scaled(int places) const { return m_Units.Body() + std::string(places - m_Places, '0'); }

  Int m_Units;
  int m_Places = 0;
};

}  // namespace K_SDKInt
