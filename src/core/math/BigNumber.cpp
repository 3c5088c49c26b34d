/*
 * Computes on decimal text by turning both operands into OpenSSL big numbers and the result back
 * into text. Float arithmetic rests on the Int operators: sums and quotients first scale both
 * operands to a common number of places. The constructors drop needless zeros, so that zero has a
 * single text and the textual comparison with Int::Zero holds.
 */
#include "core/math/BigNumber.h"

#include <openssl/bn.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "core/StringUtil.h"

namespace K_SDKInt {
namespace {

using Binary = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

Binary ToBinary(const Int& value) {
  BIGNUM* number = nullptr;
  BN_dec2bn(&number, value.Body().c_str());
  return {number, BN_free};
}

// Runs `operation(result, a, b, scratch)` on OpenSSL's big numbers.
template <class Operation>
Int Compute(const Int& a, const Int& b, Operation operation) {
  const Binary result(BN_new(), BN_free);
  const std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> scratch(BN_CTX_new(), BN_CTX_free);
  // The temporaries from ToBinary live until this statement ends, so their raw pointers hold
  // throughout the operation.
  operation(result.get(), ToBinary(a).get(), ToBinary(b).get(), scratch.get());
  char* text = BN_bn2dec(result.get());
  const Int value(text);
  OPENSSL_free(text);
  return value;
}

}  // namespace

const Int Int::Zero;

Int::Int(const std::string& text) {
  std::string digits = StringUtil::Trim(text);
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.erase(0, 1);
  // -007 becomes -7, while -0 leaves nothing, so the body stays "0" without a sign.
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return;
  m_Body = (negative ? "-" : "") + digits;
}

Float Int::ToFloat() const { return Float(*this); }
int Int::CompareTo(const Int& other) const { return BN_cmp(ToBinary(*this).get(), ToBinary(other).get()); }

Int operator+(const Int& a, const Int& b) {
  return Compute(a, b, [](BIGNUM* sum, BIGNUM* x, BIGNUM* y, BN_CTX*) { BN_add(sum, x, y); });
}

Int operator-(const Int& a, const Int& b) {
  return Compute(a, b, [](BIGNUM* difference, BIGNUM* x, BIGNUM* y, BN_CTX*) { BN_sub(difference, x, y); });
}

Int operator*(const Int& a, const Int& b) { return Compute(a, b, BN_mul); }

Int operator/(const Int& a, const Int& b) {
  if (b == Int::Zero) throw std::domain_error("除零错误！");
  return Compute(
      a, b, [](BIGNUM* quotient, BIGNUM* x, BIGNUM* y, BN_CTX* scratch) { BN_div(quotient, nullptr, x, y, scratch); });
}

Float::Float(const Int& units, int places) {
  if (units == Int::Zero) return;
  std::string digits = units.Body();
  // 1500 with 2 places becomes 15 with 0. Zero must have returned above, or its digits would run
  // out here.
  for (; places > 0 && digits.back() == '0'; --places) digits.pop_back();
  m_Units = digits;
  m_Places = places;
}

Float::Float(const std::string& text) {
  const std::string number = StringUtil::Trim(text);
  const size_t point = std::min(number.find('.'), number.size());
  const std::string fraction = number.substr(std::min(point + 1, number.size()));
  // With nothing before the point, Int would take a sign found here as its own and read .-5 as
  // -0.5.
  if (fraction.find_first_not_of("0123456789") != std::string::npos) return;
  *this = Float(Int(number.substr(0, point) + fraction), static_cast<int>(fraction.size()));
}

// Goes through the shortest text that reads back as the same float, so 0.1f becomes exactly 0.1.
// The notation is fixed because the text constructor takes no exponent; infinity and NaN become 0.
Float::Float(float value) {
  char text[64];
  *this = Float(std::string(text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr));
}

std::string Float::Body() const {
  return (IsPositive() ? "" : "-") + IntPart() + (m_Places > 0 ? "." + FloatPart() : "");
}

std::string Float::IntPart() const { return DotIndex() > 0 ? BodyNoDotNoSignal().substr(0, DotIndex()) : "0"; }

std::string Float::FloatPart() const {
  if (m_Places == 0) return "0";
  // 0.05 is 5 with 2 places: DotIndex is -1, so one zero precedes the digit.
  return DotIndex() > 0 ? BodyNoDotNoSignal().substr(DotIndex()) : std::string(-DotIndex(), '0') + BodyNoDotNoSignal();
}

Float operator+(const Float& a, const Float& b) {
  const int places = std::max(a.m_Places, b.m_Places);
  return {a.Scaled(places) + b.Scaled(places), places};
}

Float operator-(const Float& a, const Float& b) { return a + b * -1; }
Float operator*(const Float& a, const Float& b) { return {a.m_Units * b.m_Units, a.m_Places + b.m_Places}; }

Float operator/(const Float& a, const Float& b) {
  const int places = std::max(a.m_Places, b.m_Places);
  // The common places cancel out, leaving 50: 1 / 3 divides 10^50 by 3 and keeps fifty threes. A
  // zero divisor throws in the Int division.
  return {a.Scaled(places + Float::DividResaultPrecision) / b.Scaled(places), Float::DividResaultPrecision};
}

}  // namespace K_SDKInt
